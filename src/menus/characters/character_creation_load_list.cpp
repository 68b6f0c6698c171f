// The list of the characters saved on this device: opening it, loading a row into the editor, and the delete mode
// in which a row press asks to delete that character instead.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "engine/io/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/ui/widgets/slider.h"
#include "hud/main_gui.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/character_files.h"
#include "menus/characters/save_character_data.h"
#include "menus/lists/button_data.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"
#include "menus/menu_gui.h"
#include "menus/widgets/menu_button_helper.h"
#include "save/save_files.h"

namespace gorvanth {

namespace {

constexpr Color kDeleteModeColor = Color::bytes(197, 0, 94);
constexpr Color kNormalModeColor = Color::bytes(60, 56, 204);

void play(std::string clip) {
    gc->audioHandler->PlayMust(gc->playerAgent, std::move(clip));
}

bool onGamepad(const Ref<Agent>& agent) {
    return agent && agent->controllerType == "Gamepad";
}

void show(const Ref<Node>& node, bool shown) {
    if (node) {
        node->setActive(shown);
    }
}

bool promptIsCurrent(std::string_view space) {
    return oneOf(space, {"Notification", "SavePrompt", "DeletePrompt", "CancelPrompt", "ClearCharacterPrompt",
                         "WorkshopSubmitPrompt"});
}

/// The input block that keeps rows from being pressed while a listing or a load is under way.
void blockInterfaceInput(bool blocked) {
    gc->mainGUI->noInterfaceControlExternal = blocked;
    gc->mainGUI->noInterfaceControl = blocked;
    if (const Ref<MenuGUI> menu = gc->mainGUI->menuGUI; menu && menu->blackScreenCanvasGroup) {
        menu->blackScreenCanvasGroup->blocksRaycasts = blocked;
    }
}

/// The record of a character folder, if its file is there, readable, and names that same folder.
Shared<SaveCharacterData> listedRecord(const std::string& folderName) {
    if (!isPathComponent(folderName) || !fileExists(savePath(characterFile(folderName)))) {
        return {};
    }
    try {
        Shared<SaveCharacterData> data = readCharacterFile(characterFile(folderName));
        if (data->characterName != folderName) {
            throw std::runtime_error("the file in " + folderName + " names " + data->characterName);
        }
        return data;
    } catch (const std::exception& error) {
        logError(std::string("Couldn't load character data! ") + error.what());
        return {};
    }
}

}  // namespace

void CharacterCreation::PressedLoad() {
    if (!promptIsCurrent(selectedSpace) && !gc->consoleVersion) {
        OpenLoad();
    }
}

void CharacterCreation::OpenLoad() {
    if (cantPressButtons) {
        return;
    }
    play("OpenMenu");
    show(loadMenu, true);
    previousSelectedSpace = selectedSpace;
    if (!justDeleted && agent && agent->mainGUI) {
        previousCurSelectedMainGUI = agent->mainGUI->curSelected;
    }
    if (gc->mainGUI->menuGUI) {
        previousCurSelectedMenuGUI = gc->mainGUI->menuGUI->curSelected;
    }
    if (onGamepad(agent) && agent->mainGUI) {
        agent->mainGUI->curSelectedChild = 0;
    }
    selectedSpace = "Load";
    OpenLoadExtra(savedCharacters());
}

List<Shared<SaveCharacterData>> CharacterCreation::savedCharacters() {
    const std::string folder = savePath(charactersFolder());
    makeFolder(folder);
    const List<std::string> folders = listFolders(folder);
    numButtonsLoad = static_cast<float>(folders.size());
    List<Shared<SaveCharacterData>> kept;
    for (const std::string& name : folders) {
        const Shared<SaveCharacterData> data = listedRecord(name);
        if (data && data->hairType != "Boy") {
            kept.add(data);
        }
    }
    return kept;
}

void CharacterCreation::ConsoleCharacterDirectoryLoadCompleted(List<Shared<Record>> objectList) {
    List<Shared<SaveCharacterData>> characters;
    for (const Shared<Record>& object : objectList) {
        if (Shared<SaveCharacterData> character =
                object ? object.as<SaveCharacterData>() : Shared<SaveCharacterData>()) {
            characters.add(std::move(character));
        }
    }
    OpenLoadExtra(std::move(characters));
}

void CharacterCreation::OpenLoadExtra(List<Shared<SaveCharacterData>> dataList) {
    if (scrollBarLoad) {
        scrollBarLoad->node()->setActive(static_cast<float>(dataList.size()) > numButtonsOnScreen);
    }
    for (const Shared<ButtonData>& row : buttonsDataLoad) {
        row->isActive = false;
        row->interactable = true;
        row->highlightedSprite = solidObjectButton;
    }
    buttonsDataLoad.clear();
    totalSizeLoad = yOffset * static_cast<float>(dataList.size());
    if (contentLoad) {
        contentLoad->setHeight(totalSizeLoad);
    }
    scrollLoadListToTop();
    start(MakeButtonsVisible2(), "MakeButtonsVisible2");
    for (const Shared<SaveCharacterData>& data : dataList) {
        buttonsDataLoad.add(loadRow(data, buttonsDataLoad.size()));
    }
    start(CantPressButtons(), "CantPressButtons");
    if (scrollerControllerLoad) {
        scrollerControllerLoad->RefreshMenuData(true);
    }
    scrollLoadListToTop();
    if (usingEfficientScroller) {
        refreshing = true;
    }
    if (gc->phoneVersion && !dataList.empty()) {
        hoverPhoneRow();
    }
}

Shared<ButtonData> CharacterCreation::loadRow(const Shared<SaveCharacterData>& data, int position) {
    const auto row = makeShared<ButtonData>();
    row->isActive = true;
    if (agent) {
        row->mainGUI = agent->mainGUI;
        row->worldSpaceGUI = agent->worldSpaceGUI;
    }
    row->characterCreation = Ref<CharacterCreation>(this);
    row->resizeTextForBestFit = true;
    row->scrollingButtonNum = position;
    row->agent = agent;
    row->canvasGroupAlpha = 1;
    row->menuType = "Load";
    row->scrollingButtonType = data->characterName;
    row->buttonText = data->characterName;
    row->interactable = true;
    row->highlightedSprite = solidObjectButton;
    row->saveCharacterData = data;
    return row;
}

void CharacterCreation::scrollLoadListToTop() {
    if (scrollBarLoad) {
        scrollBarLoad->setValue(1);
    }
    if (scrollerControllerLoad && scrollerControllerLoad->myScroller) {
        scrollerControllerLoad->myScroller->reload(listPosition(1));
    }
}

void CharacterCreation::hoverPhoneRow() {
    if (!scrollerControllerLoad || !scrollerControllerLoad->myScroller) {
        return;
    }
    curSelectedButtonNum = std::clamp(curSelectedButtonNum, 0, buttonsDataLoad.size() - 1);
    if (const Ref<ListCell> cell = scrollerControllerLoad->myScroller->cellAt(curSelectedButtonNum)) {
        if (const Ref<ButtonHelper> button = cell.as<ButtonHelper>()) {
            button->EnteredSlot();
        }
    }
}

// Loading a row

void CharacterCreation::DoLoad(std::string characterName) {
    play("OpenMenu");
    LoadCharacter(characterName, false);
    start(DoLoad2(), "DoLoad2");
}

Routine CharacterCreation::DoLoad2() {
    blockInterfaceInput(true);
    cantPressButtons = true;
    if (gc->consoleVersion || gc->usingUWP || gc->usingGDK) {
        while (!loadedCharacter) {
            co_await nextFrame();
        }
    }
    blockInterfaceInput(false);
    cantPressButtons = false;
    for (const std::string_view kind : {"Abilities", "BigQuest", "Traits", "Items"}) {
        if (const std::optional<ChoiceList> list = choiceList(kind);
            list && list->controller && list->controller->myScroller) {
            list->controller->myScroller->refreshVisibleCells();
        }
    }
    if (notification && notification->activeSelf()) {
        co_return;
    }
    show(loadMenu, false);
    selectedSpace = previousSelectedSpace;
    if (onGamepad(agent) && agent->mainGUI) {
        agent->mainGUI->curSelected = previousCurSelectedMainGUI;
    }
    if (gc->mainGUI->menuGUI) {
        gc->mainGUI->menuGUI->curSelected = previousCurSelectedMenuGUI;
    }
}

// Delete mode

void CharacterCreation::SetDeleteMode(bool myMode) {
    deleteMode = myMode;
    const Ref<MenuButtonHelper> button = deleteButton ? deleteButton->get<MenuButtonHelper>() : nullptr;
    if (button) {
        button->isRed = myMode;
        if (button->image) {
            button->image->color = myMode ? kDeleteModeColor : kNormalModeColor;
        }
    }
}

void CharacterCreation::ToggleDeleteMode() {
    play("MenuMove");
    SetDeleteMode(!deleteMode);
}

void CharacterCreation::DoDelete() {
    play("OpenMenu");
    DeleteCharacterData();
    start(JustDeleted(), "JustDeleted");
    show(deletePrompt, false);
    selectedSpace = previousSelectedSpace;
    if (onGamepad(agent) && agent->mainGUI) {
        agent->mainGUI->curSelected = previousCurSelectedMainGUILoad;
    }
    if (gc->mainGUI->menuGUI) {
        gc->mainGUI->menuGUI->curSelected = previousCurSelectedMenuGUI;
    }
    removeCustomCharacters.add(curDeleting);
    clearHoverUnder(deletePrompt);
    OpenLoad();
    if (detailsTextLoad) {
        detailsTextLoad->text.clear();
    }
}

Routine CharacterCreation::JustDeleted() {
    justDeleted = true;
    co_await nextFrame();
    justDeleted = false;
}

void CharacterCreation::CloseLoad() {
    if (cantPressButtons) {
        return;
    }
    play("CloseMenu");
    show(loadMenu, false);
    SetDeleteMode(false);
    selectedSpace = previousSelectedSpace;
    for (const Ref<Node>& button : {deleteButton, cancelButton2}) {
        if (const Ref<MenuButtonHelper> helper = button ? button->get<MenuButtonHelper>() : nullptr) {
            helper->mouseEnteredSlot = false;
        }
    }
    if (onGamepad(agent) && agent->mainGUI) {
        agent->mainGUI->curSelected = previousCurSelectedMainGUI;
    }
    if (gc->mainGUI->menuGUI) {
        gc->mainGUI->menuGUI->curSelected = previousCurSelectedMenuGUI;
    }
    start(CantPressButtons(), "CantPressButtons");
}

void CharacterCreation::PressedImport() {}

}  // namespace gorvanth
