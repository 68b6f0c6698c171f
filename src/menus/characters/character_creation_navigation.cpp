// Moving about the editor: the ring of tabs, the pad's selection in each, the one-frame guards, re-sorting the lists,
// and closing.
#include <algorithm>

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/ui/widgets/selectable.h"
#include "hud/main_gui.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/character_select.h"
#include "menus/lists/button_data.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"
#include "menus/menu_gui.h"
#include "menus/widgets/menu_button_helper.h"
#include "progression/unlocks.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

constexpr float kPadCursorMargin = 4;

/// The ring that the shoulder buttons step through.
constexpr std::string_view kRing[] = {"BasicDetails", "Appearance", "Attributes", "Abilities",
                                      "Traits",       "Items",      "BigQuest"};
constexpr std::string_view kTitleKeys[] = {
    "Appearance", "Attributes", "StartingSpecialAbility", "TraitUnlocks", "ItemUnlocks", "BigQuest", "BasicDetails"};
/// The spaces in which the menu's own pad navigation moves among the controls.
constexpr std::string_view kFixedSpaces[] = {"Appearance",   "Attributes",           "BasicDetails",
                                             "CancelPrompt", "DeletePrompt",         "SavePrompt",
                                             "Notification", "ClearCharacterPrompt", "WorkshopSubmitPrompt"};

/// The editor's questions of two answers.
constexpr std::string_view kQuestionSpaces[] = {"CancelPrompt", "DeletePrompt", "SavePrompt", "ClearCharacterPrompt",
                                                "WorkshopSubmitPrompt"};

template <std::size_t N>
int indexIn(const std::string_view (&names)[N], std::string_view name) {
    const auto found = std::ranges::find(names, name);
    return found == std::end(names) ? -1 : static_cast<int>(found - std::begin(names));
}

void show(Ref<Node> node, bool shown) {
    if (node) {
        node->setActive(shown);
    }
}

void playMenuMove() {
    gc->audioHandler->PlayMust(gc->playerAgent, "MenuMove");
}

bool isKeyboard(const Ref<Agent>& agent) {
    return !agent || agent->controllerType == "Keyboard";
}

}  // namespace

Ref<Node> CharacterCreation::tabPanel(int index) {
    const Ref<Node> panels[] = {appearance, attributesMenu, abilitiesMenu, traitsMenu,
                                itemsMenu,  bigQuestsMenu,  basicDetails};
    return panels[index];
}

Ref<Selectable>* CharacterCreation::rememberedSelection(int index) {
    Ref<Selectable>* fields[] = {&curSelectedAppearance,  &curSelectedAttributes, &curSelectedAbilities,
                                 &curSelectedTraits,      &curSelectedItems,      &curSelectedBigQuests,
                                 &curSelectedBasicDetails};
    return fields[index];
}

void CharacterCreation::markTab(int index) {
    for (int i = 0; i < SelectMenuSelectorButtons.size(); i++) {
        show(SelectMenuSelectorButtons[i], i == index);
    }
}

void CharacterCreation::IncreaseMenuSelector() {
    stepTabs(1);
}

void CharacterCreation::DecreaseMenuSelector() {
    stepTabs(-1);
}

void CharacterCreation::stepTabs(int step) {
    playMenuMove();
    const int at = indexIn(kRing, selectedSpace);
    if (at >= 0) {
        const int count = static_cast<int>(std::size(kRing));
        const std::string_view next = kRing[(at + step + count) % count];
        show(tabPanel(static_cast<int>(indexIn(kTabs, selectedSpace))), false);
        showTab(next);
        markTab(indexIn(kTabs, next));
    }
    setSortButtonsFor(selectedSpace, true);
    show(clearCharacterButton, true);
    SetInstructionText();
    announceSelection(true);
}

/// The tab next to the current one in the ring, by its index among the tab bar's buttons.
int CharacterCreation::tabBeside(int step) const {
    const int count = static_cast<int>(std::size(kRing));
    const int at = std::max(indexIn(kRing, selectedSpace), 0);
    return indexIn(kTabs, kRing[(at + step + count) % count]);
}

void CharacterCreation::SelectMenuSelector(int index) {
    markTab(index);
    playMenuMove();
    for (int i = 0; i < 7; i++) {
        show(tabPanel(i), false);
    }
    showTab(kTabs[index]);
    // Choosing the big quests directly shows no sort button, where stepping into them does.
    setSortButtonsFor(selectedSpace, selectedSpace != "BigQuest");
    show(clearCharacterButton, true);
    SetInstructionText();
    announceSelection(false);
}

/// Makes the tab current with its title and panel, and puts the pad's selection where the tab left it.
void CharacterCreation::showTab(std::string_view space) {
    const int index = indexIn(kTabs, space);
    selectedSpace = std::string(space);
    if (menuSelectorText) {
        menuSelectorText->text = gc->nameDB->GetName(std::string(kTitleKeys[index]), "Interface");
    }
    show(tabPanel(index), true);
    if (const std::optional<ChoiceList> list = choiceList(space)) {
        if (list->controller && list->controller->myScroller) {
            list->controller->myScroller->refreshVisibleCells();
        }
        if (!isKeyboard(agent) && agent->mainGUI) {
            agent->mainGUI->curSelected = *list->remembered;
        }
    } else if (!isKeyboard(agent) && gc->mainGUI->menuGUI) {
        gc->mainGUI->menuGUI->curSelected = *rememberedSelection(index);
    }
}

void CharacterCreation::setSortButtonsFor(std::string_view space, bool sortButtonToo) {
    const bool list = oneOf(space, {"Abilities", "Traits", "Items", "BigQuest"});
    show(sortByButton, list && sortButtonToo);
    show(sortByText ? sortByText->node() : Ref<Node>(), list && sortButtonToo);
    show(phoneAcceptButton, list);
}

/// The first player's selection shows its details, when it is a list row.
void CharacterCreation::announceSelection(bool logFailure) {
    const Ref<MainGUI> gui = gc->mainGUI;
    const Ref<ButtonHelper> row =
        gui && gui->curSelected ? gui->curSelected->node()->get<ButtonHelper>() : Ref<ButtonHelper>();
    if (row) {
        row->EnteredSlot();
    } else if (logFailure) {
        logError("Error announcing the character creation selection: it is not a list row");
    }
}

void CharacterCreation::AcceptSelect() {
    if (curSelectedButton) {
        PushedButton(curSelectedButton, false);
    }
}

void CharacterCreation::DelectSelect() {
    if (curSelectedButton) {
        PushedButton(curSelectedButton, true);
    }
}

void CharacterCreation::PressedSortBy() {
    playMenuMove();
    sortByName = !sortByName;
    if (agent && agent->controllerType == "Gamepad" && agent->mainGUI) {
        agent->mainGUI->curSelectedChild = 0;
        if (const std::optional<ChoiceList> list = choiceList(selectedSpace)) {
            *list->rememberedRow = 0;
        }
    }
    justPressedSortBy = true;
    OpenCharacterCreation(true);
    curSelectedButton = {};
}

void CharacterCreation::onUpdate() {
    const Ref<Canvas> canvas = node()->get<Canvas>();
    const Ref<MenuGUI> menu = gc->mainGUI ? gc->mainGUI->menuGUI : Ref<MenuGUI>();
    const bool open = canvas && canvas->enabled() && menu && !selectedSpace.empty();
    if (open && isKeyboard(agent) && agent && !gc->phoneVersion) {
        readKeys(*menu);
    }
    if (!open || indexIn(kFixedSpaces, selectedSpace) < 0) {
        // In the lists the keys' selection is a row, lit by the row itself, or one of the buttons below them.
        const auto keysOn = [&](const Ref<Node>& place) {
            return open && keysUsed && menu->curSelected && place && menu->curSelected->node()->isChildOf(place);
        };
        const bool shown = keysOn(keysBar()) || keysOn(ShareCodePannel);
        showPadCursor(shown ? menu->curSelected : Ref<Selectable>());
        return;
    }
    if (!menu->titleScreen) {
        menu->GamepadNavigation();
    }
    // The editor's notice has only its OK, which Return presses for a player on the keys as a pad's confirm does; the
    // Return that raised it falls in the frame in which no button takes a press.
    const bool noticeUp = selectedSpace == "Notification" && notification && notification->activeInHierarchy();
    if (noticeUp && isKeyboard(agent) && engine::Input::buttonDown("Submit")) {
        menu->PressedOKButton();
    }
    // Its questions come up with an answer chosen: on the keys the arrows choose the other one and Return answers, as
    // a pad's steps and confirm do, so that the editor can be left without the pointer.
    if (indexIn(kQuestionSpaces, selectedSpace) >= 0 && isKeyboard(agent) && !cantPressButtons) {
        answerQuestionByKeys(*menu);
    }
    showPadCursor(menu->curSelected);
}

void CharacterCreation::answerQuestionByKeys(MenuGUI& menu) {
    if (engine::Input::buttonDown("Submit")) {
        menu.SelectButton();
    } else if (engine::Input::keyDown(engine::Key::LeftArrow)) {
        menu.SelectLeft();
    } else if (engine::Input::keyDown(engine::Key::RightArrow)) {
        menu.SelectRight();
    }
}

/// The pages' controls are plain buttons that show the pointer, not the menus' cursor: for a pad the outline stands
/// around the selected control, as its last child so that it is drawn over the control's own parts. The phone's
/// player counts as on a pad with a finger too, whose taps do not move the cursor: there it shows once a pad is in.
void CharacterCreation::showPadCursor(Ref<Selectable> cursor) {
    if (!padSelection) {
        return;
    }
    const bool padIn =
        std::ranges::any_of(engine::Input::pads(), [](const auto& pad) { return pad && pad->connected(); });
    // A player on the keys sees it on the answers of a question, and wherever the keys have moved it since the
    // pointer last moved.
    const bool keysChoose = isKeyboard(agent) && (indexIn(kQuestionSpaces, selectedSpace) >= 0 || keysUsed);
    const bool shown = (!isKeyboard(agent) || keysChoose) && (!gc->phoneVersion || padIn || keysChoose) && cursor &&
                       cursor->isActiveAndEnabled() && cursor->node()->isChildOf(node());
    if (!shown) {
        padSelection->setActive(false);
        return;
    }
    if (padSelection->parent() != cursor->node()) {
        padSelection->setParent(cursor->node(), Keep::Local);
        Widget(padSelection).floating().fill(-kPadCursorMargin);
    }
    padSelection->setActive(true);
}

Routine CharacterCreation::JustOpenedYield() {
    co_await nextFrame();
    justOpened = false;
}

Routine CharacterCreation::JustClosedYield() {
    justClosed = true;
    co_await nextFrame();
    justClosed = false;
}

Routine CharacterCreation::CantPressButtons() {
    cantPressButtons = true;
    co_await nextFrame();
    cantPressButtons = false;
}

Routine CharacterCreation::MakeButtonsVisible() {
    co_await nextFrame();
    for (const ChoiceList& list : choiceLists()) {
        for (const Shared<ButtonData>& row : *list.rows) {
            row->canvasGroupAlpha = 1;
        }
    }
    if (usingEfficientScroller) {
        if (!isKeyboard(agent)) {
            curSelectedBasicDetails = characterName ? characterName->get<Selectable>() : Ref<Selectable>();
            curSelectedAppearance = bodyTypeButton ? bodyTypeButton->get<Selectable>() : Ref<Selectable>();
            curSelectedAttributes = enduranceButton ? enduranceButton->get<Selectable>() : Ref<Selectable>();
            for (const ChoiceList& list : choiceLists()) {
                if ((justPressedSortBy && selectedSpace != list.kind) || !list.controller) {
                    continue;
                }
                const Ref<RecyclingList> view = list.controller->myScroller;
                const int first = view->firstVisibleRow();
                view->reload(listPosition(1));
                const Ref<ListCell> cell = first >= 0 ? view->cellAt(first) : Ref<ListCell>();
                *list.remembered = cell ? cell->node()->getInChildren<Selectable>() : Ref<Selectable>();
            }
        }
        openedAlready = true;
    }
    if (agent && agent->controllerType == "Gamepad" && usingEfficientScroller && agent->mainGUI) {
        if (const std::optional<ChoiceList> list = choiceList(selectedSpace)) {
            agent->mainGUI->curSelected = *list->remembered;
        }
        agent->mainGUI->curSelectedChild = 0;
    }
    refreshing = false;
    justPressedSortBy = false;
}

Routine CharacterCreation::MakeButtonsVisible2() {
    co_await nextFrame();
    for (const Shared<ButtonData>& row : buttonsDataLoad) {
        row->canvasGroupAlpha = 1;
    }
    const Ref<RecyclingList> view = scrollerControllerLoad ? scrollerControllerLoad->myScroller : Ref<RecyclingList>();
    if (view) {
        const int first = view->firstVisibleRow();
        view->reload(listPosition(1));
        if (agent && agent->controllerType == "Gamepad" && !buttonsDataLoad.empty() && first >= 0) {
            if (const Ref<ListCell> cell = view->cellAt(first)) {
                agent->mainGUI->curSelected = cell->node()->getInChildren<Selectable>();
            }
        }
    }
    if (agent && agent->mainGUI) {
        agent->mainGUI->curSelectedChild = 0;
    }
    refreshing = false;
}

Routine CharacterCreation::SortBySelectableWait() {
    co_await nextFrame();
    for (const ChoiceList& list : choiceLists()) {
        const Ref<ListCell> cell =
            list.controller && list.controller->myScroller ? list.controller->myScroller->cellAt(0) : Ref<ListCell>();
        *list.remembered = cell ? cell->node()->getInChildren<Selectable>() : Ref<Selectable>();
    }
}

void CharacterCreation::CloseCharacterCreation(bool isOpenAgain) {
    ++timesClosed;
    isPressedSave = false;
    if (agent && agent->mainGUI) {
        agent->mainGUI->curSelectedChild = 0;
    }
    for (const ChoiceList& list : choiceLists()) {
        *list.rememberedRow = 0;
        if (usingEfficientScroller && list.controller) {
            list.controller->RefreshMenuData(true);
            list.controller->myScroller->reload(listPosition(1));
        }
    }
    for (const Ref<Node> panel : {basicDetails, appearance, attributesMenu}) {
        clearHoverMarksOfChildren(panel);
    }
    hidePanels();
    if (gc->mainGUI->characterSelectScript) {
        gc->mainGUI->characterSelectScript->start(JustClosedYield(), "JustClosedYield");
    }
    selectedSpace.clear();
    if (!isOpenAgain) {
        gc->mainGUI->HideCharacterCreation();
    }
    gc->mainGUI->start(SetPreviousCurSelectedChars(isOpenAgain), "SetPreviousCurSelectedChars");
}

Routine CharacterCreation::SetPreviousCurSelectedChars(bool isOpenAgain) {
    co_await nextFrame();
    for (const Ref<Agent> player : gc->playerAgentList) {
        // The keys moved a keyboard player's cursor about the editor's rows too: it goes back to the slot as well.
        const bool keysMoved = keysUsed && player == agent;
        if (player && player->localPlayer && (!isKeyboard(player) || keysMoved) && player->mainGUI) {
            player->mainGUI->curSelected = player->mainGUI->previousCurSelectedCharSelect;
        }
    }
    const Ref<CharacterSelect> select = gc->mainGUI->characterSelectScript;
    bool removed = false;
    for (const std::string& name : removeCustomCharacters) {
        if (select) {
            select->RemoveCustomCharacter(name);
        }
        removed = true;
    }
    if (removed) {
        gc->unlocks->SaveUnlockData(true);
    }
    removeCustomCharacters.clear();
    if (isOpenAgain && select) {
        select->OpenCreationForMobile();
        // A pointer opens the editor from a slot without moving the cursor there; the slot just emptied opens then,
        // for the player who emptied it.
        if (!showingCharacterCreation) {
            gc->mainGUI->ShowCharacterCreation({}, agent ? agent : gc->playerAgent,
                                               CharacterSelect::agentCount + slotNumber);
        }
        SelectMenuSelector(0);
    }
}

void CharacterCreation::CloseAll() {
    const Ref<CharacterCreation> first = gc->mainGUI->characterCreationScript;
    CharacterCreation& editor = first ? *first : *this;
    using Close = void (CharacterCreation::*)();
    const std::pair<std::string_view, Close> overlays[] = {
        {"CancelPrompt", &CharacterCreation::CloseCancelPrompt},
        {"SavePrompt", &CharacterCreation::CloseSavePrompt},
        {"WorkshopSubmitPrompt", &CharacterCreation::CloseWorkshopSubmitPrompt},
        {"ClearCharacterPrompt", &CharacterCreation::CloseClearCharacterPrompt},
        {"DeletePrompt", &CharacterCreation::CloseDeletePrompt},
        {"Notification", &CharacterCreation::CloseNotification},
        {"Load", &CharacterCreation::CloseLoad},
    };
    for (const auto& [space, close] : overlays) {
        if (editor.selectedSpace == space) {
            (editor.*close)();
        }
    }
    editor.CloseFromCancelPrompt();
}

}  // namespace gorvanth
