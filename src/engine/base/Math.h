#pragma once

#include <cmath>
#include <numbers>
#include <type_traits>

// The world is left-handed: x right, y up, z forward. Angles are degrees.
namespace ember {

template <class T>
concept Number = std::is_arithmetic_v<T>;

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}
constexpr double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}
constexpr double clamp01(double t) {
    return t < 0 ? 0 : t > 1 ? 1 : t;
}

/// The value `t` of the way from `from` to `to`; `t` is clamped to 0..1.
template <class T>
constexpr T lerp(const T& from, const std::type_identity_t<T>& to, double t) {
    return static_cast<T>(from + (to - from) * clamp01(t));
}

/// Truncates toward zero and saturates; NaN gives 0.
int toInt(double value);
int saturatingAdd(int a, int b);

struct Vec2 {
    double x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto x, Number auto y) : x(x), y(y) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(double s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 scaled(Vec2 o) const { return {x * o.x, y * o.y}; }
    double length() const { return std::hypot(x, y); }
};

struct Vec3 {
    double x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(Number auto x, Number auto y, Number auto z) : x(x), y(y), z(z) {}
    constexpr Vec3(Vec2 xy, Number auto z) : x(xy.x), y(xy.y), z(z) {}

    static const Vec3 zero, one, right, up, down, forward;

    constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(double s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(double s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(const Vec3& o) { return *this = *this + o; }
    constexpr Vec3& operator-=(const Vec3& o) { return *this = *this - o; }
    constexpr bool operator==(const Vec3&) const = default;

    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 withX(double value) const { return {value, y, z}; }
    constexpr Vec3 withY(double value) const { return {x, value, z}; }
    constexpr Vec3 withZ(double value) const { return {x, y, value}; }
    constexpr Vec3 scaled(const Vec3& o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr double lengthSquared() const { return x * x + y * y + z * z; }
    double length() const { return std::sqrt(lengthSquared()); }
    /// Zero stays zero.
    Vec3 normalized() const;
};

constexpr Vec3 Vec3::zero{0, 0, 0};
constexpr Vec3 Vec3::one{1, 1, 1};
constexpr Vec3 Vec3::right{1, 0, 0};
constexpr Vec3 Vec3::up{0, 1, 0};
constexpr Vec3 Vec3::down{0, -1, 0};
constexpr Vec3 Vec3::forward{0, 0, 1};

constexpr double dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double distance(const Vec3& a, const Vec3& b) {
    return (a - b).length();
}
/// The equality that gameplay uses.
constexpr bool nearlyEqual(const Vec3& a, const Vec3& b) {
    return (a - b).lengthSquared() < 1e-10;
}
/// 0 to 180; 0 when either is zero.
double angleBetween(const Vec3& a, const Vec3& b);

/// A rotation; the default is none.
struct Quat {
    double x = 0, y = 0, z = 0, w = 1;

    /// Turns about z, then x, then y.
    static Quat fromEuler(const Vec3& angles);
    static Quat fromAxis(const Vec3& axis, double angle);
    /// Points +z along `forward`.
    static Quat lookAlong(const Vec3& forward, const Vec3& up = Vec3::up);

    /// Each angle in 0..360.
    Vec3 euler() const;
    constexpr Quat inverse() const { return {-x, -y, -z, w}; }
    constexpr bool operator==(const Quat&) const = default;
    constexpr Quat operator*(const Quat& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    constexpr Vec3 operator*(const Vec3& v) const {
        const Vec3 axis{x, y, z};
        const Vec3 twice = cross(axis, v) * 2;
        return v + twice * w + cross(axis, twice);
    }
};

/// By the shorter way; `t` is clamped to 0..1.
Quat slerp(const Quat& from, const Quat& to, double t);

/// Where something stands, how it is turned and how large it is.
struct Placement {
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::one;

    constexpr Vec3 toWorld(const Vec3& local) const { return position + rotation * local.scaled(scale); }
    /// An axis of scale 0 gives 0.
    Vec3 toLocal(const Vec3& world) const;
};

/// Red, green, blue and opacity from 0 to 1; the default is white. Scene data writes "#RRGGBB" or "#RRGGBBAA".
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(double r, double g, double b, double a = 1) : r(r), g(g), b(b), a(a) {}

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(double s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

}  // namespace ember
