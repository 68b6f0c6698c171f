#include "net/network_transform.h"

namespace gorvanth {

namespace {

/// How fast a copy closes on the position that came, per second.
constexpr float kEasingRate = 15;
/// A copy this far behind jumps there instead, in world units.
constexpr float kJumpDistance = 8;

}  // namespace

void NetworkTransform::Reset() {
    easing_ = false;
    received_ = false;
}

Vec3 NetworkTransform::settledPosition() const {
    return received_ ? target_ : node()->position();
}

void NetworkTransform::receive(Vec3 position, float rotation) {
    target_ = position;
    targetRotation_ = rotation;
    easing_ = true;
    received_ = true;
    if ((position.xy() - node()->position().xy()).length() > kJumpDistance) {
        node()->setPosition(position);
        node()->setRotation(rotation);
    }
}

void NetworkTransform::onUpdate() {
    if (!easing_) {
        return;
    }
    const Vec3 position = node()->position();
    const float step = std::min(1.0f, Time::deltaTime() * kEasingRate);
    node()->setPosition({lerp(position.xy(), target_.xy(), step), position.z});
    node()->setRotation(targetRotation_);
    if ((node()->position().xy() - target_.xy()).length() < kVectorTolerance) {
        easing_ = false;
    }
}

}  // namespace gorvanth
