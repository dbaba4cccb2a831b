/*
 * Does the rotation, angle and saturation work behind the vector and placement types. Rotations
 * are built from an axis and an angle, and the Euler and look-along forms are products of those.
 * Angles come in and go out as degrees and are radians only around the trigonometric calls. Nearly
 * zero lengths are caught before a division, so they give a plain result instead of NaN.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <limits>

namespace ember {
namespace {

constexpr double tiny = 1e-12;

// Expects the -180 to 180 that atan2 yields, so one added turn is enough: -90 becomes 270. Noise
// such as -1e-15 is cut to 0 first, or it would come out as nearly 360.
double wrapDegrees(double angle) {
    constexpr double roundingNoise = 1e-9;
    if (std::abs(angle) < roundingNoise) return 0;
    return angle < 0 ? angle + 360 : angle;
}

double divideOrZero(double value, double divisor) {
    return divisor == 0 ? 0 : value / divisor;
}

}  // namespace

int toInt(double value) {
    using Limits = std::numeric_limits<int>;
    // clamp would let NaN through, and casting that to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int saturatingAdd(int a, int b) {
    // A double holds the sum of two ints exactly, so 2147483647 + 1 is clamped to 2147483647
    // instead of overflowing.
    return toInt(static_cast<double>(a) + b);
}

Vec3 Vec3::normalized() const {
    const double size = length();
    return size < tiny ? zero : *this / size;
}

double angleBetween(const Vec3& a, const Vec3& b) {
    const double sizes = a.length() * b.length();
    // Rounding can push the quotient just past 1 for parallel vectors, where acos would give NaN.
    return sizes < tiny ? 0 : degrees(std::acos(std::clamp(dot(a, b) / sizes, -1.0, 1.0)));
}

Quat Quat::fromAxis(const Vec3& axis, double angle) {
    if (angle == 0) return {};
    const double half = radians(angle) / 2;
    const Vec3 scaledAxis = axis.normalized() * std::sin(half);
    // A quaternion holds half the angle: 90 degrees about up gives y and w of about 0.707.
    return {scaledAxis.x, scaledAxis.y, scaledAxis.z, std::cos(half)};
}

Quat Quat::fromEuler(const Vec3& angles) {
    return fromAxis(Vec3::up, angles.y) * fromAxis(Vec3::right, angles.x) * fromAxis(Vec3::forward, angles.z);
}

Quat Quat::lookAlong(const Vec3& forward, const Vec3& up) {
    // A positive pitch turns +z downward, hence the minus: looking straight up is -90.
    const double pitch = degrees(std::atan2(-forward.y, std::hypot(forward.x, forward.z)));
    const Quat level = fromEuler({pitch, degrees(std::atan2(forward.x, forward.z)), 0});
    // Seen from the rotation without roll, `up` shows in its x and y how much roll is missing. If
    // it runs along the view direction both vanish, and the roll stays 0.
    const Vec3 localUp = level.inverse() * up;
    if (localUp.xy().length() < tiny) return level;
    return level * fromAxis(Vec3::forward, degrees(std::atan2(-localUp.x, localUp.y)));
}

Vec3 Quat::euler() const {
    const Vec3 ahead = *this * Vec3::forward;
    const Vec3 side = *this * Vec3::right;
    const double level = std::hypot(ahead.x, ahead.z);
    const double pitch = std::atan2(-ahead.y, level);
    // Looking straight up or down, yaw and roll are one turn; yaw takes all of it.
    const bool isVertical = level < 1e-9;
    const double yaw = isVertical ? std::atan2(-side.z, side.x) : std::atan2(ahead.x, ahead.z);
    const double roll = isVertical ? 0 : std::atan2(side.y, (*this * Vec3::up).y);
    return {wrapDegrees(degrees(pitch)), wrapDegrees(degrees(yaw)), wrapDegrees(degrees(roll))};
}

Quat slerp(const Quat& from, const Quat& to, double t) {
    t = clamp01(t);
    const double cosine = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
    double a = 1 - t;
    double b = t;
    // Nearly equal rotations keep the linear weights; at angle 0 both sines would be 0 and the
    // final division would give NaN. The usual division by the sine of the angle is left out
    // because the result is normalized below.
    if (constexpr double nearlySame = 0.999; std::abs(cosine) < nearlySame) {
        const double angle = std::acos(std::abs(cosine));
        a = std::sin(a * angle);
        b = std::sin(b * angle);
    }
    // A quaternion and its negative are the same rotation, so flipping one weight takes the
    // shorter way.
    if (cosine < 0) b = -b;
    const Quat mix{from.x * a + to.x * b, from.y * a + to.y * b, from.z * a + to.z * b, from.w * a + to.w * b};
    const double size = std::sqrt(mix.x * mix.x + mix.y * mix.y + mix.z * mix.z + mix.w * mix.w);
    return {mix.x / size, mix.y / size, mix.z / size, mix.w / size};
}

Vec3 Placement::toLocal(const Vec3& world) const {
    // Undoes toWorld in reverse order. The inverse only flips signs, so the rotation must have
    // unit length.
    const Vec3 turned = rotation.inverse() * (world - position);
    return {divideOrZero(turned.x, scale.x), divideOrZero(turned.y, scale.y), divideOrZero(turned.z, scale.z)};
}

}  // namespace ember
