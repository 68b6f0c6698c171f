// The keys and the pads on the windows that stand over the editor: the question, the notification, the help and the
// choice of a new chunk's shape (the load list has its own steps, in level_editor_load_list_keys.cpp). Each comes up
// with a button selected (the question with its No, as the menus' questions offer it), the arrows or a pad's d-pad and
// stick step between its buttons, and Return or a pad's confirm presses the selected one. A pad's back does what Escape
// does; the help scrolls by the arrows.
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

}  // namespace

bool LevelEditor::readWindowKeys() {
    // The pause menu over the editor has the keys and the pads to itself.
    if (gc->menuGUI && gc->menuGUI->onMenu) {
        return false;
    }
    const Ref<Node> window = windowWithKeys(*this);
    const Vec2 step = stepAsked(windowPadPush);
    const Ref<Node> selected = engine::UiEvents::selected();
    if (!open(loadMenu)) {
        if (selected && loadMenu && selected->isChildOf(loadMenu)) {
            engine::UiEvents::select({});
        }
        loadKeysRow = -1;
    }
    if (!window) {
        // What a window selected goes with it.
        if (selected && keysWindow && selected->isChildOf(keysWindow)) {
            engine::UiEvents::select({});
        }
        keysWindow = {};
        return open(loadMenu) && readLoadListKeys(step);
    }
    // The press that raised a window, or that answered the one before it, does not also answer this one.
    if (window != keysWindow || !selected || !selected->isChildOf(window)) {
        keysWindow = window;
        if (const Ref<Selectable> first = firstChoice(*this, window)) {
            engine::UiEvents::select(first->node());
        }
        return false;
    }
    const bool back = anyPadWentDown(PadControl::B);
    if (back && window != initialSelection) {
        return true;
    }
    if (Input::buttonDown("Submit") || anyPadWentDown(PadControl::A)) {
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
