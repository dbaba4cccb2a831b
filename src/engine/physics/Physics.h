#pragma once

#include <optional>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace ember {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    double distance = 0;
};

/// Questions about the colliders on the layers of a mask, triggers included, as they stand at this moment.
namespace Physics {

/// The nearest hit. A ray does not see a collider that it starts in.
std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction, double length, LayerMask layers);
std::optional<RaycastHit> linecast(const Vec3& from, const Vec3& to, LayerMask layers);
/// Everything that a moving sphere meets, nearest first; what it touches at the start is met at distance 0.
Table<RaycastHit> sphereCastAll(const Vec3& origin, double radius, const Vec3& direction, double length,
                                LayerMask layers);
/// In the order in which they were shown.
Table<Ref<Collider>> overlapSphere(const Vec3& center, double radius, LayerMask layers);

Vec3 gravity();

// Called by `Engine` alone. Both do nothing at time scale 0.

/// Moves the bodies by their velocities, then reports contacts.
void step();
/// Holds the bodies that code has moved against what is in their way, so that none is drawn inside a wall.
void settle();

}  // namespace Physics
}  // namespace ember
