/*
 * Turns, scales and moves vectors. unit() and stepTowards() are written once as templates and
 * serve Vec2 and Vec3 alike, while smoothing runs the function for single numbers on each axis.
 * Rotation is built on fromAngle(), and both measures between two vectors end in Vec2::angle().
 */
#include "engine/math/vector.h"

namespace gorvanth::engine {

namespace {

template <class Vector>
Vector unit(Vector vector) {
    const float length = vector.length();
    // A shorter vector has no dependable direction and gives zero, which also keeps the division
    // away from 0.
    return length > kVectorTolerance ? vector / length : Vector{};
}

template <class Vector>
Vector stepTowards(Vector current, Vector target, float maxStep) {
    const Vector way = target - current;
    const float length = way.length();
    // From (0, 0) to (3, 4) with a step of 1 the length is 5 and the result (0.6, 0.8). The last
    // step lands on target itself.
    return length == 0 || length <= maxStep ? target : current + way / length * maxStep;
}

}  // namespace

Vec2 Vec2::fromAngle(float degrees) {
    const float angle = repeat(degrees, 360);
    // cos and sin of a rounded float angle can miss 0 by a little at quarter turns, so these four
    // are written out.
    if (angle == 0 || angle == 180) {
        return {angle == 0 ? 1 : -1, 0};
    }
    if (angle == 90 || angle == 270) {
        return {0, angle == 90 ? 1 : -1};
    }
    return {std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)};
}

Vec2 Vec2::normalized() const {
    return unit(*this);
}

Vec2 Vec2::clampedTo(float maxLength) const {
    return length() > maxLength ? normalized() * maxLength : *this;
}

Vec2 Vec2::rotated(float degrees) const {
    const Vec2 turn = fromAngle(degrees);
    return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
}

float Vec2::angle() const {
    return std::atan2(y, x) * kRadToDeg;
}

Vec3 Vec3::normalized() const {
    return unit(*this);
}

float angleBetween(Vec2 a, Vec2 b) {
    return std::abs(signedAngle(a, b));
}

float signedAngle(Vec2 from, Vec2 to) {
    // Without this a zero vector could give 180, as atan2 of 0 and -0 is half a turn.
    if (from.lengthSquared() == 0 || to.lengthSquared() == 0) {
        return 0;
    }
    // Dot and cross carry the cosine and the sine times the same lengths, so the vectors need not
    // be unit ones.
    return Vec2(dot(from, to), cross(from, to)).angle();
}

Vec2 reflect(Vec2 direction, Vec2 normal) {
    return direction - normal * (2 * dot(direction, normal));
}

Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * clamp01(t);
}

Vec3 lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * clamp01(t);
}

Vec2 moveTowards(Vec2 current, Vec2 target, float maxStep) {
    return stepTowards(current, target, maxStep);
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxStep) {
    return stepTowards(current, target, maxStep);
}

Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
    return {smoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            smoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime)};
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return {smoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            smoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
            smoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

}  // namespace gorvanth::engine
