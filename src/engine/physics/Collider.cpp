/*
 * Keeps a shown collider known to the index and to its nearest body, and works out its world
 * volume from its object's placement. Showing enters it in the index before the body is looked up,
 * because a body lists only colliders that have a serial.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/base/PerGame.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(BoxCollider)
REGISTER_COMPONENT(SphereCollider)
REGISTER_COMPONENT(CapsuleCollider)

void Collider::onEnable() {
    perGame<ColliderIndex>().add(*this);
    findBody();
}

void Collider::onDisable() {
    // Kept, because removal sets the serial to 0 and the overlaps are found by the old one.
    const auto serial = serial_;
    perGame<ColliderIndex>().remove(*this);
    if (body_) std::erase(body_->colliders_, Ref(this));
    perGame<Contacts>().endOverlapsOf(serial);
}

void Collider::reshape() {
    // A hidden collider needs no mark, since showing it marks it.
    if (serial_ != 0) perGame<ColliderIndex>().markStale(*this);
}

void Collider::findBody() {
    if (body_) std::erase(body_->colliders_, Ref(this));
    body_ = object().getInParents<Rigidbody>();
    if (body_ && serial_ != 0) body_->colliders_.emplace_back(this);
}

Volume BoxCollider::volume() const {
    const Placement& world = object().world();
    return {.center = world.toWorld(center),
            .rotation = world.rotation,
            .halfSize = absolute(size.scaled(world.scale)) / 2};
}

Volume SphereCollider::volume() const {
    const Placement& world = object().world();
    const Vec3 scale = absolute(world.scale);
    return Volume::sphere(world.toWorld(center), radius * std::max({scale.x, scale.y, scale.z}));
}

Volume CapsuleCollider::volume() const {
    const Placement& world = object().world();
    const Vec3 scale = absolute(world.scale);
    // The volume is a core segment plus a radius: height 2 and radius 0.5 leave a half length of
    // 0.5. Too small a height leaves 0, which is a sphere.
    const double worldRadius = radius * std::max(scale.x, scale.z);
    return {.center = world.toWorld(center),
            .rotation = world.rotation,
            .halfSize = Vec3::up * std::max(height * scale.y / 2 - worldRadius, 0.0),
            .radius = worldRadius};
}

}  // namespace ember
