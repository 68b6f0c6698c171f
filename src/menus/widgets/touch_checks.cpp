/*
 * Folds the frame's touches into one flag that signals only when it flips, while the second class
 * passes on each press and release as it comes.
 */
#include "menus/widgets/touch_checks.h"

#include "engine/input/input.h"
#include "engine/ui/rect_node.h"

namespace gorvanth {

void TouchCheckLayer::setIsTouching(bool touching) {
    if (touching == _is_touching) {
        return;
    }
    // Stored before the signal goes out, so a listener that asks IsTouching sees the new state.
    _is_touching = touching;
    (touching ? _on_touch_down : _on_touch_up)();
}

void TouchCheckLayer::onCreate() {
    rectTr = node()->get<RectNode>();
}

void TouchCheckLayer::onUpdate() {
    bool inside = false;
    for (const Touch& touch : Input::touches()) {
        inside = inside || (rectTr && rectTr->containsScreenPoint(touch.position));
    }
    setIsTouching(inside);
}

void TouchChecker::onPointerDown(const PointerEvent& /*event*/) {
    onTouch();
}

void TouchChecker::onPointerUp(const PointerEvent& /*event*/) {
    onRelease();
}

}  // namespace gorvanth
