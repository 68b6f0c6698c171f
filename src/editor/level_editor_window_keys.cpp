// The keys and the pads on the windows that stand over the editor: the question, the notification, the help and the
// choice of a new chunk's shape. Each comes up with a button selected (the question with its No, as the menus'
// questions offer it), the arrows or a pad's d-pad and stick step between its buttons, and Return or a pad's confirm
// presses the selected one. A pad's back does what Escape does; the help scrolls by the arrows.
#include <algorithm>

#include "core/game_controller.h"
#include "editor/level_editor.h"
#include "engine/input/input.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/ui/widgets/slider.h"
#include "menus/menu_gui.h"
#include "menus/menu_steps.h"

namespace gorvanth {
namespace {

using engine::Input;
using engine::Key;
using engine::PadControl;

/// How far one press of an arrow scrolls the help, as one turn of the wheel does.
constexpr float kHelpStep = 0.2F;
/// How far a pad's stick is pushed before it counts as a step.
constexpr float kStickStep = 0.5F;

bool open(const Ref<Node>& node) {
    return node && node->activeInHierarchy();
}

/// The window that takes the keys: the one that Escape would answer first, then the shape window.
Ref<Node> windowWithKeys(const LevelEditor& editor) {
    for (const Ref<Node>& window :
         {editor.notification, editor.yesNoSelection, editor.helpScreen, editor.initialSelection}) {
        if (open(window)) {
            return window;
        }
    }
    return {};
}

/// The button that a window comes up with.
Ref<Selectable> firstChoice(const LevelEditor& editor, const Ref<Node>& window) {
    const char* name = window == editor.notification     ? "OKButton"
                       : window == editor.yesNoSelection ? "NoButton"
                       : window == editor.helpScreen     ? "CloseButton"
                                                         : nullptr;
    const Ref<Node> button = name ? window->findDeep(name) : Ref<Node>();
    const Ref<Selectable> named = button ? button->get<Selectable>() : Ref<Selectable>();
    return usableControl(named) ? named : firstUsableControl(window);
}

bool anyPad(PadControl control) {
    return std::ranges::any_of(Input::pads(), [control](const auto& pad) { return pad->wentDown(control); });
}

/// The way the pads point this frame: a d-pad's or a stick's push, the strongest of all pads. Y is up.
Vec2 padPush() {
    Vec2 push;
    for (const auto& pad : Input::pads()) {
        const Vec2 stick{pad->value(PadControl::LeftStickX), -pad->value(PadControl::LeftStickY)};
        const Vec2 dpad{pad->value(PadControl::DPadRight) - pad->value(PadControl::DPadLeft),
                        pad->value(PadControl::DPadUp) - pad->value(PadControl::DPadDown)};
        for (const Vec2 each : {stick, dpad}) {
            if (each.length() > push.length()) {
                push = each;
            }
        }
    }
    if (push.length() <= kStickStep) {
        return {};
    }
    // A push across a diagonal steps sideways.
    return std::abs(push.x) >= std::abs(push.y) ? Vec2{push.x > 0 ? 1.0F : -1.0F, 0}
                                                : Vec2{0, push.y > 0 ? 1.0F : -1.0F};
}

/// The direction of an arrow key that went down this frame, or of a pad's new push.
Vec2 stepAsked(Vec2 pad, Vec2 padBefore) {
    static constexpr std::pair<Key, Vec2> kArrows[] = {
        {Key::UpArrow, {0, 1}}, {Key::DownArrow, {0, -1}}, {Key::LeftArrow, {-1, 0}}, {Key::RightArrow, {1, 0}}};
    for (const auto& [key, direction] : kArrows) {
        if (Input::keyDown(key)) {
            return direction;
        }
    }
    return pad.x != padBefore.x || pad.y != padBefore.y ? pad : Vec2{};
}

}  // namespace

bool LevelEditor::readWindowKeys() {
    // The pause menu over the editor has the keys and the pads to itself.
    if (gc->menuGUI && gc->menuGUI->onMenu) {
        return false;
    }
    const Ref<Node> window = windowWithKeys(*this);
    const Vec2 pad = padPush();
    const Vec2 step = stepAsked(pad, windowPadPush);
    windowPadPush = pad;
    const Ref<Node> selected = engine::UiEvents::selected();
    if (!window) {
        // What a window selected goes with it.
        if (selected && keysWindow && selected->isChildOf(keysWindow)) {
            engine::UiEvents::select({});
        }
        keysWindow = {};
        return false;
    }
    // The press that raised a window, or that answered the one before it, does not also answer this one.
    if (window != keysWindow || !selected || !selected->isChildOf(window)) {
        keysWindow = window;
        if (const Ref<Selectable> first = firstChoice(*this, window)) {
            engine::UiEvents::select(first->node());
        }
        return false;
    }
    const bool back = anyPad(PadControl::B);
    if (back && window != initialSelection) {
        return true;
    }
    if (Input::buttonDown("Submit") || anyPad(PadControl::A)) {
        engine::UiEvents::submit(selected);
        return false;
    }
    if (step.x == 0 && step.y == 0) {
        return false;
    }
    if (window == helpScreen) {
        if (step.y != 0 && scrollBarHelp) {
            scrollBarHelp->setValue(std::clamp(scrollBarHelp->value() + step.y * kHelpStep, 0.0F, 1.0F));
        }
        return false;
    }
    const Ref<Selectable> from = selected->get<Selectable>();
    if (const Ref<Selectable> next = from ? nearestControlToward(window, from, step) : Ref<Selectable>()) {
        engine::UiEvents::setMouseAside();
        engine::UiEvents::select(next->node());
    }
    return false;
}

}  // namespace gorvanth
