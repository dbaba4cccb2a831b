#pragma once

#include "engine/base/Math.h"

namespace ember {

/// What a camera sees at one moment. View space has the eye at its origin, x right, y up and z ahead; drawing happens
/// there, so that it is as steady far from the world's origin as near it.
struct View {
    Vec3 eye;
    Quat rotation;
    bool isOrthographic = false;
    /// Half the height that is seen: at a distance of 1, or at any distance when orthographic.
    double halfHeight = 1;
    double aspect = 1;
    double nearClip = 0.3;
    double farClip = 1000;

    /// The view of canvas space: its origin is the middle of the screen, and one unit is one canvas unit.
    static View ofCanvas();

    Vec3 toView(const Vec3& world) const { return rotation.inverse() * (world - eye); }
    Vec3 toWorld(const Vec3& inView) const { return eye + rotation * inView; }
    /// Half the width and height that are seen at that depth.
    Vec2 extentAt(double depth) const { return Vec2(aspect, 1) * (isOrthographic ? halfHeight : halfHeight * depth); }
    /// Whether any of a sphere, given in view space, may be seen.
    bool sees(const Vec3& centre, double radius) const;
};

}  // namespace ember
