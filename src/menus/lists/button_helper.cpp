#include "menus/lists/button_helper.h"

#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/session_data_big.h"
#include "editor/level_editor.h"
#include "engine/input/input.h"
#include "engine/input/input_player.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_sheet.h"
#include "hud/quests/quest_slot.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "menus/characters/character_creation.h"
#include "menus/lists/button_data.h"
#include "menus/lists/scrolling_menu.h"
#include "menus/menu_gui.h"
#include "world/objects/object_real.h"

namespace gorvanth {

namespace {

/// A press counts once the list has been open this long, unless time stands still.
constexpr float kPressDelay = 0.75f;
/// The background's alpha in every state.
constexpr float kBackgroundAlpha = 192.0f / 255.0f;

bool pressWindowOpen(float timeOnMenu) {
    return timeOnMenu > kPressDelay || Time::timeScale() == 0;
}

/// The quest sheet of the first player or the menu is in front: the list takes no presses.
bool somethingInFront() {
    const Ref<MainGUI> firstGUI = gc->playerAgent ? gc->playerAgent->mainGUI : Ref<MainGUI>();
    const bool questSheetShown = firstGUI && firstGUI->questSheetScript && firstGUI->questSheetScript->canvasEnabled;
    const bool menuOpen = gc->mainGUI && gc->mainGUI->menuGUI && gc->mainGUI->menuGUI->onMenu;
    return questSheetShown || menuOpen;
}

/// The rows of the list that a cell or a feeder names, or null for a list it does not know.
List<Shared<ButtonData>>* rowsOf(std::string_view menuType, Ref<ScrollingMenu> menu, Ref<CharacterCreation> creation) {
    if (menuType == "ScrollingMenu") {
        return menu ? &menu->buttonsData : nullptr;
    }
    if (menuType == "LevelEditorLoad") {
        return gc->levelEditor ? &gc->levelEditor->buttonsDataLoad : nullptr;
    }
    if (!creation) {
        return nullptr;
    }
    const std::pair<std::string_view, List<Shared<ButtonData>>*> lists[] = {
        {"Load", &creation->buttonsDataLoad},          {"Traits", &creation->buttonsDataTraits},
        {"Items", &creation->buttonsDataItems},        {"Abilities", &creation->buttonsDataAbilities},
        {"BigQuest", &creation->buttonsDataBigQuests},
    };
    for (const auto& [name, rows] : lists) {
        if (name == menuType) {
            return rows;
        }
    }
    return nullptr;
}

}  // namespace

List<Shared<ButtonData>>* listRowsNamed(std::string_view menuType, Ref<ScrollingMenu> menu,
                                        Ref<CharacterCreation> creation) {
    return rowsOf(menuType, menu, creation);
}

void ButtonHelper::onCreate() {
    canvas = node()->get<Canvas>();
    if (!canvas && node()->parent() && node()->parent()->parent()) {
        canvas = node()->parent()->parent()->get<Canvas>();
    }
    hasCanvas = static_cast<bool>(canvas);
    if (!selectable) {
        selectable = node()->get<Selectable>();
    }
    if (!button) {
        button = node()->get<Button>();
    }
    if (!image) {
        image = node()->get<Image>();
    }
    if (!myText) {
        if (const Ref<Node> text = node()->find("Text")) {
            myText = text->get<Label>();
        }
    }
    if (!buttonEdgesImage) {
        if (const Ref<Node> edges = node()->find("ButtonEdges")) {
            buttonEdgesImage = edges->get<Image>();
        }
    }
    const GameResources& gr = *gc->gameResources;
    const std::pair<const Sprite**, int> sprites[] = {
        {&solidObjectButton, 17},
        {&solidObjectButton2, 18},
        {&solidObjectButtonSelected, 29},
        {&solidObjectButtonSelected2, 30},
        {&solidObjectButtonLocked, 22},
        {&solidObjectButtonLocked2, 23},
        {&solidObjectButtonRed, 27},
        {&solidObjectButtonRed2, 28},
        {&solidObjectButtonGrey, 51},
        {&solidObjectButtonGrey2, 52},
        {&edgesNoTop, 36},
        {&edgesNoTopOrBottom, 37},
        {&edgesNoBottom, 34},
    };
    for (const auto& [field, index] : sprites) {
        *field = gr.gui[index];
    }
    gc->buttonHelpersList.add(this);
}

void ButtonHelper::RealStart() {
    realStarted = true;
    didRealStart = true;
    if (gc->changeFont && myText) {
        gc->SetFont(myText);
    }
    if (node()->name.find("ItemButton") != std::string::npos) {
        return;
    }
    const Ref<Node> parent = node()->parent();
    if (!mainGUI && parent) {
        mainGUI = parent->getInParent<MainGUI>();
    }
    if (!worldSpaceGUI && parent) {
        worldSpaceGUI = parent->getInParent<WorldSpaceGUI>();
    }
    if (mainGUI) {
        agent = mainGUI->agent;
    }
}

void ButtonHelper::RealStartB() {
    didRealStart = false;
}

void ButtonHelper::RefreshCellView() {
    const List<Shared<ButtonData>>* rows = rowsOf(menuType, scrollingMenu, characterCreation);
    if (rows && dataIndex >= 0 && dataIndex < rows->size()) {
        RefreshContent((*rows)[dataIndex]);
    }
}

void ButtonHelper::RefreshContent(Shared<ButtonData> myData) {
    const ButtonData& data = *myData;
    menuType = data.menuType;
    scrollingButtonType = data.scrollingButtonType;
    node()->setActive(data.isActive);
    scrollingHighlighted = data.scrollingHighlighted;
    scrollingHighlighted2 = data.scrollingHighlighted2;
    scrollingHighlighted3 = data.scrollingHighlighted3;
    scrollingHighlighted4 = data.scrollingHighlighted4;
    if (button) {
        button->interactable = data.interactable;
    }
    mainGUI = data.mainGUI;
    worldSpaceGUI = data.worldSpaceGUI;
    scrollingMenu = data.scrollingMenu;
    characterCreation = data.characterCreation;
    canvas = data.canvas;
    hasCanvas = data.hasCanvas;
    isScrollingMenuButton = true;
    if (myText) {
        myText->bestFit = data.resizeTextForBestFit;
    }
    scrollingButtonNum = data.scrollingButtonNum;
    agent = data.agent;
    scrollingButtonUnlock = data.scrollingButtonUnlock;
    scrollingButtonItem = data.scrollingButtonItem;
    scrollingButtonTrait = data.scrollingButtonTrait;
    scrollingButtonConfigName = data.scrollingButtonConfigName;
    scrollingButtonAgentName = data.scrollingButtonAgentName;
    scrollingButtonLevelFeeling = data.scrollingButtonLevelFeeling;
    node()->getOrAdd<CanvasGroup>()->alpha = static_cast<float>(data.canvasGroupAlpha);
    setButtonText(data.buttonText);
    saveCharacterData = data.saveCharacterData;
    chunkData = data.chunkData;
    levelData = data.levelData;
    campaignData = data.campaignData;
    chunkPackData = data.chunkPackData;
    if (!myData->highlightedSprite && gc->mainGUI && gc->mainGUI->scrollingMenuScript) {
        myData->highlightedSprite = gc->mainGUI->scrollingMenuScript->solidObjectButton;
    }
    if (button) {
        button->sprites = {.highlighted = myData->highlightedSprite};
    }
    DoUpdate(true);
    if (isSelection()) {
        guarded("Error in RefreshContent: ", this, [&] { EnteredSlot(); });
    }
}

std::string ButtonHelper::ButtonText() const {
    return myText ? myText->text : std::string();
}

void ButtonHelper::setButtonText(std::string text) {
    if (myText) {
        myText->text = std::move(text);
    }
}

bool ButtonHelper::isSelection() const {
    return agent && agent->mainGUI && agent->mainGUI->curSelected && agent->mainGUI->curSelected == selectable;
}

void ButtonHelper::DoUpdate(bool onlySetImages) {
    if (hasCanvas && canvas && !canvas->enabled()) {
        return;
    }
    if (!(gc->gameEventsStarted && gc->loadComplete && realStarted)) {
        if (!gc->mainGUI || !gc->mainGUI->openedCharacterCreation) {
            return;
        }
        if (!realStarted) {
            RealStart();
        }
    }
    const bool selected = isSelection();
    if (image) {
        const std::pair<bool, std::pair<const Sprite*, const Sprite*>> looks[] = {
            {scrollingHighlighted, {solidObjectButtonSelected, solidObjectButtonSelected2}},
            {scrollingHighlighted2, {solidObjectButtonLocked, solidObjectButtonLocked2}},
            {scrollingHighlighted3, {solidObjectButtonRed, solidObjectButtonRed2}},
            {scrollingHighlighted4, {solidObjectButtonGrey, solidObjectButtonGrey2}},
            {button && button->interactable, {solidObjectButton, solidObjectButton2}},
        };
        for (const auto& [applies, sprites] : looks) {
            if (applies) {
                image->sprite = selected ? sprites.first : sprites.second;
                break;
            }
        }
    }
    if (selected && !onlySetImages) {
        takeSelectedInput();
    }
    if (image) {
        image->color = Color(1, 1, 1, kBackgroundAlpha);
    }
}

void ButtonHelper::takeSelectedInput() {
    if (agent->controllerType != "Keyboard" && !gc->phoneVersion) {
        EnteredSlot();
    }
    PlayerControl& control = *gc->playerControl;
    const bool free = !somethingInFront();
    if (control.pressButtonDown(control.interactStr[agent->isPlayer - 1], agent) && free &&
        (!worldSpaceGUI || worldSpaceGUI->timeOnObjectButtons <= 0)) {
        PushButton();
    }
    if (control.pressButtonDown("UISubmit", agent) && free && agent->controllerType != "Keyboard") {
        const bool usable = button && button->interactable;
        if (scrollingMenu && usable) {
            PressedScrollingMenuButton();
        } else if (characterCreation && usable && !gc->mainGUI->characterCreationScript->cantPressButtons) {
            PressedCharacterCreationButton();
        }
    }
}

void ButtonHelper::onUpdate() {
    if (isScrollingMenuButton) {
        DoUpdate(false);
    }
}

void ButtonHelper::onLateUpdate() {
    if ((hasCanvas && canvas && !canvas->enabled()) || !gc->gameEventsStarted) {
        return;
    }
    if (!realStarted || !didRealStart) {
        RealStart();
    }
}

void ButtonHelper::onPointerEnter(const PointerEvent& /*event*/) {
    if (gc->phoneVersion || (agent && agent->controllerType == "Keyboard")) {
        EnteredSlot();
    }
}

void ButtonHelper::onPointerExit(const PointerEvent& /*event*/) {
    if (agent && agent->controllerType == "Keyboard") {
        ExitSlot();
    }
}

void ButtonHelper::EnteredSlot() {
    if (gc->phoneVersion && agent && agent->mainGUI) {
        MainGUI& gui = *agent->mainGUI;
        if (gui.curSelected != selectable) {
            guarded("Error in EnteredSlot: ", this, [&] {
                if (gui.curSelected) {
                    if (const Ref<ButtonHelper> previous = gui.curSelected->node()->get<ButtonHelper>()) {
                        previous->ExitSlot();
                    }
                }
            });
            gui.curSelected = selectable;
        }
    }
    if (scrollingMenu) {
        scrollingMenu->ShowDetails(this);
    } else if (characterCreation) {
        characterCreation->ShowDetails(this);
    } else if (gc->levelEditing && gc->levelEditor) {
        gc->levelEditor->ShowDetails(this);
    } else if (agent && agent->interactionHelper && agent->interactionHelper->interactionObjectReal &&
               agent->interactionHelper->interactionObjectReal->buttonsHaveTooltips) {
        agent->mainGUI->invInterface->ShowTooltip({0, 0, 0}, {}, node()->name);
    }
}

void ButtonHelper::ExitSlot() {
    if (!agent || !agent->mainGUI) {
        return;
    }
    agent->mainGUI->invInterface->HideTooltip();
    if (gc->phoneVersion && agent->mainGUI->curSelected == selectable) {
        agent->mainGUI->curSelected = {};
    }
}

void ButtonHelper::PressedScrollingMenuButtonMouse() {
    if (gc->phoneVersion && !gc->sessionDataBig->levelEditing) {
        EnteredSlot();
        return;
    }
    if (gc->localCoop()) {
        if (Input::mouseUp(0)) {
            PressedScrollingMenuButton();
            return;
        }
        // A pad's submit belongs to that player's own selected row.
        const PlayerControl& control = *gc->playerControl;
        const int others = gc->fourPlayerMode ? 3 : 1;
        for (int i = 1; i <= others; i++) {
            if (control.inputPlayer[i] && control.inputPlayer[i]->buttonDown("UISubmit")) {
                return;
            }
        }
    }
    PressedScrollingMenuButton();
}

void ButtonHelper::PressedScrollingMenuButton() {
    if (!scrollingMenu) {
        if (gc->levelEditing) {
            gc->levelEditor->PressedScrollingMenuButton(this);
        } else {
            PressedCharacterCreationButton();
        }
        return;
    }
    if (pressWindowOpen(scrollingMenu->timeOnMenu) && scrollingMenu->canPressButtons) {
        scrollingMenu->PushedButton(this);
    }
}

void ButtonHelper::PressedCharacterCreationButton() {
    if (!characterCreation) {
        return;
    }
    if (pressWindowOpen(characterCreation->timeOnMenu) && characterCreation->canPressButtons) {
        characterCreation->PushedButton(this, false);
    }
}

void ButtonHelper::PushButton() {
    const std::string& name = node()->name;
    for (int i = 1; i <= 4; i++) {
        if (name == fmt::format("ItemButton{}", i)) {
            mainGUI->invInterface->PressedItemButton(i);
            return;
        }
    }
    for (int i = 1; i <= 12; i++) {
        if (name == fmt::format("ObjectButton{}", i)) {
            agent->worldSpaceGUI->PressedButton(i);
            return;
        }
    }
    if (name == "TakeAllButton") {
        agent->worldSpaceGUI->TakeAllFromChest();
    } else if (name == "QuestActionButton") {
        if (const Ref<QuestSlot> slot = node()->parent()->get<QuestSlot>()) {
            slot->PushedButton();
        }
    }
}

}  // namespace gorvanth
