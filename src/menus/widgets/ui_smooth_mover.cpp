// The spring that blends interface objects between two poses, and its listeners.
#include "menus/widgets/ui_smooth_mover.h"

#include <algorithm>

#include "core/game_controller.h"
#include "engine/math/scalar.h"
#include "engine/scene/time.h"
#include "input/touch/ui_handle.h"
#include "input/touch/ui_setting_panel_window.h"

namespace gorvanth {
namespace {

Vec3 lerp3(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * t;
}

Vec3 flat(Vec2 point) {
    return {point.x, point.y, 0};
}

}  // namespace

// The factor k stands in for exp(-x), so a long frame shortens the step instead of blowing it up.
// From 0 to 1 at rest, with smoothTime 0.2 and a frame of 0.02, x is 0.2, k about 0.819, the
// result about 0.017 and the velocity about 1.64. smoothTime is a divisor and must be above zero.
float UISmoothMover::SpringStep(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float k = 1 / (1 + x + 0.48F * x * x + 0.235F * x * x * x);
    const float gap = current - target;
    const float drift = (velocity + omega * gap) * deltaTime;
    velocity = (velocity - omega * drift) * k;
    float result = target + (gap + drift) * k;
    // Coming from below, a result above the target has passed it; coming from above, one at or
    // below it has. The velocity goes too, or the next step would carry on past the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

// Keeps the location as given and clamps only the blend: 1.2 is stored as 1.2, which the listeners
// compare, while the objects stand at pose 1.
void UISmoothMover::setSmoothLocation(float location) {
    _smooth_location = location;
    const float t = std::clamp(location, 0.0F, 1.0F);
    for (const UIUnit& unit : _ui_list) {
        if (unit.ui) {
            unit.ui->setLocalPosition(lerp3(unit.pos0, unit.pos1, t));
            unit.ui->setLocalScale(lerp3(unit.scale0, unit.scale1, t));
        }
    }
}

// Call it while the objects stand in their pose for blend 0, since each late update moves them
// again.
void UISmoothMover::CacheUI0() {
    for (int index = 0; index < _ui_list.size(); ++index) {
        UIUnit& unit = _ui_list[index];
        if (unit.ui) {
            unit.pos0 = unit.ui->localPosition();
            unit.scale0 = unit.ui->localScale();
        }
    }
}

void UISmoothMover::CacheUI1() {
    for (int index = 0; index < _ui_list.size(); ++index) {
        UIUnit& unit = _ui_list[index];
        if (unit.ui) {
            unit.pos1 = unit.ui->localPosition();
            unit.scale1 = unit.ui->localScale();
        }
    }
}

// Stops the other listener as well, so one waits at a time; on an inactive component the old one
// ends and none starts.
void UISmoothMover::ListenGreater(float limit) {
    stopAllRoutines();
    if (isActiveAndEnabled()) {
        start(listen(limit, true), "ListenGreater");
    }
}

void UISmoothMover::ListenLess(float limit) {
    stopAllRoutines();
    if (isActiveAndEnabled()) {
        start(listen(limit, false), "ListenLess");
    }
}

void UISmoothMover::StopListener() {
    stopAllRoutines();
}

// Reaching the limit exactly counts, and the callback is called once per listener.
Routine UISmoothMover::listen(float limit, bool greater) {
    while (greater ? _smooth_location < limit : _smooth_location > limit) {
        co_await nextFrame();
    }
    (greater ? _listener_greater_callback : _listener_less_callback)();
}

// The target is kept, so with a target of 1 the blend plays again from 0.
void UISmoothMover::onEnable() {
    _smooth_velocity = 0;
    setSmoothLocation(0);
}

void UISmoothMover::placeSizeDoor() {
    if (!isSizeDoor || _ui_list.size() < 2) {
        return;
    }
    const Ref<UIHandle> handle = UIHandle::Instance;
    const Vec3 deltaA = handle ? flat(handle->deltaA) : Vec3{};
    const Vec3 deltaB = handle ? flat(handle->deltaB) : Vec3{};
    UIUnit& first = _ui_list[0];
    UIUnit& second = _ui_list[1];
    // These poses leave the handle's offsets out; the other two layouts subtract them. Scales are
    // untouched in all three.
    if (gc && gc->levelType == "HomeBase") {
        first.pos0 = {98, -145, 0};
        first.pos1 = {100, -80, 0};
        second.pos0 = {270, 0, 0};
        second.pos1 = {200, -80, 0};
    } else if (UISettingPanelWindow::ControlModeBool) {
        first.pos0 = {-110, -50, 0};
        first.pos1 = Vec3{-40, -65, 0} - deltaA;
        second.pos0 = Vec3{165, 106, 0} - deltaA;
        second.pos1 = Vec3{140, -45, 0} - deltaB;
    } else {
        first.pos0 = {-112, -44.4F, 0};
        first.pos1 = Vec3{-59, 0, 0} - deltaA;
        second.pos0 = Vec3{45, 106, 0} - deltaA;
        second.pos1 = Vec3{29, 7, 0} - deltaB;
    }
}

void UISmoothMover::onLateUpdate() {
    // Before the blend, so that this frame already uses the new poses.
    placeSizeDoor();
    setSmoothLocation(
        SpringStep(_smooth_location, _target_location, _smooth_velocity, _smooth_time, Time::unscaledDeltaTime()));
}

}  // namespace gorvanth
