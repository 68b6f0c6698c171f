// Opening the editor: a new character, the slot's saved one, or the one under edit again after a re-sort; then the
// four choice lists are filled and shown from the top.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/ui/widgets/slider.h"
#include "hud/main_gui.h"
#include "menus/characters/character_creation.h"
#include "menus/lists/button_data.h"
#include "menus/lists/scroller_controller.h"
#include "menus/menu_gui.h"
#include "platform/twitch_functions.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

// Brings up the editor and rebuilds what it shows. OpenCharacterCreation first settles the
// character, which is kept, loaded or blank, then the budgets and the tally, then the lists. The
// list steps depend on their order: refillUnlockLists sets the entry counts, resetListRows drops
// the old rows and sizes the panes from those counts, createRows makes the new rows, and
// refreshListViews brings the scrollers up to date last. These steps share the records of
// choiceLists, which point at each list's rows, count and unlocks.
constexpr int kTotalPoints = 20;
constexpr int kTraitLimit = 8;
constexpr int kItemLimit = 8;
/// The big quests leave out the three characters that others turn into.
constexpr int kCharactersWithoutBigQuest = 3;

// A null node is skipped, so callers can pass the node of a panel or bar that may not exist.
void show(Ref<Node> node, bool shown) {
    if (node) {
        node->setActive(shown);
    }
}

// A missing agent also gives false. Callers that want a pad therefore test the agent first;
// !isKeyboard(agent) alone would take no agent for a pad.
bool isKeyboard(const Ref<Agent>& agent) {
    return agent && agent->controllerType == "Keyboard";
}

// Falls back to the controller's dummy agent both when no node has that name and when the node
// found carries no Agent.
Ref<Agent> findDummyAgent() {
    const Ref<Node> found = findNode("DummyAgent");
    const Ref<Agent> agent = found ? found->get<Agent>() : Ref<Agent>();
    return agent ? agent : gc->dummyAgent;
}

std::string interfaceText(std::string_view key) {
    return gc->nameDB->GetName(std::string(key), "Interface");
}

/// A row as the opening leaves it: shown, pressable, and neither chosen, buyable nor red.
void resetRow(ButtonData& row, const Sprite* normal) {
    // Inactive here, whereas createRows makes its new rows active. Rows are shared and
    // resetListRows drops them from their list right afterwards, so this state matters only to
    // other holders of a row.
    row.isActive = false;
    row.scrollingHighlighted = false;
    row.scrollingHighlighted2 = false;
    row.scrollingHighlighted3 = false;
    row.interactable = true;
    row.highlightedSprite = normal;
}

}  // namespace

void CharacterCreation::OpenCharacterCreation(bool resetting) {
    // PressedClearCharacter ignores presses while this is set.
    justOpened = true;
    showingCharacterCreation = true;
    curPublishedFileID = kInvalidPublishedFileID;
    const List<std::string>& slots = gc->sessionDataBig->customCharacterSlots;
    // A re-sort keeps the choices, the open section and the dummy agent as they are; only the
    // lists and texts below are built again.
    if (resetting) {
        loadedCharacter = true;
    } else if (slotNumber >= 0 && slotNumber < slots.size() && !slots[slotNumber].empty()) {
        // Reached only for a slot number in range whose text is not empty. The dummy agent is
        // looked up before LoadCharacter runs.
        showBasicDetails();
        dummyAgent = findDummyAgent();
        LoadCharacter(slots[slotNumber], false);
    } else {
        showBasicDetails();
        startNewCharacter();
    }
    // Needs selectedSpace, which showBasicDetails has just set or a re-sort has left alone.
    setSortButtonsFor(selectedSpace, true);
    show(clearCharacterButton, true);
    // A pad's selection goes to where the section in front left it; the section's memory is not overwritten.
    if (agent && !isKeyboard(agent) && agent->mainGUI && isTab(selectedSpace)) {
        // The position in kTabs serves directly as the section's index, with no test for a failed
        // search; the isTab condition above has to come first.
        const auto tab = std::ranges::find(kTabs, selectedSpace);
        agent->mainGUI->curSelected = *rememberedSelection(static_cast<int>(tab - std::begin(kTabs)));
    }
    SetFixedLabels();
    RefreshText();
    // The three limits are set before the tally is written below, because CreatePointTallyText
    // both prints them and compares against them.
    totalPoints = kTotalPoints;
    traitLimit = kTraitLimit;
    itemLimit = kItemLimit;
    if (characterNameField && characterNameField->placeholder) {
        characterNameField->placeholder->text = "(" + interfaceText("Required") + ")";
    }
    if (descriptionField && descriptionField->placeholder) {
        descriptionField->placeholder->text = "(" + interfaceText("Optional") + ")";
    }
    CreatePointTallyText();
    start(JustOpenedYield(), "JustOpenedYield");
    if (titleText) {
        titleText->color = Color::white();
    }
    // Must come before resetListRows, which multiplies the fresh counts into pane heights, and
    // before createRows, which takes its number of rows from them.
    refillUnlockLists();
    resetListRows();
    SetInstructionText();
    resetVotes();
    timeOnMenu = 0;
    canPressButtons = true;
    if (const Ref<Canvas> canvas = node()->get<Canvas>()) {
        canvas->raycasts = true;
    }
    // Cleared ahead of createRows and tested after it, so a need to save that arises while the
    // rows are set up leads to one save for all of them, not one per row.
    needSave = false;
    smallTraitList.clear();
    smallRewardList.clear();
    smallLevelFeelingList.clear();
    if (contentLoad) {
        contentLoad->setHeight(totalSizeLoad);
    }
    start(MakeButtonsVisible(), "MakeButtonsVisible");
    createRows();
    if (needSave) {
        gc->unlocks->SaveUnlockData(true);
    }
    if (scrollBarLoad) {
        scrollBarLoad->setValue(1);
    }
    // The Setup methods ran after createRows gave each row its alpha of 1, so this sets it once
    // more over whatever they left.
    for (const ChoiceList& list : choiceLists()) {
        for (const Shared<ButtonData>& row : *list.rows) {
            row->canvasGroupAlpha = 1;
        }
    }
    guarded("Error refreshing the character creation lists: ", this, [&] { refreshListViews(); });
}

/// The basic details in front, with the name selected for a pad, and every other panel and prompt hidden.
void CharacterCreation::showBasicDetails() {
    // Set first because OpenCharacterCreation later picks the sort buttons and the pad's selection
    // by it.
    selectedSpace = "BasicDetails";
    if (agent && !isKeyboard(agent) && characterName) {
        // Stored twice: as the menu's current selection and as the one that belongs to the basic
        // details.
        const Ref<Selectable> name = characterName->get<Selectable>();
        gc->mainGUI->menuGUI->curSelected = name;
        curSelectedBasicDetails = name;
    }
    if (menuSelectorText) {
        menuSelectorText->text = interfaceText("BasicDetails");
    }
    // The delete prompt gets its words here, because OpenDeletePrompt passes an empty key and
    // openPrompt then leaves the text alone.
    if (const Ref<Node> text = deletePrompt ? deletePrompt->find("Text") : Ref<Node>()) {
        text->get<Label>()->text = interfaceText("PromptDeleteCharacter");
    }
    // Hiding comes before showing, so that the basic details end up as the panel in front.
    hidePanels();
    show(basicDetails, true);
    markTab(6);
}

// Clears the chosen values first and only then updates what displays them: fields, attribute
// amounts, the slot's agent and the tally. A new choice added to the character needs its reset
// above those calls.
void CharacterCreation::startNewCharacter() {
    nameChosen.clear();
    descriptionChosen.clear();
    // Each record points at a member and at its position in the list of choices. Both are written
    // together, so position 0 and the first choice agree.
    for (const AppearanceRow& row : appearanceRows()) {
        *row.value = row.choices->first();
        *row.position = 0;
    }
    // Levels count from 0, which costs nothing and appears in the tally as 1/4.
    endurance = 0;
    strength = 0;
    accuracy = 0;
    speed = 0;
    for (const Ref<Slider>& slider : Sliders) {
        if (slider) {
            // Notify::No moves the slider without announcing a change, since the attributes were
            // already set above; the text fields below are filled in the same way.
            slider->setValue(0, Notify::No);
        }
    }
    traitsChosen.clear();
    itemsChosen.clear();
    abilityChosen.clear();
    bigQuestChosen.clear();
    _last_safe_description = descriptionChosen;
    if (characterNameField) {
        characterNameField->setText(nameChosen, Notify::No);
    }
    if (descriptionField) {
        descriptionField->setText(descriptionChosen, Notify::No);
    }
    showAttributeAmounts();
    // Renewed before ShowSlotAgent, so that the agent of this opening is in place when it runs.
    dummyAgent = findDummyAgent();
    ShowSlotAgent();
    // Any rows still here belong to an earlier opening, as createRows has not run yet.
    for (const ChoiceList& list : choiceLists()) {
        for (const Shared<ButtonData>& row : *list.rows) {
            row->scrollingHighlighted = false;
            row->scrollingHighlighted2 = false;
            row->scrollingHighlighted3 = false;
            row->interactable = true;
            row->highlightedSprite = solidObjectButton;
        }
    }
    CreatePointTallyText();
    loadedCharacter = true;
}

/// The four lists, ordered, with their entry counts and scroll bars.
void CharacterCreation::refillUnlockLists() {
    SessionDataBig& session = *gc->sessionDataBig;
    numButtonsItems = static_cast<float>(Unlock::itemCountCharacterCreation);
    numButtonsTraits = static_cast<float>(Unlock::traitCountCharacterCreation);
    numButtonsAbilities = static_cast<float>(Unlock::abilityCount);
    // With an agentCount of 30, for example, the list gets 27 entries.
    numButtonsBigQuests = static_cast<float>(Unlock::agentCount - kCharactersWithoutBigQuest);
    const UnlockSortKeys keys;
    // Each list is emptied before its sort, so entries of the previous opening or order do not
    // stay in it.
    listUnlocksItems.clear();
    SortUnlocks(session.itemUnlocksCharacterCreation, "Item");
    listUnlocksTraits.clear();
    SortUnlocks(session.traitUnlocksCharacterCreation, "Trait");
    listUnlocksAbilities.clear();
    SortUnlocks(session.abilityUnlocks, "Ability");
    listUnlocksBigQuests.clear();
    SortUnlocks(session.agentUnlocks, "BigQuest");
    for (const ChoiceList& list : choiceLists()) {
        if (const Ref<ScrollView> view = list.controller && list.controller->myScroller
                                             ? list.controller->myScroller->scrollView()
                                             : Ref<ScrollView>()) {
            // The bar appears only when entries outnumber the places on screen; an exact fit hides
            // it. The counts set above must be current by now.
            show(list.bar ? list.bar->node() : Ref<Node>(), *list.count > numButtonsOnScreen);
        }
    }
    show(scrollBarLoad ? scrollBarLoad->node() : Ref<Node>(), numButtonsLoad > numButtonsOnScreen);
}

/// The rows of the last opening go back to their plain look, and the lists and panes are emptied.
void CharacterCreation::resetListRows() {
    // Matched to choiceLists by position alone: traits, items, abilities, big quests. A change of
    // order in either place would give a list another list's height.
    const std::pair<float*, Ref<RectNode>> sizes[] = {
        {&totalSizeTraits, contentTraits},
        {&totalSizeItems, contentItems},
        {&totalSizeAbilities, contentAbilities},
        {&totalSizeBigQuests, contentBigQuests},
    };
    int index = 0;
    for (const ChoiceList& list : choiceLists()) {
        for (const Shared<ButtonData>& row : *list.rows) {
            resetRow(*row, solidObjectButton);
        }
        // Emptied here because createRows appends; without this, each opening would add its rows
        // behind the old ones.
        list.rows->clear();
        if (list.detailsTitle) {
            list.detailsTitle->text.clear();
        }
        if (list.detailsText) {
            list.detailsText->text.clear();
        }
        show(list.detailsImage ? list.detailsImage->node() : Ref<Node>(), false);
        // The height covers the extra row too: 10 entries and an extra row make 11 times yOffset.
        const auto& [total, content] = sizes[index++];
        *total = (*list.count + (list.extraRow ? 1.0f : 0.0f)) * yOffset;
        if (content) {
            content->setHeight(*total);
        }
    }
    if (detailsTitleLoad) {
        detailsTitleLoad->text.clear();
    }
    if (detailsTextLoad) {
        detailsTextLoad->text.clear();
    }
    show(detailsImageLoad ? detailsImageLoad->node() : Ref<Node>(), false);
}

/// The stream's vote counts start again with the lists.
void CharacterCreation::resetVotes() {
    twitchButtonNum = 0;
    twitchCountdownLimit = gc->sessionDataBig->twitchVoteDuration;
    if (gc->twitchFunctions) {
        gc->twitchFunctions->voteCount = {};
    }
}

/// One record per row; the trait and item lists have one row past their entries, which stands for none.
void CharacterCreation::createRows() {
    using Setup = void (CharacterCreation::*)(Shared<ButtonData>, Shared<Unlock>);
    // Paired with choiceLists by position, like the sizes in resetListRows, so the two orders have
    // to stay the same.
    const Setup setups[] = {&CharacterCreation::SetupTraits, &CharacterCreation::SetupItems,
                            &CharacterCreation::SetupAbilities, &CharacterCreation::SetupBigQuests};
    int index = 0;
    for (const ChoiceList& list : choiceLists()) {
        const Setup setup = setups[index++];
        // With a count of 10 and an extra row this is 11, and the rows are numbered 0 to 10.
        const int rows = static_cast<int>(*list.count) + (list.extraRow ? 1 : 0);
        for (int number = 0; number < rows; number++) {
            Shared<ButtonData> row = makeShared<ButtonData>();
            row->isActive = true;
            // Without an agent the rows are still made, with empty references to its interfaces.
            row->mainGUI = agent ? agent->mainGUI : Ref<MainGUI>();
            row->worldSpaceGUI = agent ? agent->worldSpaceGUI : Ref<WorldSpaceGUI>();
            row->characterCreation = this;
            row->resizeTextForBestFit = true;
            row->scrollingButtonNum = number;
            row->agent = agent;
            row->canvasGroupAlpha = 1;
            row->menuType = std::string(list.kind);
            // The row joins its list before its Setup method runs, so that method can already find
            // it there.
            list.rows->add(row);
            // With 10 unlocks, rows 0 to 9 are set up, while row 10 keeps just the plain values
            // given above. The test also keeps the index inside the list should the count be
            // larger.
            if (number < list.unlocks->size()) {
                (this->*setup)(row, (*list.unlocks)[number]);
            }
        }
    }
}

/// Each list view shows its rows from the top; after a re-sort only the visible rows are drawn again, and only the
/// list in front goes back to its top.
void CharacterCreation::refreshListViews() {
    refreshing = true;
    for (const ChoiceList& list : choiceLists()) {
        if (!list.controller) {
            continue;
        }
        // On an opening each panel is active only while its view is refreshed and is hidden again
        // at the end of the pass. A re-sort leaves the panels as they are, so the one in front
        // stays visible.
        if (!justPressedSortBy) {
            show(list.panel, true);
        }
        if (justPressedSortBy) {
            list.controller->myScroller->refreshVisibleCells();
        } else {
            list.controller->RefreshMenuData(true);
        }
        // On an opening each list with a controller is reloaded; after a re-sort only the one
        // whose kind equals selectedSpace is, and the others keep their scroll position.
        if (usingEfficientScroller && (!justPressedSortBy || selectedSpace == list.kind)) {
            list.controller->myScroller->reload(listPosition(1));
            if (agent && agent->controllerType == "Gamepad" && !list.rows->empty()) {
                // Asked for after the reload, so it is the cell now at the top; there may be none,
                // and the selection then stays put.
                if (const Ref<ListCell> first = list.controller->myScroller->cellAt(0)) {
                    agent->mainGUI->curSelected = first->node()->getInChildren<Selectable>();
                    agent->mainGUI->curSelectedChild = 0;
                }
            }
        }
        if (!justPressedSortBy) {
            show(list.panel, false);
        }
    }
}

}  // namespace gorvanth
