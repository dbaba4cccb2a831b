#include "core/state/Data.h"
#include "core/time/TimeMgr.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Registry.h"

namespace ember {

/// An effect that flies to the wall ahead of it, bursts there, and bursts again a little later.
class EffectMove : public Component {
public:
    double Speed = 10;
    Template distroyEffect;  // at the hit
    Template destroyEffect;  // afterwards
    SCENE_FIELDS(Speed, distroyEffect, destroyEffect)

    void onFrame() override {
        if (isDestroy) return;
        const Vec3 forward = object().forward();
        const auto wall = Physics::raycast(position(), forward, sight, Data::self->sceneLayerMask);
        if (!wall) return;
        if (wall->distance <= reach) {
            run(burst(wall->point));
        } else {
            object().moveBy(forward * (Speed * TimeMgr::deltaTime()));
        }
    }

private:
    static constexpr double sight = 100, reach = 1;
    static constexpr double burstSeconds = 2;

    Sequence burst(Vec3 creatPoint) {
        isDestroy = true;
        distroyEffect->copyAt(creatPoint)->destroyAfter(burstSeconds);
        co_await seconds(burstSeconds);
        destroyEffect->copyAt(creatPoint)->destroyAfter(burstSeconds);
        object().destroy();
    }

    bool isDestroy = false;
};

REGISTER_COMPONENT(EffectMove)

}  // namespace ember
