/*
 * Converts vectors and rotations to Bullet's types, and vectors back, component by component.
 */
#pragma once

#include <LinearMath/btQuaternion.h>

#include "engine/base/Math.h"

// For the sources of this folder alone.
namespace ember {

inline btVector3 toBullet(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}
inline btQuaternion toBullet(const Quat& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}
inline Vec3 fromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}
// Per axis, so a backward travel or a mirrored scale still gives a positive extent.
inline Vec3 absolute(const Vec3& vector) {
    return {std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)};
}

}  // namespace ember
