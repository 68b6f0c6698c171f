/*
 * Turns arrow keys and pad pushes into single steps and finds the control that a step lands on.
 * stepAsked reduces the input to one unit direction, the form nearestControlToward takes, with y
 * up in both. The only state kept between frames is the caller's padHeld, so the same variable
 * must come back each frame.
 */
#include "menus/menu_steps.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/input.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/selectable.h"

namespace gorvanth {
namespace {

Vec2 middleOf(const Ref<Selectable>& control) {
    const Ref<RectNode> rect = control->node()->get<RectNode>();
    return rect ? rect->screenRect().center() : Vec2{};
}

/// How far a pad's stick is pushed before it counts as a step.
constexpr float kStickStep = 0.5F;

/// The way the pads point this frame, the strongest push of all pads' d-pads and left sticks, as one of the four
/// directions; none below a step. A push across a diagonal steps sideways.
Vec2 padPush() {
    using engine::PadControl;
    Vec2 push;
    for (const auto& pad : engine::Input::pads()) {
        // The stick's y is turned over so that up is positive, as for the d-pad.
        const Vec2 stick{pad->value(PadControl::LeftStickX), -pad->value(PadControl::LeftStickY)};
        const Vec2 dpad{pad->value(PadControl::DPadRight) - pad->value(PadControl::DPadLeft),
                        pad->value(PadControl::DPadUp) - pad->value(PadControl::DPadDown)};
        for (const Vec2 each : {stick, dpad}) {
            if (each.length() > push.length()) {
                push = each;
            }
        }
    }
    // The whole length is tested, not each axis: {0.4, 0.4} is about 0.57 long and becomes a step
    // right, {1, 0}.
    if (push.length() <= kStickStep) {
        return {};
    }
    return std::abs(push.x) >= std::abs(push.y) ? Vec2{push.x > 0 ? 1.0F : -1.0F, 0}
                                                : Vec2{0, push.y > 0 ? 1.0F : -1.0F};
}

}  // namespace

bool usableControl(const Ref<Selectable>& control) {
    return control && control->isActiveAndEnabled() && control->isInteractable();
}

Ref<Selectable> firstUsableControl(const Ref<Node>& scope) {
    for (const Ref<Selectable> candidate : scope->getAllInChildren<Selectable>()) {
        if (usableControl(candidate)) {
            return candidate;
        }
    }
    return {};
}

Ref<Selectable> nearestControlToward(const Ref<Node>& scope, const Ref<Selectable>& from, Vec2 direction,
                                     const std::function<bool(const Ref<Selectable>&)>& counts) {
    const Vec2 origin = middleOf(from);
    Ref<Selectable> best;
    float bestScore = 0;
    for (const Ref<Selectable> candidate : scope->getAllInChildren<Selectable>()) {
        if (candidate == from || !usableControl(candidate) || (counts && !counts(candidate))) {
            continue;
        }
        const Vec2 offset = middleOf(candidate) - origin;
        const float ahead = offset.x * direction.x + offset.y * direction.y;
        // A control with the same middle as `from` drops out here too, which keeps the division
        // below from being 0 by 0.
        if (ahead <= 0) {
            continue;
        }
        // Closer in line and closer straight ahead wins; the score falls with distance.
        const float score = ahead / (offset.x * offset.x + offset.y * offset.y);
        // Going right, offsets {100, 0} and {50, 50} both score 0.01 (100 / 10000 and 50 / 5000);
        // on such a tie the earlier candidate stays.
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

bool anyPadWentDown(engine::PadControl control) {
    return std::ranges::any_of(engine::Input::pads(), [control](const auto& pad) { return pad->wentDown(control); });
}

Vec2 stepAsked(Vec2& padHeld) {
    static constexpr std::pair<engine::Key, Vec2> kArrows[] = {{engine::Key::UpArrow, {0, 1}},
                                                               {engine::Key::DownArrow, {0, -1}},
                                                               {engine::Key::LeftArrow, {-1, 0}},
                                                               {engine::Key::RightArrow, {1, 0}}};
    const Vec2 pad = padPush();
    const bool newPush = pad.x != padHeld.x || pad.y != padHeld.y;
    // Stored before the arrows are read, so that a push in the same frame as an arrow key is used
    // up and does not step a frame later.
    padHeld = pad;
    for (const auto& [key, direction] : kArrows) {
        if (engine::Input::keyDown(key)) {
            return direction;
        }
    }
    // Letting go is a change too, but pad is then zero and gives no step; swinging from right to
    // up steps again without a release.
    return newPush ? pad : Vec2{};
}

}  // namespace gorvanth
