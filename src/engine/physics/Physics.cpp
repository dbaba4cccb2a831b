/*
 * Answers ray, sphere and overlap queries by taking candidates from the ColliderIndex and
 * measuring each with `gapBetween`. A ray is a sphere of radius 0, so both kinds of cast share one
 * marching routine, `cast`. Queries keep nothing between calls. `step` moves the bodies before
 * contacts are reported, so that the report follows their new places.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/base/PerGame.h"
#include "engine/physics/BodyMover.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Contacts.h"

namespace ember::Physics {
namespace {

/// A cast has arrived when it is this near.
constexpr double touching = 1e-6;
// Bounds the march on grazing paths, where an advance may close only part of the gap. A cast that
// has not arrived by then counts as a miss.
constexpr int mostAdvances = 32;
/// A ray starts this far early, so that one cast down from the feet finds the ground they stand on.
constexpr double runUp = 1e-4;

/// Steps to where the sphere would touch if the collider were flat, which on a convex one is never too far.
std::optional<RaycastHit> cast(Volume sphere, const Vec3& direction, double length, Collider& collider) {
    const Vec3 origin = sphere.center;
    double travelled = 0;
    Vec3 normal = -direction;
    for (int advance = 0; advance < mostAdvances && travelled <= length; ++advance) {
        sphere.center = origin + direction * travelled;
        const Gap gap = gapBetween(sphere, ColliderIndex::volumeOf(collider));
        // If the sphere touches before its first advance, the hit has distance 0 and the normal is
        // still the reverse of the direction, as no gap has set it yet.
        if (gap.width < touching)
            return RaycastHit{collider, sphere.center - normal * sphere.radius, normal, travelled};

        // How much of each unit travelled goes towards the collider: with a gap of 3 and a closing
        // of 0.5, the sphere advances 6. At 0 or less it slides past or moves away, and a convex
        // collider will not be met further on.
        const double closing = -dot(direction, gap.normal);
        if (closing <= 0) break;
        travelled += gap.width / closing;
        normal = gap.normal;
    }
    return std::nullopt;
}

}  // namespace

std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction, double length, LayerMask layers) {
    const Vec3 heading = direction.normalized();
    const Volume start = Volume::sphere(origin - heading * runUp, 0);
    std::optional<RaycastHit> nearest;
    for (Collider* collider : perGame<ColliderIndex>().near(start, heading * (length + runUp), layers)) {
        const auto hit = cast(start, heading, length + runUp, *collider);
        // Distance 0 means that the early start already touches the collider, so it is skipped. Of
        // equal distances the first found stays.
        if (hit && hit->distance > 0 && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    // Gives distances from the caller's origin again; a collider met within the run-up would come
    // out negative, so it reads 0.
    if (nearest) nearest->distance = std::max(nearest->distance - runUp, 0.0);
    return nearest;
}

std::optional<RaycastHit> linecast(const Vec3& from, const Vec3& to, LayerMask layers) {
    return raycast(from, to - from, distance(from, to), layers);
}

Table<RaycastHit> sphereCastAll(const Vec3& origin, double radius, const Vec3& direction, double length,
                                LayerMask layers) {
    const Vec3 heading = direction.normalized();
    const Volume start = Volume::sphere(origin, radius);
    Table<RaycastHit> hits;
    for (Collider* collider : perGame<ColliderIndex>().near(start, heading * length, layers)) {
        if (const auto hit = cast(start, heading, length, *collider)) hits.push_back(*hit);
    }
    std::ranges::sort(hits, {}, [](const RaycastHit& hit) {
        // The serial settles equal distances, which keeps the order repeatable.
        return std::pair(hit.distance, ColliderIndex::serialOf(*hit.collider));
    });
    return hits;
}

Table<Ref<Collider>> overlapSphere(const Vec3& center, double radius, LayerMask layers) {
    const Volume sphere = Volume::sphere(center, radius);
    Table<Ref<Collider>> found;
    for (Collider* collider : perGame<ColliderIndex>().near(sphere, Vec3::zero, layers)) {
        if (gapBetween(sphere, ColliderIndex::volumeOf(*collider)).width <= 0) found.emplace_back(collider);
    }
    return found;
}

Vec3 gravity() {
    return perGame<BodyMover>().gravity();
}

void step() {
    if (Clock::deltaTime() <= 0) return;
    perGame<BodyMover>().step(Clock::deltaTime());
    perGame<Contacts>().report();
}

void settle() {
    if (Clock::deltaTime() > 0) perGame<BodyMover>().settle();
}

}  // namespace ember::Physics
