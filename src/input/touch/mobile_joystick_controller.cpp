/*
 * Runs a cancel zone on top of a touch stick: each late update measures how far the finger is from
 * the zone's middle and, while it counts as inside, zeroes the stick, shows the mark and turns the
 * stick image off. Separately, DelayResetJoystick pushes the stored auto value into the stick, and
 * a routine clears both a moment later unless touching has been flagged meanwhile. Disabling
 * clears the touch flag and both values.
 */
#include "input/touch/mobile_joystick_controller.h"

#include "core/scene_lookup.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "input/touch/touch_controls.h"

namespace gorvanth {
namespace {

/// A release handled this soon after the finger left the zone still counts as cancelled.
constexpr float kDiedLinger = 0.033f;
constexpr float kResetDelay = 0.25f;

Routine resetLater(Ref<MobileJoystickController> controller, float until) {
    while (Time::time() < until) {
        co_await nextFrame();
    }
    // The controller may be gone after the wait, and a touch flagged during the 0.25 seconds keeps
    // the values from being wiped.
    if (controller && !controller->IsTouching()) {
        if (controller->_m_stick) {
            controller->_m_stick->setRawValue({});
        }
        controller->setAutoStickValue({});
    }
}

/// The screen point of the finger that holds the stick; the mouse for any other pointer.
Vec2 fingerPosition(int pointerId) {
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.fingerId == pointerId) {
            return touch.position;
        }
    }
    return engine::Input::mousePosition();
}

}  // namespace

void MobileJoystickController::onCreate() {
    _m_stick = node()->get<TouchStick>();
}

Vec2 MobileJoystickController::StickValue() const {
    return _m_stick ? _m_stick->rawValue() : Vec2();
}

// With a reference size of 100 and an actual width of 150 the scale is 1.5, so the default entry
// radius of 24 becomes 36. Without a size, a middle or a rect it is 1.
float MobileJoystickController::zoneScale() const {
    if (_dead_radius_size <= 0 || !_dead_point) {
        return 1;
    }
    const Ref<RectNode> rect = _dead_point->get<RectNode>();
    return rect ? rect->width() / _dead_radius_size : 1;
}

void MobileJoystickController::onLateUpdate() {
    // Uses the state of the previous frame: by default a finger enters within 24 but must pass 36
    // to leave, so the state does not flicker at the edge.
    _dead_radius = (_is_died ? _dead_radius_out : _dead_radius_in) * zoneScale();
    const bool present = _m_stick && _m_stick->touching();
    if (present && _dead_point) {
        const Vec2 screen = fingerPosition(_m_stick->pointerId());
        const Ref<RectNode> zone = _dead_point->get<RectNode>();
        const Vec2 local = zone ? zone->screenToLocal(screen) : _dead_point->toLocal(Vec3(screen, 0)).xy();
        if (local.length() < _dead_radius) {
            _died_time = Time::time() + kDiedLinger;
        }
    }
    _is_died = Time::time() < _died_time;
    setActiveIfPresent(_dead_mark, present && _is_died);
    if (_dead_stick) {
        _dead_stick->setEnabled(!(present && _is_died));
    }
    if (_is_died && _m_stick) {
        _m_stick->setRawValue({});
    }
}

void MobileJoystickController::DelayResetJoystick() {
    if (_m_stick) {
        _m_stick->setRawValue(_auto_stick_value);
    }
    (void)start(resetLater(Ref<MobileJoystickController>(this), Time::time() + kResetDelay), "DelayResetJoystick");
}

void MobileJoystickController::onDisable() {
    _is_touching = false;
    _auto_stick_value = {};
    if (_m_stick) {
        _m_stick->setRawValue({});
    }
}

}  // namespace gorvanth
