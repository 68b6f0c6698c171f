// Points and directions. The world is the x-y plane with y up; z only orders drawing. The two sizes convert into each
// other, but mixed arithmetic is spelled out: `position.xy() + offset`.
#pragma once

#include "engine/math/scalar.h"

namespace gorvanth::engine {

/// Vectors closer than this are equal.
inline constexpr float kVectorTolerance = 1e-5F;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    // Takes any mix of number types, so Vec2{1, 0.5} compiles without narrowing errors; doubles
    // are cut to float precision.
    template <class X, class Y>
        requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
    constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    /// The unit vector at that angle; exact at the right angles.
    static Vec2 fromAngle(float degrees);

    constexpr float lengthSquared() const { return x * x + y * y; }
    float length() const { return std::sqrt(lengthSquared()); }
    /// Zero stays zero.
    Vec2 normalized() const;
    Vec2 clampedTo(float maxLength) const;
    // Counter-clockwise: (1, 0) turned by 90 gives (0, 1).
    Vec2 rotated(float degrees) const;
    /// -180..180.
    float angle() const;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    // Axis by axis, as for scaling; dot() is the product that gives one number.
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator*(float factor, Vec2 a) { return a * factor; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vec2& operator/=(float divisor) { return *this = *this / divisor; }
    friend constexpr bool operator==(Vec2 a, Vec2 b) {
        // Comparing squares avoids the root. Equality does not carry over: along one axis 0 equals
        // 0.000008 and that equals 0.000016, but 0 and 0.000016 differ.
        return (a - b).lengthSquared() < kVectorTolerance * kVectorTolerance;
    }
};

// Length and equality include z, so two things at one place but at different depths are not equal;
// compare xy() to leave depth out.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    template <class X, class Y, class Z>
        requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y> && std::is_arithmetic_v<Z>
    constexpr Vec3(X x, Y y, Z z) : x(static_cast<float>(x)), y(static_cast<float>(y)), z(static_cast<float>(z)) {}
    template <class X, class Y>
        requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
    constexpr Vec3(X x, Y y) : Vec3(x, y, 0) {}
    // Implicit, so a Vec2 can be passed where a Vec3 is expected, at depth 0.
    constexpr Vec3(Vec2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}

    constexpr Vec2 xy() const { return {x, y}; }
    // Drops z without a cast. As the conversion also goes the other way, a Vec2 plus a Vec3 fits
    // both operators equally well and does not compile.
    constexpr operator Vec2() const { return xy(); }

    constexpr float lengthSquared() const { return x * x + y * y + z * z; }
    float length() const { return std::sqrt(lengthSquared()); }
    Vec3 normalized() const;

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
    friend constexpr Vec3 operator*(float factor, Vec3 a) { return a * factor; }
    friend constexpr Vec3 operator/(Vec3 a, float divisor) { return {a.x / divisor, a.y / divisor, a.z / divisor}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
    constexpr Vec3& operator*=(float factor) { return *this = *this * factor; }
    friend constexpr bool operator==(Vec3 a, Vec3 b) {
        return (a - b).lengthSquared() < kVectorTolerance * kVectorTolerance;
    }
};

/// A cell of a grid.
struct Vec2i {
    int x = 0;
    int y = 0;

    friend constexpr Vec2i operator+(Vec2i a, Vec2i b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2i operator-(Vec2i a, Vec2i b) { return {a.x - b.x, a.y - b.y}; }
    bool operator==(const Vec2i&) const = default;
};

// Positive when the two point less than 90 degrees apart, 0 at right angles, negative beyond.
constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// Positive when b lies counter-clockwise of a: (1, 0) and (0, 1) give 1. Swapping them flips the
// sign.
constexpr float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// In the plane, also for Vec3.
inline float distance(Vec2 a, Vec2 b) {
    // Vec3 arguments have shed z by now: (0, 0, 5) and (3, 4, 0) are 5 apart here, while
    // distance3() gives about 7.07.
    return (a - b).length();
}

/// With depth.
inline float distance3(Vec3 a, Vec3 b) {
    return (a - b).length();
}

/// Unsigned, 0..180; 0 when either is zero.
float angleBetween(Vec2 a, Vec2 b);
// Positive counter-clockwise, -180..180; 0 when either is zero.
float signedAngle(Vec2 from, Vec2 to);
// normal must have length 1: (1, -1) off (0, 1) gives (1, 1). A normal pointing the opposite way
// gives the same result.
Vec2 reflect(Vec2 direction, Vec2 normal);
Vec2 lerp(Vec2 from, Vec2 to, float t);
Vec3 lerp(Vec3 from, Vec3 to, float t);
Vec2 moveTowards(Vec2 current, Vec2 target, float maxStep);
// z counts in the length of the step, so a gap in depth uses up part of maxStep.
Vec3 moveTowards(Vec3 current, Vec3 target, float maxStep);
// velocity carries the motion from one call to the next, so each moving thing needs its own, kept
// by the caller.
Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime);
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

}  // namespace gorvanth::engine
