// The panels between the title and a start: the game-start panel, character select and the game-type panel; and the
// one way to move the menu's selection.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widgets/selectable.h"
#include "input/touch/mobile_controller_manager.h"
#include "level/content/chunk_pack_data.h"
#include "menus/menu_gui.h"
#include "menus/widgets/menu_button_helper.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

/// A character of the start panel by the name that the game gives it, not by its key.
std::string shownCharacter(const std::string& key) {
    return gc->nameDB->GetName(key, "Agent");
}

void playMenuSound(std::string sound) {
    gc->audioHandler->PlayMust(gc->playerAgent, std::move(sound));
}

Ref<Label> textOf(Ref<Node> node) {
    return componentOf<Label>(node);
}

/// The game-type panel and character select carry the same three values.
void carry(MenuGUI& menu, std::string menuType, Shared<CampaignData> campaign,
           Shared<List<Shared<ChunkPackData>>> chunkPacks) {
    // The three values come in by copy, so a caller may pass the menu's own curCampaignData and
    // curChunkPackData, as the two game-type buttons do, and have them stored back unharmed.
    menu.charSelectType = std::move(menuType);
    menu.curCampaignData = std::move(campaign);
    menu.curChunkPackData = std::move(chunkPacks);
}

// Empties the shared list in place instead of dropping the handle, so whoever else holds the same
// list sees it empty too, and curChunkPackData still points at it.
void emptyChunkPacks(MenuGUI& menu) {
    if (!menu.curChunkPackData) {
        return;
    }
    menu.curChunkPackData->clear();
    // The list is the chunk-pack menu's own choice when that menu led here: its rows show what is chosen by these
    // names, which go with it, or a pack left out would still look chosen.
    if (menu.curChunkPackData == menu.selectedChunkPacksReal) {
        menu.selectedChunkPacks.clear();
    }
}

}  // namespace

// The selection

void MenuGUI::setCurrentSelect(Ref<Selectable> selection) {
    // A refused control changes nothing: the old selection keeps its place and its look. Callers
    // may therefore pass on a lookup that found no control, or a button whose panel is switched
    // off.
    if (!selection || !selection->enabled() || !selection->node()->activeInHierarchy() ||
        !selection->isInteractable()) {
        return;
    }
    // The old control is left while curSelected still names it, so this has to come before the
    // field is overwritten.
    if (const Ref<MenuButtonHelper> current = componentOf<MenuButtonHelper>(nodeOf(curSelected))) {
        current->ExitSlot();
    }
    // Selecting the control that is already current makes both fields equal. moveSelection does
    // not write prevSelected.
    prevSelected = curSelected;
    curSelected = selection;
    if (const Ref<MenuButtonHelper> helper = selection->node()->get<MenuButtonHelper>()) {
        helper->onPointerEnter(PointerEvent{});
    }
}

void MenuGUI::selectNamed(std::string_view path) {
    setCurrentSelect(componentOf<Selectable>(findBelow(node(), path)));
}

// Unlike setCurrentSelect, this stores whatever it gets, even nothing or a control on a hidden
// panel; the tests below decide just whether it lights up. It does not put out the old control's
// look either, so callers clear the hover marks first.
void MenuGUI::moveSelection(Ref<Selectable> selection) {
    curSelected = selection;
    // A control on a panel that has closed meanwhile keeps no look for its next opening.
    if (gc->phoneVersion || !selection || !selection->node()->activeInHierarchy() || !selection->isInteractable()) {
        return;
    }
    if (const Ref<MenuButtonHelper> helper = selection->node()->get<MenuButtonHelper>()) {
        helper->EnteredSlot();
    }
}

// The game-start panel

void MenuGUI::PressedGameStartMenu() {
    playMenuSound("OpenMenu");
    OpenGameStartMenu();
}

void MenuGUI::PressedCloseGameStartMenu() {
    playMenuSound("OpenMenu");
    CloseGameStartMenu();
}

void MenuGUI::OpenGameStartMenu() {
    if (gc->demoMode || !gameStartMenu) {
        return;
    }
    // The panel is switched on before its button is selected: setCurrentSelect turns down a
    // control that is not active in the hierarchy.
    gameStartMenu->setActive(true);
    instructionText = textOf(findBelow(gameStartMenu, "InstructionText"));
    if (instructionText) {
        instructionText->text.clear();
    }
    clearHoverMark(curSelected);
    setCurrentSelect(componentOf<Selectable>(findBelow(gameStartMenuContent, "QuickStartButton")));
}

void MenuGUI::CloseGameStartMenu() {
    if (gameStartMenu) {
        gameStartMenu->setActive(false);
        clearHoverMarksBelow(gameStartMenu);
    }
    selectNamed("StartNewGame");
}

void MenuGUI::PressedQuickStart() {
    if (gc->phoneVersion) {
        // On the phone, PressedHomeBase runs through OpenCharSelect straight into
        // PressedStartGame, so the flag must be up before that call. It is all that tells this
        // route from a plain press of the home base button.
        MobileControllerManager::PressedQuickStart = true;
        PressedHomeBase();
        return;
    }
    playMenuSound("OpenMenu");
    OpenCharSelect("QuickStart");
}

void MenuGUI::PressedHomeBase() {
    playMenuSound("OpenMenu");
    OpenCharSelect("HomeBase");
}

// Character select

void MenuGUI::OpenCharSelect(std::string menuType, Shared<CampaignData> myCampaignData,
                             Shared<List<Shared<ChunkPackData>>> myChunkPackData) {
    characterSelect->setActive(true);
    carry(*this, std::move(menuType), std::move(myCampaignData), std::move(myChunkPackData));
    // Saved before StartButton is selected, so that CloseCharSelect can give the selection back.
    // The popups write the same field, so it holds just the latest selection saved.
    previousCurSelected = curSelected;
    playMenuSound("OpenMenu");
    // Two lookups in a row, because both controller slots have a child named "Text" and the slot
    // has to be found first.
    controllerSelectText1 = componentOf<Label>(findBelow(findBelow(characterSelect, "ControllerSelect1"), "Text"));
    controllerSelectText2 = componentOf<Label>(findBelow(findBelow(characterSelect, "ControllerSelect2"), "Text"));
    characterSelectText1 = textOf(findBelow(characterSelect, "CharacterSelectText1"));
    characterSelectText2 = textOf(findBelow(characterSelect, "CharacterSelectText2"));
    if (!characterSelectText1 || !characterSelectText2) {
        // Without its texts the panel stays open, but StartButton is not selected and the old
        // control keeps its hover mark.
        logError("Character select lacks its texts");
    } else {
        characterSelectText1->text = shownCharacter(newCharacter);
        characterSelectText2->text =
            player2Controller != "None" ? shownCharacter(newCharacter2) : gc->nameDB->GetName("None", "Interface");
        clearHoverMark(curSelected);
        setCurrentSelect(componentOf<Selectable>(findBelow(characterSelect, "StartButton")));
    }
    if (gc->phoneVersion) {
        // The phone chooses the character in the home base.
        characterSelect->setActive(false);
        // The start comes last, when carry has already stored the menu type, the campaign and the
        // chunk packs.
        PressedStartGame(1);
    }
}

void MenuGUI::PressedCloseCharSelect() {
    playMenuSound("OpenMenu");
    CloseCharSelect();
}

void MenuGUI::CloseCharSelect() {
    setActiveIfPresent(characterSelect, false);
    setActiveIfPresent(yesNoScreen, false);
    clearHoverMarksBelow(characterSelect);
    curCampaignData = {};
    moveSelection(previousCurSelected);
    emptyChunkPacks(*this);
    // The game-type buttons hide their panel as they open character select. Backing out with the
    // chunk-pack menu still open shows that panel again, unless a game has started.
    if (chunkPackMenu && chunkPackMenu->activeSelf() && !gc->sessionDataBig->startedGame) {
        setActiveIfPresent(gameTypeSelect, true);
    }
}

void MenuGUI::PressedCharSelected(std::string charName) {
    // The key is kept even if the label has not been looked up yet; OpenCharSelect fills the label
    // from it.
    newCharacter = std::move(charName);
    if (characterSelectText1) {
        characterSelectText1->text = shownCharacter(newCharacter);
    }
}

void MenuGUI::PressedCharSelected2(std::string charName) {
    if (player2Controller == "None") {
        return;
    }
    newCharacter2 = std::move(charName);
    if (characterSelectText2) {
        characterSelectText2->text = shownCharacter(newCharacter2);
    }
}

// The game-type panel

void MenuGUI::OpenGameTypeSelect(std::string menuType, Shared<CampaignData> myCampaignData,
                                 Shared<List<Shared<ChunkPackData>>> myChunkPackData) {
    gameTypeSelect->setActive(true);
    carry(*this, std::move(menuType), std::move(myCampaignData), std::move(myChunkPackData));
    // A field of its own, since character select can open from this panel and would overwrite
    // previousCurSelected. Each of the two panels can then give back the selection it found.
    previousCurSelected2 = curSelected;
    playMenuSound("OpenMenu");
    clearHoverMark(curSelected);
    setCurrentSelect(componentOf<Selectable>(findBelow(gameTypeSelect, "StartButtonGameType")));
}

void MenuGUI::PressedCloseGameTypeSelect() {
    playMenuSound("OpenMenu");
    CloseGameTypeSelect();
}

void MenuGUI::CloseGameTypeSelect() {
    setActiveIfPresent(gameTypeSelect, false);
    setActiveIfPresent(yesNoScreen, false);
    clearHoverMarksBelow(gameTypeSelect);
    curCampaignData = {};
    moveSelection(previousCurSelected2);
    emptyChunkPacks(*this);
}

void MenuGUI::PressedGameTypeQuick() {
    // The panel is hidden directly and not through CloseGameTypeSelect, which would drop the
    // campaign and empty the very chunk-pack list that character select has just been given.
    OpenCharSelect("QuickStartCustomChunks", curCampaignData, curChunkPackData);
    setActiveIfPresent(gameTypeSelect, false);
}

void MenuGUI::PressedGameTypeHomeBase() {
    // The "HomeBase" in this type matters later: a refused split screen looks for it in
    // charSelectType to choose the button to go back to.
    OpenCharSelect("HomeBaseCustomChunks", curCampaignData, curChunkPackData);
    setActiveIfPresent(gameTypeSelect, false);
}

}  // namespace gorvanth
