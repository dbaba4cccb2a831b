#include "battle/body/Biont.h"
#include "core/state/Data.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"

namespace ember {

/// A zone that kills the ordinary enemies that get into it.
class HideEnemy : public Component {
public:
    void onTriggerEnter(Collider& other) override {
        if (other.layer() != Data::self->enemyLayer || other.tag() != "NormalEnemy") return;
        if (const auto enemy = other.get<Biont>()) enemy->SetReceiveAttack(Biont::killAttack, Vec3::zero);
    }
};

REGISTER_COMPONENT(HideEnemy)

}  // namespace ember
