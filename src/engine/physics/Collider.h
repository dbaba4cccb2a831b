#pragma once

#include <cstdint>

#include "engine/physics/Volume.h"
#include "engine/scene/Component.h"

struct btDbvtNode;

namespace ember {

class Rigidbody;

/// The room that an object takes up on its layer. Two colliders interact when their layers meet: if either is a
/// trigger they report the overlap, with or without a body; otherwise they block each other's bodies.
class Collider : public Component {
public:
    Vec3 center;
    bool isTrigger = false;
    SCENE_FIELDS(center, isTrigger)

    int layer() const { return object().layer(); }
    const std::string& tag() const { return object().tag; }
    /// The nearest body on this object or above it.
    Ref<Rigidbody> body() const { return body_; }
    /// In world space, as it stands now.
    virtual Volume volume() const = 0;
    /// Call after changing the centre or the size of a shown collider.
    void reshape();

    void onEnable() override;
    void onDisable() override;
    void onMoved() override { reshape(); }
    void onParentChanged() override { findBody(); }

private:
    friend class ColliderIndex;
    friend class Rigidbody;

    void findBody();

    Ref<Rigidbody> body_;
    // Its entry in the index.
    btDbvtNode* leaf_ = nullptr;
    Volume indexedVolume_;
    int indexedLayer_ = 0;
    std::uint64_t serial_ = 0;
    bool isStale_ = false;
};

class BoxCollider final : public Collider {
public:
    Vec3 size = Vec3::one;
    SCENE_FIELDS_AFTER(Collider, size)

    Volume volume() const override;
};

class SphereCollider final : public Collider {
public:
    double radius = 0.5;
    SCENE_FIELDS_AFTER(Collider, radius)

    Volume volume() const override;
};

/// Stands along its object's y axis; `height` includes both caps.
class CapsuleCollider final : public Collider {
public:
    double radius = 0.5;
    double height = 2;
    SCENE_FIELDS_AFTER(Collider, radius, height)

    Volume volume() const override;
};

/// A body and a solid collider have come to touch.
struct Collision {
    /// The other side.
    Collider& collider;
    /// Points away from the other side.
    Vec3 normal;
};

}  // namespace ember
