// Arithmetic on single numbers. Angles are in degrees, counter-clockwise from the x axis.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace gorvanth::engine {

inline constexpr float kPi = 3.14159274F;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Truncates toward zero. NaN and values out of range give the lowest int.
constexpr int toInt(float value) {
    constexpr float kLimit = 2147483648.0F;
    return value >= -kLimit && value < kLimit ? static_cast<int>(value) : std::numeric_limits<int>::min();
}

/// Halves go to the even neighbour.
inline int roundToInt(float value) {
    return toInt(std::nearbyint(value));
}

inline int floorToInt(float value) {
    return toInt(std::floor(value));
}

inline int ceilToInt(float value) {
    return toInt(std::ceil(value));
}

/// Unlike std::clamp it allows reversed bounds: the lower one is tested first.
template <class T>
constexpr T clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : (value > high ? high : value);
}

constexpr float clamp01(float value) {
    return clamp(value, 0, 1);
}

/// t is clamped to 0..1.
constexpr float lerp(float from, float to, float t) {
    return from + (to - from) * clamp01(t);
}

constexpr float inverseLerp(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

/// 1 for zero.
constexpr float sign(float value) {
    return value >= 0 ? 1 : -1;
}

bool approximately(float a, float b);
float moveTowards(float current, float target, float maxStep);
/// Wraps into 0..length.
float repeat(float value, float length);
float pingPong(float value, float length);
float smoothStep(float from, float to, float t);
/// The shortest turn from one angle to the other, -180..180.
float deltaAngle(float from, float to);
float lerpAngle(float from, float to, float t);
float moveTowardsAngle(float current, float target, float maxStep);
/// A critically damped spring that arrives in about smoothTime. It stands still when deltaTime is 0.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);

}  // namespace gorvanth::engine
