/*
 * Signs a body up with the BodyMover while it is enabled, and has live colliders found through its
 * object look for their body.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/base/PerGame.h"
#include "engine/physics/BodyMover.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(Rigidbody)

void Rigidbody::addVelocity(const Vec3& change) {
    if (!isKinematic) velocity += change;
}

void Rigidbody::onEnable() {
    perGame<BodyMover>().add(*this);
    // Those that were shown before code added this body.
    for (const Ref<Collider>& collider : object().getAllInChildren<Collider>()) {
        if (collider->isLive()) collider->findBody();
    }
}

void Rigidbody::onDisable() {
    perGame<BodyMover>().remove(*this);
    velocity = Vec3::zero;
    // Without this, enabling it again would start from an outdated place and ground.
    trace_ = {};
}

}  // namespace ember
