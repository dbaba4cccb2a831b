/*
 * Measures the signed gap between two rounded boxes and the direction that parts them.
 * `gapBetween` compares the bare boxes first, by plain arithmetic when neither is turned and by
 * Bullet's GJK and EPA otherwise, and then takes both radii off the width.
 */
#include "engine/physics/Volume.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

#include "engine/physics/BulletMath.h"

namespace ember {
namespace {

/// Less than this is the noise of an iteration, and would let bodies creep sideways.
constexpr double negligible = 1e-6;

// Adds up what each turned half axis covers along the world's axes. Half sizes (2, 1, 1) after a
// quarter turn about up reach (1, 1, 2).
Vec3 boxReach(const Volume& volume) {
    if (volume.rotation == Quat{}) return volume.halfSize;
    return absolute(volume.rotation * Vec3::right) * volume.halfSize.x +
           absolute(volume.rotation * Vec3::up) * volume.halfSize.y +
           absolute(volume.rotation * Vec3::forward) * volume.halfSize.z;
}

/// Nearly everything in a level is upright, and for that the answer is exact.
Gap gapBetweenUprightBoxes(const Volume& first, const Volume& second) {
    const Vec3 offset = first.center - second.center;
    // An offset of 0 counts as positive, so boxes with the same centre still get a direction.
    const Vec3 side{offset.x < 0 ? -1 : 1, offset.y < 0 ? -1 : 1, offset.z < 0 ? -1 : 1};
    const Vec3 gaps = absolute(offset) - first.halfSize - second.halfSize;
    const Vec3 apart{std::max(gaps.x, 0.0), std::max(gaps.y, 0.0), std::max(gaps.z, 0.0)};
    // Only axes with a real gap count: gaps of (3, -1, 4) give a width of 5 and a normal of 0.6
    // and 0.8 along x and z.
    if (const double width = apart.length(); width > 0) return {width, apart.scaled(side) / width};

    // No gap is positive here, so the largest is the shallowest overlap and the shortest way out.
    // Gaps of (-0.5, -0.2, -3) give -0.2 along y. Ties go to y, then z.
    if (gaps.y >= gaps.x && gaps.y >= gaps.z) return {gaps.y, Vec3::up * side.y};
    if (gaps.z >= gaps.x) return {gaps.z, Vec3::forward * side.z};
    return {gaps.x, Vec3::right * side.x};
}

// The dimensions are set after the margin, because `setMargin` adjusts them. That leaves the exact
// half size, even 0 for a point or a line.
struct BareBox : btBoxShape {
    explicit BareBox(const Vec3& halfSize) : btBoxShape({1, 1, 1}) {
        setMargin(0);
        setImplicitShapeDimensions(toBullet(halfSize));
    }
};

// The vector must not be zero. Dropping tiny parts changes the length, hence the second
// normalisation.
Vec3 cleanDirection(const Vec3& vector) {
    const Vec3 unit = vector / vector.length();
    const auto clean = [](double part) { return std::abs(part) < negligible ? 0 : part; };
    return Vec3{clean(unit.x), clean(unit.y), clean(unit.z)}.normalized();
}

Gap gapBetweenTurnedBoxes(const Volume& first, const Volume& second) {
    const BareBox firstBox(first.halfSize), secondBox(second.halfSize);
    // Relative to the first, so that the answer is the same anywhere in the world.
    const btTransform firstPlace(toBullet(first.rotation));
    const btTransform secondPlace(toBullet(second.rotation), toBullet(second.center - first.center));
    const btVector3 guess(0, 1, 0);

    btGjkEpaSolver2::sResults result;
    const bool isApart = btGjkEpaSolver2::Distance(&firstBox, firstPlace, &secondBox, secondPlace, guess, result);
    if (isApart || btGjkEpaSolver2::Penetration(&firstBox, firstPlace, &secondBox, secondPlace, guess, result, false)) {
        const Vec3 between = fromBullet(result.witnesses[0] - result.witnesses[1]);
        // When the boxes overlap, the witness points lie the other way round, so the sign turns
        // both the width and the normal.
        const double sign = isApart ? 1 : -1;
        if (const double width = between.length(); width > 0) return {width * sign, cleanDirection(between * sign)};
    }
    return {0, Vec3::up};
}

}  // namespace

Volume Volume::simplified() const {
    if (rotation == Quat{}) return *this;
    // Any other turn makes the box around it larger than itself.
    const Vec3 around = boxReach(*this);
    const auto sum = [](const Vec3& size) { return size.x + size.y + size.z; };
    // A quarter turn only swaps the half sizes and keeps their sum. Half sizes (2, 1, 1) turned 45
    // degrees about up sum to about 5.24 instead of 4, so that box keeps its rotation.
    if (sum(around) - sum(halfSize) > negligible) return *this;
    return {.center = center, .halfSize = around, .radius = radius};
}

Vec3 Volume::reach() const {
    return boxReach(*this) + Vec3::one * radius;
}

Gap gapBetween(const Volume& first, const Volume& second) {
    const bool areUpright = first.rotation == Quat{} && second.rotation == Quat{};
    Gap gap = areUpright ? gapBetweenUprightBoxes(first, second) : gapBetweenTurnedBoxes(first, second);
    gap.width -= first.radius + second.radius;
    return gap;
}

}  // namespace ember
