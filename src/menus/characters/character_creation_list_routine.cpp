// The editor's routine of every frame while it is open: the owner's keys and pad buttons, page jumps, the wheel, the
// phone's row tracking, and the menu's clock.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/ui/widgets/slider.h"
#include "hud/main_gui.h"
#include "input/player_control.h"
#include "menus/characters/character_creation.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"

namespace gorvanth {

namespace {

constexpr int kPageRows = 10;
constexpr float kWheelRows = 2;

}  // namespace

/// Scroll values put the top of a list at 1; the list view puts it at 0.
float CharacterCreation::listPosition(float barValue) {
    return 1 - barValue;
}

/// The list in front: one of the four choice lists, or the load list.
std::optional<CharacterCreation::ScrolledList> CharacterCreation::scrolledList() {
    return scrolledListOf(selectedSpace);
}

std::optional<CharacterCreation::ScrolledList> CharacterCreation::scrolledListOf(std::string_view kind) {
    if (kind == "Load") {
        return ScrolledList{scrollBarLoad, scrollerControllerLoad, numButtonsLoad, false, {}};
    }
    if (const std::optional<ChoiceList> list = choiceList(kind)) {
        return ScrolledList{list->bar, list->controller, *list->count, list->extraRow, list};
    }
    return std::nullopt;
}

/// The bar moves its list view with it.
void CharacterCreation::setBar(Ref<ScrollBar> bar, float value) {
    if (bar) {
        bar->setValue(value);
    }
}

Routine CharacterCreation::ScrollingMenuCoroutine() {
    while (gc->mainGUI->openedCharacterCreation) {
        if (agent && canPressButtons) {
            readOwnerInput();
        }
        timeOnMenu += Time::deltaTime();
        if (twitchCountdownOn && agent == gc->playerAgent) {
            twitchCountdown += Time::deltaTime();
        }
        co_await nextFrame();
    }
}

void CharacterCreation::readOwnerInput() {
    PlayerControl& control = *gc->playerControl;
    if (agent != gc->playerAgent) {
        if (!gc->localCoop()) {
            return;
        }
        if (control.pressButtonDown("UICancel", agent)) {
            goBack();
        }
        readPadInput();
        return;
    }
    const bool typing = Input::textEntry();
    if (agent->controllerType == "Keyboard") {
        scrollByWheel();
    }
    if (selectedSpace == "BasicDetails" && Input::keyDown(Key::Tab)) {
        switchTypingField();
    }
    if (control.pressButtonDown("UICancel", agent)) {
        goBack();
    }
    if (agent->controllerType == "Gamepad") {
        readPadInput();
    } else if (agent->controllerType == "Keyboard" && !typing && !gc->phoneVersion) {
        readKeyboardActions();
    }
    if (gc->phoneVersion) {
        trackRowOnPhone();
    }
}

/// Page keys on a list; otherwise the shoulder steps of the tabs; then the buttons of the editor's own actions.
void CharacterCreation::readPadInput() {
    if (agent->controllerType != "Gamepad") {
        return;
    }
    PlayerControl& control = *gc->playerControl;
    const bool onList = oneOf(selectedSpace, {"Load", "Traits", "Items", "Abilities", "BigQuest"});
    bool paged = false;
    if (onList && control.pressButtonDown("UIPageDown", agent)) {
        start(PageJump(kPageRows), "PageJump");
        paged = true;
    } else if (onList && control.pressButtonDown("UIPageUp", agent)) {
        start(PageJump(-kPageRows), "PageJump");
        paged = true;
    }
    const bool loadOpen = selectedSpace == "Load";
    if (!paged && !loadOpen) {
        if (control.pressButtonDown("UIRightMenu", agent)) {
            IncreaseMenuSelector();
        } else if (control.pressButtonDown("UILeftMenu", agent)) {
            DecreaseMenuSelector();
        }
    }
    if (!loadOpen) {
        if (control.pressButtonDown("MenuJJ", agent)) {
            PressedSave();
        } else if (control.pressButtonDown("StatsJ", agent)) {
            PressedLoad();
        }
    }
    if (isTab(selectedSpace) && control.pressButtonDown("UIExtra", agent)) {
        PressedClearCharacter();
    }
    if (control.pressButtonDown("UIExtra2", agent)) {
        if (loadOpen) {
            ToggleDeleteMode();
        } else if (choiceList(selectedSpace)) {
            PressedSortBy();
        }
    }
}

/// The pad's buttons of the editor's own actions where the keys have them (page keys, Backspace or Q for clearing,
/// Delete for sorting or the load list's delete mode), and Tab and Shift+Tab for the tabs beside, through which a
/// pad's shoulders step. None of them acts while a field takes the keys.
void CharacterCreation::readKeyboardActions() {
    PlayerControl& control = *gc->playerControl;
    const bool onList = oneOf(selectedSpace, {"Load", "Traits", "Items", "Abilities", "BigQuest"});
    if (onList && control.pressButtonDown("UIPageDown", agent)) {
        start(PageJump(kPageRows), "PageJump");
    } else if (onList && control.pressButtonDown("UIPageUp", agent)) {
        start(PageJump(-kPageRows), "PageJump");
    }
    if (isTab(selectedSpace) && Input::keyDown(Key::Tab)) {
        // The keyboard's player takes the tab beside, as a click on it would, in the order of the pad's ring.
        const bool back = Input::keyHeld(Key::LeftShift) || Input::keyHeld(Key::RightShift);
        SelectMenuSelector(tabBeside(back ? -1 : 1));
    }
    if (isTab(selectedSpace) && control.pressButtonDown("UIExtra", agent)) {
        PressedClearCharacter();
    }
    if (control.pressButtonDown("UIExtra2", agent)) {
        if (selectedSpace == "Load") {
            ToggleDeleteMode();
        } else if (choiceList(selectedSpace)) {
            PressedSortBy();
        }
    }
}

/// Back closes the share code's panel while it stands over the editor, rather than raising the question of leaving
/// under it; otherwise it leaves the editor by the way the open prompts and panels route it.
void CharacterCreation::goBack() {
    if (ShareCodePannel && ShareCodePannel->activeInHierarchy() && !cantPressButtons) {
        ShareCodePannel_OnClick();
        start(CantPressButtons(), "CantPressButtons");
        return;
    }
    gc->mainGUI->HideCharacterCreation();
}

bool CharacterCreation::isTab(std::string_view space) {
    return std::ranges::find(kTabs, space) != std::end(kTabs);
}

void CharacterCreation::switchTypingField() {
    if (characterNameField && characterNameField->isFocused()) {
        if (descriptionField) {
            descriptionField->focus();
        }
    } else if (descriptionField && descriptionField->isFocused()) {
        if (characterNameField) {
            characterNameField->focus();
        }
    }
}

/// Ten rows on or back, as far as the last row, which for traits and items is the row past their entries.
Routine CharacterCreation::PageJump(int rows) {
    std::optional<ScrolledList> list = scrolledList();
    if (!list || !list->controller) {
        co_return;
    }
    const int count = static_cast<int>(list->count);
    const int last = list->extraRow ? count : count - 1;
    const int target = clamp(curSelectedButtonNum + rows, 0, std::max(last, 0));
    refreshing = true;
    const float span = list->count - numButtonsOnScreen + 1;
    const float value = span == 0 ? 1 : clamp(1 - (target - (numButtonsOnScreen * 0.5f - 1)) / span, 0.0f, 1.0f);
    setBar(list->bar, value);
    co_await nextFrame();
    list = scrolledList();
    if (!list || !list->controller || !agent || !agent->mainGUI) {
        refreshing = false;
        co_return;
    }
    const Ref<ListCell> cell = list->controller->myScroller->cellAt(target);
    agent->mainGUI->curSelected = cell ? cell->node()->getInChildren<Selectable>() : Ref<Selectable>();
    refreshing = false;
    if (list->choice) {
        *list->choice->remembered = agent->mainGUI->curSelected;
        *list->choice->rememberedRow = target;
    }
    agent->mainGUI->curSelectedChild = target;
    if (const Ref<ButtonHelper> row = cell ? cell.as<ButtonHelper>() : Ref<ButtonHelper>()) {
        curSelectedButton = row;
        curSelectedButtonNum = target;
    }
}

void CharacterCreation::scrollByWheel() {
    const std::optional<ScrolledList> list = scrolledList();
    const float wheel = Input::mouseWheel();
    if (!list || !list->bar || wheel == 0) {
        return;
    }
    const float rows = list->count + (list->extraRow ? 2.0f : 1.0f) - numButtonsOnScreen;
    if (rows <= 0) {
        return;
    }
    const float step = kWheelRows / rows;
    setBar(list->bar, clamp(list->bar->value() + (wheel < 0 ? -step : step), 0.0f, 1.0f));
}

/// While a finger scrolls a list, the selection stays on a row in view.
void CharacterCreation::trackRowOnPhone() {
    const std::optional<ChoiceList> list = choiceList(selectedSpace);
    if (!list || !list->controller || !list->controller->myScroller) {
        return;
    }
    const engine::NearestCell nearest = list->controller->myScroller->nearestVisibleCell(*list->rememberedRow);
    if (!nearest.cell || !nearest.moved) {
        return;
    }
    *list->rememberedRow = nearest.row;
    if (const Ref<ButtonHelper> row = nearest.cell.as<ButtonHelper>()) {
        row->EnteredSlot();
    }
    if (agent && agent->mainGUI) {
        *list->remembered = agent->mainGUI->curSelected;
        agent->mainGUI->curSelectedChild = nearest.row;
    }
}

}  // namespace gorvanth
