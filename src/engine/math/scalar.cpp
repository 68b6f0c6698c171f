/*
 * Steps, wraps and eases single numbers. The angle functions rest on deltaAngle(), and that on
 * repeat(), so turns take the short way across 0 and 360. Nothing is kept between calls;
 * smoothDamp() leaves its velocity with the caller.
 */
#include "engine/math/scalar.h"

namespace gorvanth::engine {

bool approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6F * std::max(std::abs(a), std::abs(b));
}

float moveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + sign(target - current) * maxStep;
}

float repeat(float value, float length) {
    // Rounding down rather than toward zero lifts negatives: -30 over 360 gives -30 + 360 = 330.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to length itself, and a length of 0 gives NaN; both
    // become 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float pingPong(float value, float length) {
    return length - std::abs(repeat(value, length * 2) - length);
}

float smoothStep(float from, float to, float t) {
    t = clamp01(t);
    return lerp(from, to, t * t * (3 - 2 * t));
}

float deltaAngle(float from, float to) {
    // From 10 to 350 the wrapped turn is 340, which becomes -20.
    const float turn = repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float lerpAngle(float from, float to, float t) {
    return from + deltaAngle(from, to) * clamp01(t);
}

float moveTowardsAngle(float current, float target, float maxStep) {
    const float turn = deltaAngle(current, target);
    return std::abs(turn) <= maxStep ? target : current + sign(turn) * maxStep;
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (deltaTime <= 0) {
        return current;
    }
    smoothTime = std::max(smoothTime, 1e-4F);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    // A limited gap makes the spring chase a nearer goal, current - gap, which is how maxSpeed
    // holds it back.
    const float gap = clamp(current - target, -maxSpeed * smoothTime, maxSpeed * smoothTime);
    const float drift = (velocity + stiffness * gap) * deltaTime;
    velocity = (velocity - stiffness * drift) * decay;
    const float next = current - gap + (gap + drift) * decay;
    // Opposite signs mean that this step passed the target, so the motion ends there.
    if ((next - target) * gap < 0) {
        velocity = 0;
        return target;
    }
    return next;
}

}  // namespace gorvanth::engine
