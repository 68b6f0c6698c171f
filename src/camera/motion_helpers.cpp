#include "camera/motion_helpers.h"

namespace gorvanth {

void SimpleAnimation::onStart() {
    pos = node()->position();
}

void SimpleAnimation::onUpdate() {
    const Vec2 sway = node()->right() * (std::sin(Time::time() * speed) * width);
    node()->setPosition(pos + Vec3(sway, 0));
}

void Spinner::onUpdate() {
    node()->setRotation(Time::time() * 90);
}

void Rotate::onStart() {
    width_ = node()->localScale().x;
}

// A turn about the upright axis, as a flat scene shows it: the width narrows, flips and widens again.
void Rotate::onUpdate() {
    angle += Time::deltaTime() * 100;
    const Vec3 scale = node()->localScale();
    node()->setLocalScale({width_ * std::cos(angle * std::numbers::pi_v<float> / 180), scale.y, scale.z});
}

void PositionCopier::onLateUpdate() {
    if (_position_target && _position_follower) {
        _position_follower->setPosition(_position_target->position());
    }
}

void LocationCopy::CopyLocation() {
    if (_target_transform) {
        _target_transform->setPosition(node()->position());
    }
}

}  // namespace gorvanth
