/*
 * Turns finger presses and drags into axis values and button presses on the touch control manager.
 * Pointer events on a stick go through follow(), which scales the finger's place by the current
 * radius, and on to setRawValue(), which moves the knob and writes both axes. A button counts its
 * fingers and reports just the changes between pressed and released. Disabling either control lets
 * go of what it holds, so no input stays stuck.
 */
#include "input/touch/touch_controls.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "input/touch/mobile_controller_manager.h"

namespace gorvanth {
namespace {

void writeAxis(std::string_view element, float value) {
    if (const Ref<MobileControllerManager> touch = MobileControllerManager::Instance()) {
        touch->SimulateAxisValue(element, value);
    }
}

}  // namespace

// Stick

float TouchStick::currentRadius() const {
    // With a share of 0.4, a base 120 wide gives a radius of 48, and a resized base changes it at
    // the next call.
    if (radiusShare <= 0) {
        return radius;
    }
    const Ref<Node> middle = base ? base : node();
    const Ref<RectNode> rect = middle->get<RectNode>();
    return rect ? rect->width() * radiusShare : radius;
}

void TouchStick::setRawValue(Vec2 value) {
    // Longer values keep their direction: (3, 4) becomes (0.6, 0.8).
    value_ = value.length() > 1 ? value.normalized() : value;
    if (knob) {
        knob->setLocalPosition({value_ * currentRadius(), 0});
    }
    writeAxis(elementNameX, value_.x);
    writeAxis(elementNameY, value_.y);
}

void TouchStick::onPointerDown(const engine::PointerEvent& event) {
    // The first finger owns the stick until it lifts; a second one is ignored.
    if (!interactable || touching()) {
        return;
    }
    pointerId_ = event.pointerId;
    if (followsFinger && base) {
        // Saved before the base moves, since onPointerUp puts it back here.
        restingBase_ = base->localPosition();
        if (const Ref<RectNode> rect = base->parent() ? base->parent()->get<RectNode>() : Ref<RectNode>()) {
            base->setLocalPosition({rect->screenToLocal(event.position), base->localPosition().z});
        }
    }
    follow(event.position);
    onTouchBegin();
}

void TouchStick::onDrag(const engine::PointerEvent& event) {
    if (touching() && event.pointerId == pointerId_) {
        follow(event.position);
    }
}

void TouchStick::onPointerUp(const engine::PointerEvent& event) {
    if (event.pointerId != pointerId_) {
        return;
    }
    // Cleared first, so that onTouchEnd listeners already see touching() as false.
    pointerId_ = kNoPointer;
    if (followsFinger && base) {
        base->setLocalPosition(restingBase_);
    }
    setRawValue({});
    onTouchEnd();
}

void TouchStick::onDisable() {
    // The value can be nonzero without a finger, as setRawValue is public; then it is zeroed but
    // onTouchEnd stays silent.
    if (touching() || value_ != Vec2()) {
        const bool wasTouching = touching();
        pointerId_ = kNoPointer;
        setRawValue({});
        if (wasTouching) {
            onTouchEnd();
        }
    }
}

void TouchStick::onUpdate() {
    if (touching()) {
        follow(fingerAt_);
    } else {
        rest();
    }
}

/// A base that follows the finger waits where the layout put the stick, at the size it gave.
void TouchStick::rest() {
    if (!followsFinger || !base || !restAt) {
        return;
    }
    base->setPosition(restAt->node()->position());
    if (const Ref<RectNode> rect = base->get<RectNode>()) {
        rect->setSize(restAt->size());
    }
}

void TouchStick::follow(Vec2 screenPoint) {
    fingerAt_ = screenPoint;
    const Ref<Node> middle = base ? base : node();
    const Ref<RectNode> rect = middle->get<RectNode>();
    if (!rect) {
        return;
    }
    const Vec2 local = rect->screenToLocal(screenPoint);
    setRawValue(local / currentRadius());
}

// Button

void TouchButton::setRawValue(bool pressed) {
    // Repeated calls with the same state send nothing, so each press is matched by one release.
    if (pressed == pressed_) {
        return;
    }
    pressed_ = pressed;
    if (const Ref<MobileControllerManager> touch = MobileControllerManager::Instance(); touch && !elementName.empty()) {
        if (pressed) {
            touch->SimulateToPressButton(elementName);
        } else {
            touch->SimulateToReleaseButton(elementName);
        }
    }
    if (const Ref<Image> image = node()->get<Image>()) {
        image->color.a = pressed ? 1.0f : 0.75f;
    }
}

bool TouchButton::activeAndEnabled() const {
    return enabled() && node()->activeInHierarchy();
}

void TouchButton::onPointerDown(const engine::PointerEvent& /*event*/) {
    if (!interactable) {
        return;
    }
    ++fingers_;
    setRawValue(true);
}

void TouchButton::onPointerUp(const engine::PointerEvent& /*event*/) {
    // A lift may come without a counted press, after onDisable or a press while not interactable;
    // the count must not go below zero.
    if (fingers_ == 0) {
        return;
    }
    --fingers_;
    // With two fingers down, the first lift leaves 1 and the button stays pressed.
    if (fingers_ == 0) {
        setRawValue(false);
    }
}

void TouchButton::onDisable() {
    fingers_ = 0;
    setRawValue(false);
}

}  // namespace gorvanth
