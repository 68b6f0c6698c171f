// Each frame's input of the present players: accept, withdraw, the look rows, the editor for a custom slot, a random
// character or random looks, and leaving the screen. Moving the cursor over the grid is the panels' own pad navigation.
#include <utility>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/selectable.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/widgets/chatlog.h"
#include "input/player_control.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/character_select.h"
#include "menus/menu_gui.h"
#include "menus/widgets/yes_no_popup_one_btn.h"

namespace gorvanth {

namespace {

bool pressed(std::string_view action, const Ref<Agent>& player) {
    return gc->playerControl->pressButtonDown(action, player);
}

/// The control under a player's cursor: a slot of the grid, something else (the look rows), or nothing.
struct SelectCursor {
    Ref<Selectable> control;
    Ref<InvSlot> slot;

    explicit SelectCursor(const Ref<Agent>& player) {
        control = player && player->mainGUI ? player->mainGUI->curSelected : Ref<Selectable>();
        slot = control ? control->get<InvSlot>() : Ref<InvSlot>();
    }

    bool onNothing() const { return !control; }
    bool onLooks() const { return control && !slot; }
    /// A control that is not a slot counts as slot 0.
    int slotNumber() const { return slot ? slot->slotNumber : 0; }
};

bool takesInput(const CharacterSelect& select) {
    const bool shown = select.canvas && select.canvas->enabled();
    if (!gc->gameEventsStarted || !gc->loadCompleteEarly || !shown || select.justOpened) {
        return false;
    }
    return !gc->menuGUI || !gc->menuGUI->onMenu;
}

bool somethingInFront() {
    const MainGUI& first = *gc->mainGUI;
    const bool creationJustClosed = first.characterCreationScript && first.characterCreationScript->justClosed;
    return (gc->chatLog && gc->chatLog->chatting) || first.openedCharacterCreation || creationJustClosed ||
           YesNoPopupOneBtn::holdsInput();
}

bool emptyCustomSlot(const CharacterSelect& select, const Ref<InvSlot>& slot) {
    const int custom = slot ? slot->slotNumber - select.slotAgentTypes.size() : -1;
    const List<std::string>& names = gc->sessionDataBig->customCharacterSlots;
    return custom >= 0 && (custom >= names.size() || names[custom].empty());
}

void submit(CharacterSelect& select, int playerNum, const SelectCursor& cursor) {
    if (cursor.onLooks()) {
        select.MoveBackFromCosmeticChoices(playerNum);
    } else if (emptyCustomSlot(select, cursor.slot)) {
        select.OpenCreation(playerNum, cursor.slot->slotNumber);
    } else if (select.choiceAccepted[playerNum]) {
        select.UnAcceptChoice(playerNum);
    } else {
        select.AcceptChoice(playerNum);
    }
}

/// The first extra button: the editor on a custom slot, else in or out of the look rows; nothing while the cursor is
/// on nothing, where stepping out of the rows would land it on the slot it last left.
void extra(CharacterSelect& select, int playerNum, const SelectCursor& cursor) {
    if (cursor.onNothing()) {
        return;
    }
    if (cursor.slotNumber() >= select.slotAgentTypes.size()) {
        select.OpenCreation(playerNum, cursor.slotNumber());
    } else if (select.choiceAccepted[playerNum]) {
        select.UnAcceptChoice(playerNum);
    } else if (!cursor.slot) {
        select.MoveBackFromCosmeticChoices(playerNum);
    } else {
        select.MoveToCosmeticChoices(playerNum);
    }
}

/// The second extra button: something random, for the look rows or for the slot.
void extra2(CharacterSelect& select, int playerNum, const SelectCursor& cursor) {
    if (select.choiceAccepted[playerNum]) {
        select.UnAcceptChoice(playerNum);
    } else if (cursor.onLooks()) {
        select.RandomLooks(playerNum);
    } else if (cursor.slot) {
        select.RandomCharacter(playerNum);
    }
}

}  // namespace

void CharacterSelect::onUpdate() {
    gamePadTimer += Time::deltaTime();
    lightLookRows();
    // The Return that sends a line of the lobby's chat lets the field go before this screen looks in the same frame;
    // it neither accepts nor gives up the character.
    const bool typing = std::exchange(fieldHadKeyboard, Input::textEntry()) || Input::textEntry();
    if (Input::keyDown(Key::M)) {
        ShowPlusImage();
    }
    if (!takesInput(*this)) {
        return;
    }
    if (pauseCountdown > 0) {
        pauseCountdown -= Time::deltaTime();
    }
    if (typing || somethingInFront()) {
        return;
    }
    updatePlayer1();
    for (int playerNum = 1; playerNum < kPlayers; ++playerNum) {
        const bool present = playerNum == 1
                                 ? gc->localCoop()
                                 : gc->fourPlayerMode && (playerNum == 2 || !gc->sessionDataBig->threePlayer);
        if (present) {
            updateOtherPlayer(playerNum);
        }
    }
    justAcceptedChoice[0] = false;
    justAcceptedChoice[1] = false;
}

void CharacterSelect::updatePlayer1() {
    const Ref<Agent> player = gc->playerAgent;
    SetInstructionText(0);
    const SelectCursor cursor(player);
    if (!gc->phoneVersion && (pressed("UISubmit", player) || pressed("UISubmit2", player))) {
        if (!cursor.onNothing()) {
            submit(*this, 0, cursor);
        }
    } else if (gc->playerControl->mouseButtonDown(0) && choiceAccepted[0] && !justAcceptedChoice[0]) {
        if (!gc->phoneVersion) {
            UnAcceptChoice(0);
        }
    } else if (pressed("UICancel", player)) {
        if (choiceAccepted[0]) {
            UnAcceptChoice(0);
        } else if (cursor.onLooks()) {
            MoveBackFromCosmeticChoices(0);
        } else if (!cursor.slot || cursor.slot != fakeSlot) {
            LeaveScreen(Input::buttonDown("Menu"));
        }
    } else if (pressed("UIExtra", player) && !gc->phoneVersion) {
        // On the keys too (Q or Backspace), as a pad's X: without the pointer there is no other way to the looks of a
        // character or into the editor of one already made.
        extra(*this, 0, cursor);
    } else if (pressed("UIExtra2", player)) {
        extra2(*this, 0, cursor);
    } else if (pressed("TeleportToObjective", player)) {
        RandomLooks(0);
    }
}

void CharacterSelect::updateOtherPlayer(int playerNum) {
    const Ref<Agent> player = gc->player(playerNum + 1);
    SetInstructionText(playerNum);
    const SelectCursor cursor(player);
    if (cursor.onNothing()) {
        return;
    }
    if (pressed("UISubmit", player)) {
        submit(*this, playerNum, cursor);
    } else if (pressed("UICancel", player)) {
        if (choiceAccepted[playerNum]) {
            UnAcceptChoice(playerNum);
        } else if (cursor.onLooks()) {
            MoveBackFromCosmeticChoices(playerNum);
        } else if (cursor.slot != fakeSlot) {
            gc->mainGUI->HideCharacterSelect();
        }
    } else if (pressed("UIExtra", player)) {
        extra(*this, playerNum, cursor);
    } else if (pressed("UIExtra2", player)) {
        extra2(*this, playerNum, cursor);
    }
}

}  // namespace gorvanth
