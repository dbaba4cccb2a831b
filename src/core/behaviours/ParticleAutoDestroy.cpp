#include "core/pool/Pool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Registry.h"

namespace ember {

/// Removes or hides an effect once its particles have died out.
class ParticleAutoDestroy : public Component {
public:
    Ref<Object> TargetObj;  // its own object if none
    bool isOnlyHide = false;
    SCENE_FIELDS(TargetObj, isOnlyHide)

    void onEnable() override { run(awaitEnd(get<ParticleSystem>())); }

private:
    static constexpr double secondsBetweenChecks = 0.25;

    Sequence awaitEnd(Ref<ParticleSystem> particles) {
        do {
            co_await seconds(secondsBetweenChecks);
        } while (particles->isAlive());

        const Ref<Object> target = TargetObj ? TargetObj : object();
        if (isOnlyHide) {
            target->hide();
        } else {
            Pool::SetRecycleOrDestroy(target);
        }
    }
};

REGISTER_COMPONENT(ParticleAutoDestroy)

}  // namespace ember
