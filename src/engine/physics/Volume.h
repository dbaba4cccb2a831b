#pragma once

#include "engine/base/Math.h"

namespace ember {

/// A region of the world: everything within `radius` of a box. A sphere's box is a point and a capsule's a line.
struct Volume {
    Vec3 center;
    Quat rotation;
    Vec3 halfSize;
    double radius = 0;

    static Volume sphere(const Vec3& center, double radius) { return {.center = center, .radius = radius}; }
    /// The same region, described without a rotation if its box lies along the world's axes.
    Volume simplified() const;
    /// How far it reaches from its centre along each of the world's axes.
    Vec3 reach() const;
};

/// How two volumes lie to each other.
struct Gap {
    /// Negative when they overlap.
    double width;
    /// The direction in which the first gets away from the second fastest.
    Vec3 normal;
};

Gap gapBetween(const Volume& first, const Volume& second);

}  // namespace ember
