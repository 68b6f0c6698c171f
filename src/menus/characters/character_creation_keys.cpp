// The editor without the pointer. A player on the keys moves about it by the pad's own steps: the arrows walk a
// page's controls by the rings that a pad walks, left and right step a value, and up and down walk a list's rows,
// which scroll to keep the selection in view. Past the last control or row of a page the arrows go down to the
// buttons along the bottom, and back up from them. Return presses what is selected as a click does; the name and the
// description take the keys for typing. Tab and Shift+Tab step the tabs, as a pad's shoulders do.
#include <algorithm>

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/ui/widgets/slider.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "menus/characters/character_creation.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"
#include "menus/menu_gui.h"
#include "menus/menu_steps.h"

namespace gorvanth {

namespace {

constexpr std::string_view kPages[] = {"Appearance", "Attributes", "BasicDetails"};

bool onPage(std::string_view space) {
    return std::ranges::find(kPages, space) != std::end(kPages);
}

/// The way an arrow key that went down this frame points, y up; none when no arrow went down.
Vec2 arrowStep() {
    constexpr std::pair<engine::Key, Vec2> kArrows[] = {{engine::Key::UpArrow, {0, 1}},
                                                        {engine::Key::DownArrow, {0, -1}},
                                                        {engine::Key::LeftArrow, {-1, 0}},
                                                        {engine::Key::RightArrow, {1, 0}}};
    for (const auto& [key, direction] : kArrows) {
        if (engine::Input::keyDown(key)) {
            return direction;
        }
    }
    return {};
}

float heightOf(const Ref<Selectable>& control) {
    const Ref<RectNode> rect = control ? control->node()->get<RectNode>() : Ref<RectNode>();
    return rect ? rect->screenRect().center().y : 0;
}

/// A row whose value left and right step: it holds the value's text between its two arrows.
bool valueRow(const Ref<Selectable>& control) {
    return control && control->node()->find("Text2");
}

/// What the arrows step to on a page: not a value row's arrows and slider, which its row's left and right stand
/// for, nor the typing fields, which their part stands for, nor the large figure's frame.
bool stepTarget(const Ref<Selectable>& control) {
    const Ref<Node> parent = control->node()->parent();
    return !control.as<InputField>() && !control.as<Slider>() && !control->get<InvSlot>() &&
           !(parent && parent->get<Selectable>() && parent->find("Text2"));
}

/// The field that a part of the basic details holds.
Ref<InputField> fieldOf(const Ref<Selectable>& control) {
    return control && oneOf(control->node()->name, {"CharacterName", "CharacterDescription"})
               ? control->node()->getInChildren<InputField>()
               : Ref<InputField>();
}

}  // namespace

Ref<Node> CharacterCreation::keysBar() const {
    if (selectedSpace == "Load") {
        return loadMenu ? loadMenu->findDeep("LoadButtons") : Ref<Node>();
    }
    return saveCharacterButton ? saveCharacterButton->parent() : Ref<Node>();
}

void CharacterCreation::readKeys(MenuGUI& menu) {
    if (engine::Input::mouseDelta().length() > 0 || engine::Input::mouseDown(0)) {
        keysUsed = false;
    }
    if (cantPressButtons || refreshing || justOpened || engine::Input::textEntry()) {
        return;
    }
    const bool list = selectedSpace == "Load" || choiceList(selectedSpace).has_value();
    if (!list && !onPage(selectedSpace)) {
        return;
    }
    const Vec2 step = arrowStep();
    const bool submit = engine::Input::buttonDown("Submit");
    if (step.length() == 0 && !submit) {
        return;
    }
    keysUsed = true;
    engine::UiEvents::setMouseAside();
    if (ShareCodePannel && ShareCodePannel->activeInHierarchy()) {
        keysOnSharePanel(menu, step, submit);
        return;
    }
    const Ref<Node> bar = keysBar();
    const bool onBar =
        menu.curSelected && bar && menu.curSelected->node()->isChildOf(bar) && usableControl(menu.curSelected);
    const Ref<Selectable> before = menu.curSelected;
    if (onBar) {
        keysOnBar(menu, step, submit);
    } else if (list) {
        keysOnList(menu, step, submit);
    } else {
        keysOnPage(menu, step, submit);
    }
    if (menu.curSelected != before) {
        tellHelpOfPageControl(menu);
    }
}

/// A control of the page that the keys land on tells its help, as the pointer's hover and a pad's step do: the
/// attributes show theirs beside them. The buttons along the bottom have none there, so the help stays as it was.
void CharacterCreation::tellHelpOfPageControl(MenuGUI& menu) {
    const int index = static_cast<int>(std::ranges::find(kTabs, selectedSpace) - std::begin(kTabs));
    if (!onPage(selectedSpace) || !menu.curSelected || !menu.curSelected->node()->isChildOf(tabPanel(index))) {
        return;
    }
    menu.MousedOverInstructionText(menu.curSelected->node()->name);
}

void CharacterCreation::keysOnBar(MenuGUI& menu, Vec2 step, bool submit) {
    if (submit) {
        engine::UiEvents::submit(menu.curSelected->node());
        return;
    }
    if (step.y > 0) {
        // Back up to where the page or the list was left.
        menu.curSelected = {};
        keysBackFromBar(menu);
        return;
    }
    if (step.x != 0) {
        if (const Ref<Selectable> next = nearestControlToward(keysBar(), menu.curSelected, step)) {
            gc->audioHandler->PlayMust(gc->playerAgent, "MenuMove");
            menu.curSelected = next;
        }
    }
}

void CharacterCreation::keysBackFromBar(MenuGUI& menu) {
    gc->audioHandler->PlayMust(gc->playerAgent, "MenuMove");
    if (selectedSpace == "Load" || choiceList(selectedSpace)) {
        selectListRow(listRowInView());
        return;
    }
    menu.curSelected = firstOfPage();
}

/// The share code's panel stands over the page: the keys step between its field and its buttons, and Return types
/// into the field or presses the button.
void CharacterCreation::keysOnSharePanel(MenuGUI& menu, Vec2 step, bool submit) {
    const Ref<Selectable> from = menu.curSelected;
    if (!usableControl(from) || !from->node()->isChildOf(ShareCodePannel)) {
        const Ref<Node> close = ShareCodePannel->findDeep("CloseShareCodeButton");
        menu.curSelected = close ? close->get<Selectable>() : firstUsableControl(ShareCodePannel);
        return;
    }
    if (submit) {
        if (const Ref<InputField> field = from.as<InputField>()) {
            field->focus();
        } else {
            engine::UiEvents::submit(from->node());
        }
        return;
    }
    if (const Ref<Selectable> next = nearestControlToward(ShareCodePannel, from, step)) {
        gc->audioHandler->PlayMust(gc->playerAgent, "MenuMove");
        menu.curSelected = next;
    }
}

/// The first control of the page that the arrows reach: where the page was left, or its first.
Ref<Selectable> CharacterCreation::firstOfPage() {
    const int index = static_cast<int>(std::ranges::find(kTabs, selectedSpace) - std::begin(kTabs));
    const Ref<Node> panel = tabPanel(index);
    const Ref<Selectable> remembered = *rememberedSelection(index);
    if (usableControl(remembered) && remembered->node()->isChildOf(panel)) {
        return remembered;
    }
    const Ref<Node> first = selectedSpace == "Appearance"   ? bodyTypeButton
                            : selectedSpace == "Attributes" ? enduranceButton
                                                            : characterName;
    return first ? first->get<Selectable>() : Ref<Selectable>();
}

void CharacterCreation::keysOnPage(MenuGUI& menu, Vec2 step, bool submit) {
    const int index = static_cast<int>(std::ranges::find(kTabs, selectedSpace) - std::begin(kTabs));
    const Ref<Node> panel = tabPanel(index);
    const Ref<Selectable> from = menu.curSelected;
    if (!usableControl(from) || !from->node()->isChildOf(panel)) {
        // The first key lands on the page, where it was left or on its first control.
        menu.curSelected = firstOfPage();
        return;
    }
    if (submit) {
        if (const Ref<InputField> field = fieldOf(from)) {
            field->focus();
        } else {
            engine::UiEvents::submit(from->node());
        }
        return;
    }
    if (step.x != 0 && valueRow(from)) {
        // The pad's sideways step changes the row's value.
        step.x > 0 ? menu.SelectRight() : menu.SelectLeft();
        return;
    }
    Ref<Selectable> next;
    if (step.y != 0) {
        step.y > 0 ? menu.SelectUp() : menu.SelectDown();
        next = menu.curSelected;
        // A pad's ring goes round from its end; the keys go on below it instead.
        const bool wrapped = step.y < 0 ? heightOf(next) > heightOf(from) : heightOf(next) < heightOf(from);
        if (next == from || wrapped) {
            next = {};
        }
        menu.curSelected = from;
    }
    if (!next) {
        next = nearestControlToward(panel, from, step, stepTarget);
        if (next) {
            gc->audioHandler->PlayMust(gc->playerAgent, "MenuMove");
        }
    }
    if (!next && step.y < 0) {
        next = firstUsableControl(keysBar());
    }
    if (next) {
        menu.curSelected = next;
        if (next->node()->isChildOf(panel)) {
            *rememberedSelection(index) = next;
        }
    }
}

/// The row of the list in front to start from: the one last chosen while it is in view, or the first in view.
int CharacterCreation::listRowInView() {
    const std::optional<ChoiceList> list = choiceList(selectedSpace);
    const Ref<RecyclingList> rows = rowsInFront();
    if (!rows) {
        return -1;
    }
    const int wanted = list ? *list->rememberedRow : agent->mainGUI->curSelectedChild;
    const engine::NearestCell nearest = rows->nearestVisibleCell(wanted);
    return nearest.cell ? nearest.row : rows->firstVisibleRow();
}

/// The rows of the list in front: a choice list's or the load list's.
Ref<RecyclingList> CharacterCreation::rowsInFront() {
    const std::optional<ChoiceList> list = choiceList(selectedSpace);
    const Ref<ScrollerController> controller = list ? list->controller : scrollerControllerLoad;
    return controller ? controller->myScroller : Ref<RecyclingList>();
}

void CharacterCreation::selectListRow(int row) {
    const std::optional<ChoiceList> list = choiceList(selectedSpace);
    const Ref<RecyclingList> rows = rowsInFront();
    if (!rows || row < 0 || !agent->mainGUI) {
        return;
    }
    const Ref<ListCell> cell = rows->nearestVisibleCell(row).cell;
    if (!cell) {
        return;
    }
    MainGUI& gui = *agent->mainGUI;
    gui.curSelectedChild = row;
    if (list) {
        *list->rememberedRow = row;
    }
    gui.curSelected = cell->node()->getInChildren<Selectable>();
    gui.CharacterCreationCurSelected();
    if (const Ref<ButtonHelper> helper = cell.as<ButtonHelper>()) {
        helper->EnteredSlot();
    }
}

void CharacterCreation::keysOnList(MenuGUI& menu, Vec2 step, bool submit) {
    MainGUI& gui = *agent->mainGUI;
    const Ref<ButtonHelper> row =
        gui.curSelected ? gui.curSelected->node()->getInParent<ButtonHelper>() : Ref<ButtonHelper>();
    if (!row || !row->node()->activeInHierarchy()) {
        // The first key lands on a row in view.
        menu.curSelected = {};
        selectListRow(listRowInView());
        return;
    }
    if (submit) {
        row->PressedCharacterCreationButton();
        return;
    }
    if (step.y == 0) {
        return;
    }
    const int before = gui.curSelectedChild;
    const std::optional<ChoiceList> list = choiceList(selectedSpace);
    const int from = list ? *list->rememberedRow : before;
    const Ref<Selectable> next = gui.findSelectable(step.y > 0 ? "N" : "S");
    const int now = list ? *list->rememberedRow : gui.curSelectedChild;
    if (now == from && step.y < 0) {
        // Past the last row, down to the buttons along the bottom; the row stays chosen for the way back.
        if (const Ref<Selectable> first = firstUsableControl(keysBar())) {
            gc->audioHandler->PlayMust(gc->playerAgent, "MenuMove");
            gui.curSelected = {};
            menu.curSelected = first;
        }
        return;
    }
    if (next && now != from) {
        gc->audioHandler->PlayMust(gc->playerAgent, "MenuMove");
        start(SelectRowByKeys(now), "SelectRowByKeys");
    }
}

Routine CharacterCreation::SelectRowByKeys(int row) {
    centreRow(scrolledList(), row);
    refreshing = true;
    co_await nextFrame();
    refreshing = false;
    selectListRow(row);
}

}  // namespace gorvanth
