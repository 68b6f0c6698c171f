// The editor's yes/no prompts and its one-button notification: opening and closing them, and what their answers do
// when they save the character, clear its slot or leave the editor.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/selectable.h"
#include "hud/main_gui.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/character_select.h"
#include "menus/menu_gui.h"
#include "menus/widgets/menu_button_helper.h"
#include "progression/unlocks.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

// Runs the editor's prompts as short detours from the section in front. openPrompt and
// OpenNotification store the current space and selections, then enterPrompt moves both to the
// prompt; closing puts them back, so each opening needs the matching close. The delete prompt
// keeps its space and owner selection in separate Load fields. While cantPressButtons is set,
// opening and closing do nothing. DoSave and DoClearCharacter hide their prompt themselves,
// restore the space beneath and then close the editor.
void playOpenMenu() {
    gc->audioHandler->PlayMust(gc->playerAgent, "OpenMenu");
}

bool onGamepad(const Ref<Agent>& agent) {
    return agent && agent->controllerType == "Gamepad";
}

// Empty when there is no main interface, so callers test the result before touching the menu's
// selection.
Ref<MenuGUI> menuController() {
    return gc->mainGUI ? gc->mainGUI->menuGUI : Ref<MenuGUI>();
}

/// The answers stand in a row of their own below the prompt's text.
Ref<Selectable> selectableUnder(const Ref<Node>& panel, std::string_view name) {
    const Ref<Node> child = panel ? panel->findDeep(name) : Ref<Node>();
    return child ? child->get<Selectable>() : Ref<Selectable>();
}

// If the panel, its text node or the label is missing, nothing is written.
void writeMessage(const Ref<Node>& panel, std::string_view key) {
    const Ref<Node> text = panel ? panel->find("Text") : Ref<Node>();
    if (const Ref<Label> label = text ? text->get<Label>() : Ref<Label>()) {
        label->text = gc->nameDB->GetName(std::string(key), "Interface");
    }
}

void show(const Ref<Node>& node, bool shown) {
    if (node) {
        node->setActive(shown);
    }
}

bool loadListShown(const Ref<Node>& loadMenu) {
    return loadMenu && loadMenu->activeSelf();
}

}  // namespace

// Opening and closing

void CharacterCreation::OpenNotification(std::string notificationType) {
    // Left before anything is stored, so a refused call cannot overwrite the space and selections
    // to return to.
    if (cantPressButtons) {
        return;
    }
    writeMessage(notification, notificationType);
    playOpenMenu();
    show(notification, true);
    (loadListShown(loadMenu) ? previousSelectedSpaceLoad : previousSelectedSpace) = selectedSpace;
    // Has to precede enterPrompt, which replaces the selections being stored here.
    rememberSelections(false);
    enterPrompt("Notification", notification, "OKButton");
}

void CharacterCreation::CloseNotification() {
    if (cantPressButtons) {
        return;
    }
    playOpenMenu();
    show(notification, false);
    // Chooses the field by the same test as OpenNotification, which works as long as the load list
    // is not opened or closed while the notification is up.
    selectedSpace = loadListShown(loadMenu) ? previousSelectedSpaceLoad : previousSelectedSpace;
    giveSelectionsBack(false);
    start(CantPressButtons(), "CantPressButtons");
    // A submission under way is ended only once the player has closed its notification.
    if (submittingWorkshopContent) {
        endWorkshopSubmission();
    }
}

bool CharacterCreation::openPrompt(Ref<Node> prompt, std::string_view space, std::string_view key) {
    if (cantPressButtons) {
        return false;
    }
    // An empty key keeps the words the prompt already has, as the delete prompt needs.
    if (!key.empty()) {
        writeMessage(prompt, key);
    }
    playOpenMenu();
    show(prompt, true);
    // The delete prompt uses its own fields, so it leaves alone the space that another prompt or
    // notification has stored.
    const bool forDelete = space == "DeletePrompt";
    (forDelete ? previousSelectedSpaceLoad : previousSelectedSpace) = selectedSpace;
    rememberSelections(forDelete);
    // The selection starts on the refusing answer, so an immediate confirm press declines.
    enterPrompt(space, prompt, "NoButton");
    return true;
}

// forDelete must agree with how the prompt was opened, true for the delete prompt only; otherwise
// the space and selection come from the wrong pair of fields.
void CharacterCreation::closePrompt(Ref<Node> prompt, bool forDelete) {
    if (cantPressButtons) {
        return;
    }
    playOpenMenu();
    show(prompt, false);
    selectedSpace = forDelete ? previousSelectedSpaceLoad : previousSelectedSpace;
    giveSelectionsBack(forDelete);
    clearHoverMarksOfChildren(prompt);
    start(CantPressButtons(), "CantPressButtons");
}

void CharacterCreation::rememberSelections(bool forDelete) {
    const Ref<Selectable> owners = agent && agent->mainGUI ? agent->mainGUI->curSelected : Ref<Selectable>();
    (forDelete ? previousCurSelectedMainGUILoad : previousCurSelectedMainGUI) = owners;
    if (const Ref<MenuGUI> menu = menuController()) {
        // There is one such field for all prompts, unlike the owner's selection above.
        previousCurSelectedMenuGUI = menu->curSelected;
    }
}

void CharacterCreation::giveSelectionsBack(bool forDelete) {
    // Mirrors enterPrompt, which clears the owner's selection for a gamepad only. The menu's
    // selection is changed and restored for every kind of controller.
    if (onGamepad(agent) && agent->mainGUI) {
        agent->mainGUI->curSelected = forDelete ? previousCurSelectedMainGUILoad : previousCurSelectedMainGUI;
    }
    if (const Ref<MenuGUI> menu = menuController()) {
        menu->curSelected = previousCurSelectedMenuGUI;
    }
}

void CharacterCreation::enterPrompt(std::string_view space, Ref<Node> prompt, std::string_view selected) {
    selectedSpace = std::string(space);
    if (onGamepad(agent) && agent->mainGUI) {
        // Emptied so that the prompt's button, selected in the menu below, is the only selection
        // left to a gamepad.
        agent->mainGUI->curSelected = {};
    }
    if (const Ref<MenuGUI> menu = menuController()) {
        menu->curSelected = selectableUnder(prompt, selected);
    }
    start(CantPressButtons(), "CantPressButtons");
}

void CharacterCreation::OpenSavePrompt() {
    openPrompt(savePrompt, "SavePrompt", gc->consoleVersion ? "PromptSaveCharacterConsole" : "PromptSaveCharacter");
}

void CharacterCreation::OpenClearCharacterPrompt() {
    openPrompt(clearCharacterPrompt, "ClearCharacterPrompt",
               gc->consoleVersion ? "PromptClearCharacterConsole" : "PromptClearCharacter");
}

void CharacterCreation::OpenCancelPrompt() {
    openPrompt(cancelPrompt, "CancelPrompt", "PromptCancelCharacter");
}

void CharacterCreation::OpenDeletePrompt(std::string characterName) {
    // The name is taken over only if the prompt really opened; a refused press leaves curDeleting
    // as it was.
    if (openPrompt(deletePrompt, "DeletePrompt", "")) {
        curDeleting = std::move(characterName);
    }
}

void CharacterCreation::CloseSavePrompt() {
    closePrompt(savePrompt, false);
}

void CharacterCreation::CloseClearCharacterPrompt() {
    closePrompt(clearCharacterPrompt, false);
}

void CharacterCreation::CloseCancelPrompt() {
    closePrompt(cancelPrompt, false);
}

void CharacterCreation::CloseDeletePrompt() {
    closePrompt(deletePrompt, true);
}

void CharacterCreation::CloseWorkshopSubmitPrompt() {
    closePrompt(workshopSubmitPrompt, false);
}

// Answers

void CharacterCreation::DoSave() {
    playOpenMenu();
    // Where the save prompt returns to. A notice of a failed write remembers the prompt instead, which is gone once
    // the notice is read; reading it then leads back to the tab under the prompt.
    const std::string underPrompt = previousSelectedSpace;
    const Ref<Selectable> ownersUnderPrompt = previousCurSelectedMainGUI;
    const Ref<Selectable> menusUnderPrompt = previousCurSelectedMenuGUI;
    // Gives no result back. A notification opened during the call shows itself by selectedSpace,
    // which the next test reads.
    SaveCharacter();
    show(savePrompt, false);
    // Opened from BasicDetails, the save prompt stored that name; the notification then stored
    // SavePrompt over it. Putting BasicDetails back lets CloseNotification return there and not to
    // a hidden prompt.
    if (selectedSpace == "Notification") {
        previousSelectedSpace = underPrompt;
        previousCurSelectedMainGUI = ownersUnderPrompt;
        previousCurSelectedMenuGUI = menusUnderPrompt;
        // leaveThroughPrompt does this in the other branch; here the editor stays open, so only
        // the hover marks are cleared.
        clearHoverMarksOfChildren(savePrompt);
    } else {
        // Restores the space and selections before the editor closes, so CloseCharacterCreation
        // does not run with the prompt still in front.
        leaveThroughPrompt(savePrompt);
        // A failure to fill the slot is logged and goes no further, so the editor still closes.
        try {
            if (const Ref<CharacterSelect> select = gc->mainGUI->characterSelectScript) {
                select->AddCustomCharacter(slotNumber);
            }
        } catch (const std::exception& error) {
            logError(std::string("Couldn't put the character into its slot: ") + error.what());
        }
        showingCharacterCreation = false;
        CloseCharacterCreation(false);
    }
    gc->unlocks->DoUnlockEarly("CreateCustomCharacter", "Extra");
}

void CharacterCreation::DoClearCharacter() {
    playOpenMenu();
    show(clearCharacterPrompt, false);
    leaveThroughPrompt(clearCharacterPrompt);
    const List<std::string>& slots = gc->sessionDataBig->customCharacterSlots;
    if (slotNumber >= 0 && slotNumber < slots.size()) {
        // The slot's text is only noted for removal here, before the editor closes. A slot number
        // out of range adds nothing, and the editor closes all the same.
        removeCustomCharacters.add(slots[slotNumber]);
    }
    showingCharacterCreation = false;
    CloseCharacterCreation(true);
}

/// Back to the space under the prompt, with its selections, and the prompt's buttons no longer hovered.
void CharacterCreation::leaveThroughPrompt(Ref<Node> prompt) {
    // Reads the fields that openPrompt filled for prompts other than the delete prompt, hence the
    // false below.
    selectedSpace = previousSelectedSpace;
    giveSelectionsBack(false);
    openedAlready = false;
    clearHoverMarksOfChildren(prompt);
}

// Leaves the editor without saving; the stored space and selections are not restored on this path.
void CharacterCreation::CloseFromCancelPrompt() {
    showingCharacterCreation = false;
    clearHoverMarksOfChildren(cancelPrompt);
    CloseCharacterCreation(false);
}

void CharacterCreation::PressedClearCharacter() {
    // Ignores a press that arrives while the editor is still marked as just opened, such as one
    // carried over from the menu before it.
    if (!justOpened) {
        OpenClearCharacterPrompt();
    }
}

}  // namespace gorvanth
