// The keyboard on the menus. A pad has its own driver; a player on the keyboard steps with the arrow keys to the
// nearest control in that direction and presses the selected one with Return, as the window's controls are used
// everywhere else. On a value row Left and Right change the value instead, as a pad's do. The steps stay inside the
// panel of the selected control, or inside a question or notice that is up.
#include <algorithm>
#include <utility>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/selectable.h"
#include "menus/lobby/ignore_today_popup.h"
#include "menus/menu_gui.h"
#include "menus/menu_steps.h"
#include "menus/options/control_mapper.h"
#include "menus/screens/logo_menu.h"
#include "menus/widgets/yes_no_popup.h"
#include "menus/widgets/yes_no_popup_one_btn.h"

namespace gorvanth {
namespace {

bool shown(const Ref<Node>& node) {
    return node && node->activeInHierarchy();
}

/// A binding window, open with no row waiting for its key or button.
bool bindingWindowIdle(const Ref<Node>& mapper) {
    const Ref<ControlMapper> window = componentOf<ControlMapper>(mapper);
    return window && window->isOpen() && !window->waitingRow;
}

bool bindingWindowWaits(const Ref<Node>& canvas, const Ref<Node>& mapper) {
    return shown(canvas) && !bindingWindowIdle(mapper);
}

bool isBindingWindow(const MenuGUI& menu, const Ref<Node>& popup) {
    return popup && (popup == menu.controlMapperCanvas || popup == menu.controlMapper2Canvas);
}

bool keyboardDrives(const MenuGUI& menu) {
    if (gc->phoneVersion || (gc->playerAgent && gc->playerAgent->controllerType == "Gamepad")) {
        return false;
    }
    const bool black = menu.blackScreenCanvasGroup && menu.blackScreenCanvasGroup->blocksRaycasts;
    // The title's intro waits behind the first start's selects, which are answered before it plays.
    const bool firstSelects = shown(menu.firstGraphicsSelect) || shown(menu.firstControllerSelect);
    const bool logoPlaying = menu.logoMenu && !menu.logoMenu->finishedAnimation && !firstSelects;
    return !(black || logoPlaying || shown(menu.screenBlocker) || shown(menu.feedbackFormGo) ||
             bindingWindowWaits(menu.controlMapperCanvas, menu.controlMapper) ||
             bindingWindowWaits(menu.controlMapper2Canvas, menu.controlMapper2) || menu.controlMapperJustClosed ||
             menu.genericJustClosed || menu.accessingVirtualKeyboard || menu.changingKey);
}

/// The popup that holds the keys while it is up, if one is. A binding window is one while no row waits for its key
/// or button: a keyboard player steps about the pads' window too, to choose the player or press Done.
Ref<Node> openPopup(const MenuGUI& menu) {
    if (YesNoPopup::showing()) {
        return YesNoPopup::Instance->node();
    }
    if (IgnoreTodayPopup::showing()) {
        return IgnoreTodayPopup::Instance()->node();
    }
    if (shown(menu.yesNoScreen)) {
        return menu.yesNoScreen;
    }
    for (const Ref<Node>& window : {menu.controlMapperCanvas, menu.controlMapper2Canvas}) {
        if (shown(window)) {
            return window;
        }
    }
    return shown(menu.notification) ? menu.notification : Ref<Node>();
}

/// The panel of the menu that holds the node: steps do not leave it for a control that stands behind.
Ref<Node> panelOf(const MenuGUI& menu, Ref<Node> node) {
    while (node->parent() && node->parent() != menu.node()) {
        node = node->parent();
    }
    return node;
}

/// The usable control nearest to `from` in that direction, straight ahead counting for more than aside. The
/// candidates are those of `panel`; the menu's own buttons, which stand in no panel, see only each other.
Ref<Selectable> nearestInPanel(const MenuGUI& menu, Ref<Node> panel, const Ref<Selectable>& from, Vec2 direction) {
    const bool loose = panel == from->node();
    return nearestControlToward(loose ? menu.node() : panel, from, direction, [&](const Ref<Selectable>& candidate) {
        return candidate->navigation != engine::Navigation::None &&
               (!loose || candidate->node()->parent() == menu.node());
    });
}

/// A row stepped to below or above the view of its list scrolls into it.
void bringIntoView(const Ref<Selectable>& selectable) {
    const Ref<ScrollView> view = selectable->node()->getInParent<ScrollView>();
    const Ref<RectNode> rect = selectable->node()->get<RectNode>();
    if (view && rect) {
        view->reveal(rect);
    }
}

struct Step {
    engine::Key key;
    Vec2 direction;
};

constexpr Step kSteps[] = {
    {.key = engine::Key::UpArrow, .direction = {0, 1}},
    {.key = engine::Key::DownArrow, .direction = {0, -1}},
    {.key = engine::Key::LeftArrow, .direction = {-1, 0}},
    {.key = engine::Key::RightArrow, .direction = {1, 0}},
};

}  // namespace

/// The help line below a panel tells what the selected row does, as the pointer's row or a pad's step has it told.
void MenuGUI::showHelpOfSelection() {
    if (curSelected && prevSelected != curSelected && !shown(controlMapperCanvas) && !shown(controlMapper2Canvas)) {
        MousedOverInstructionText(curSelected->node()->name);
    }
    prevSelected = curSelected;
}

void MenuGUI::keyboardNavigation() {
    // A field takes Return, Escape and the arrows while it is typed in, and it may let the keyboard go before this
    // driver looks in the same frame.
    const bool typing = std::exchange(fieldHadKeyboard, Input::textEntry()) || Input::textEntry();
    // A one-button notice over the menu answers the keys itself.
    if (!gc || typing || !keyboardDrives(*this) || YesNoPopupOneBtn::holdsInput()) {
        return;
    }
    showHelpOfSelection();
    const Ref<Node> popup = openPopup(*this);
    if (popup && !(curSelected && curSelected->node()->isChildOf(popup))) {
        // The binding window opens over the page that was selected: an arrow starts at its first row.
        const bool arrow = std::ranges::any_of(kSteps, [](const Step& step) { return Input::keyDown(step.key); });
        if (isBindingWindow(*this, popup) && arrow) {
            if (const Ref<Selectable> first = firstUsableControl(popup)) {
                setCurrentSelect(first);
                engine::UiEvents::select(first->node());
            }
        }
        return;
    }
    if (!usableControl(curSelected)) {
        return;
    }
    // A typing field keeps its own Return.
    if (Input::buttonDown("Submit") && !curSelected.as<InputField>()) {
        engine::UiEvents::submit(curSelected->node());
        return;
    }
    for (const Step& step : kSteps) {
        if (!Input::keyDown(step.key)) {
            continue;
        }
        if (step.direction.x != 0 && changeSelectedValue(step.direction.x > 0)) {
            return;
        }
        // The credits' page has nothing to step to but its Done: up and down read on, as a pad's steps do.
        if (step.direction.y != 0 && curSelected->node()->name == "DoneButtonCreditsMenu") {
            scrollCreditsByLine(step.direction.y > 0);
            return;
        }
        const Ref<Node> panel = popup ? popup : panelOf(*this, curSelected->node());
        if (const Ref<Selectable> next = nearestInPanel(*this, panel, curSelected, step.direction)) {
            // The row lit under a resting pointer would no longer be the one that Return presses.
            engine::UiEvents::setMouseAside();
            setCurrentSelect(next);
            bringIntoView(next);
            showHelpOfSelection();
            // The binding window's rows are plain buttons, which show the selection of the event system.
            if (isBindingWindow(*this, popup)) {
                engine::UiEvents::select(next->node());
            }
        }
        return;
    }
}

}  // namespace gorvanth
