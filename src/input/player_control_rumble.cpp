// Pad rumble, the window's focus, the fixed step's clearing of the attack flags, and the toolbar buttons of the touch
// layout.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input_player.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/widgets/chatlog.h"
#include "input/player_control.h"
#include "input/player_control_steps.h"
#include "items/inv_database.h"
#include "platform/alien_fx.h"

namespace gorvanth {
namespace {

// Drives pad rumble, mutes and restores sound as the window loses and gains focus, clears the
// attack flags on each fixed step, and moves items on and off the toolbar. Vibrate turns the
// motors on at once and leaves Vibrate2 to turn them off after the duration. soundEffectVol
// carries the volume from a loss of focus to the next gain. The flags cleared by onFixedUpdate are
// the ones keyCheckHeld relies on, so they live no longer than one fixed step.
constexpr int kHalfRumble = 50;
constexpr float kJustFocusedTime = 0.1f;

// Folds three cases into null: no input player, no pad, and a pad that cannot vibrate. The callers
// need a single test.
engine::Pad* firstPad(const engine::InputPlayer* input) {
    if (!input || input->pads().empty()) {
        return nullptr;
    }
    engine::Pad& pad = *input->pads().front();
    return pad.supportsVibration() ? &pad : nullptr;
}

}  // namespace

void PlayerControl::Vibrate(int playerNum, float intensity, float duration) {
    const bool keyboardFirst = gc->playerAgent && gc->playerAgent->controllerType == "Keyboard";
    const SessionDataBig& big = *gc->sessionDataBig;
    // Index 0 is filler, so that player numbers from 1 can be used directly.
    const std::array<int, kPlayers + 1> settings = {0, big.vibrationG1, big.vibrationG2, big.vibrationG3,
                                                    big.vibrationG4};
    if (playerNum < 1 || playerNum > kPlayers || (playerNum == 1 && keyboardFirst)) {
        return;
    }
    // The settings count pads, not players. With player 1 on the keyboard, player 2 holds the
    // first pad and uses vibrationG1; otherwise player 2 uses vibrationG2.
    const int setting = settings[keyboardFirst ? playerNum - 1 : playerNum];
    if (setting == 0) {
        return;
    }
    // A setting of 50 halves the strength, so 0.8 becomes 0.4. Every other setting except 0 leaves
    // it whole.
    const float level = setting == kHalfRumble ? intensity * 0.5f : intensity;
    DoVibration(playerNum, level);
    start(Vibrate2(playerNum, level, duration));
}

void PlayerControl::DoVibration(int playerNum, float intensity) {
    if (playerNum < 1 || playerNum > kPlayers) {
        return;
    }
    if (engine::Pad* pad = firstPad(mappedPlayer[playerNum - 1])) {
        pad->setVibration(intensity, intensity);
    }
}

Routine PlayerControl::Vibrate2(int playerNum, float, float duration) {
    co_await seconds(duration);
    if (playerNum == 1) {
        // Asked again after the wait, as player 1's controller type can change while the rumble
        // runs.
        if (!(gc->playerAgent && gc->playerAgent->controllerType == "Keyboard")) {
            DoVibration(1, 0);
        }
    } else if (playerNum >= 2 && playerNum <= kPlayers) {
        DoVibration(playerNum, 0);
    }
}

void PlayerControl::StopVibration() {
    for (int i = 0; i < kPlayers; ++i) {
        if (!slotActive(i)) {
            continue;
        }
        if (engine::Pad* pad = firstPad(mappedPlayer[i])) {
            pad->stopVibration();
        }
    }
}

void PlayerControl::OnApplicationFocus(bool focusStatus) {
    if (!gc) {
        return;
    }
    // Until didSetSoundEffectVol is set, a loss of focus neither saves the volume nor mutes
    // anything.
    if (!focusStatus && gc->didSetSoundEffectVol) {
        StopVibration();
        logInfo("Window Lose Focus");
        gc->outOfFocus = true;
        if (!gc->soundWhenUnfocused && gc->musicPlayer) {
            gc->musicPlayer->pause();
        }
        // Saved before the muting below, or the 0 would be saved in its place. A volume that was
        // already 0 is saved as 0, and the gain of focus then leaves it alone.
        soundEffectVol = gc->SFXVolume;
        if (gc->SFXVolume != 0 && !gc->soundWhenUnfocused) {
            gc->SFXVolume = 0;
            gc->audioHandler->ChangeAllSoundVolumes();
        }
    } else if (focusStatus) {
        logInfo("Window Gain Focus");
        gc->outOfFocus = false;
        if (gc->musicPlayer) {
            gc->musicPlayer->unpause();
        }
        if (soundEffectVol != 0) {
            gc->SFXVolume = soundEffectVol;
            gc->audioHandler->ChangeAllSoundVolumes();
        }
    }
    // From here on the code runs for both a loss and a gain of focus.
    if (!gc->playerAgent) {
        return;
    }
    if (gc->playerAgent->controllerTypeSpecific == "Keyboard") {
        if (gc->mainGUI && gc->mainGUI->invInterface) {
            gc->mainGUI->invInterface->HideTooltip();
        }
        start(ApplicationJustFocused(), "ApplicationJustFocused");
    }
    if (const Ref<MainGUI> gui = gc->playerAgent->mainGUI;
        gui && !gui->openedCharacterSelect && !gui->openedCharacterCreation) {
        gui->overInterface = false;
    }
    if (gc->multiplayerMode && !gc->phoneVersion && gc->chatLog) {
        gc->chatLog->start(gc->chatLog->RetainCurrentVal(), "RetainCurrentVal");
    }
}

// applicationJustFocused stays up for 0.1 seconds and one more frame. preventClicks is raised
// along with it but not lowered here.
Routine PlayerControl::ApplicationJustFocused() {
    gc->mainGUI->preventClicks = true;
    applicationJustFocused = true;
    co_await seconds(kJustFocusedTime);
    co_await nextFrame();
    applicationJustFocused = false;
}

void PlayerControl::OnApplicationQuit() {
    if (!gc->consoleVersion && gc->alienFX) {
        gc->alienFX->ReleaseAlienFX();
    }
}

void PlayerControl::onFixedUpdate() {
    if (!gc->gameEventsStarted || players == 0) {
        return;
    }
    for (int i = 0; i < kPlayers; ++i) {
        if (!slotActive(i)) {
            continue;
        }
        // Reads the released flags, so it has to come before they are cleared below. This is what
        // ends the swallowing of a press in pressedOnInterface.
        if ((releasedAttack[i] || releasedSpecialAbility[i]) && mainGUI[i] && mainGUI[i]->invInterface) {
            mainGUI[i]->invInterface->justPressedAttackOnInterface = false;
        }
        pressedAttack[i] = false;
        releasedAttack[i] = false;
        heldAttack[i] = false;
        pressedSpecialAbility[i] = false;
        releasedSpecialAbility[i] = false;
        heldSpecialAbility[i] = false;
    }
    // Counts a block out over two steps: 1 becomes 2, and 2 becomes 0 on the next. A block set to
    // 1 between steps therefore outlasts one whole fixed step.
    if (cantPressGameplayButtons == 2) {
        cantPressGameplayButtons = 0;
    } else if (cantPressGameplayButtons == 1) {
        cantPressGameplayButtons = 2;
    }
}

void PlayerControl::FakeMoveItemToToolbarSlot(Ref<InvSlot> slot, int placedItemInToolbar) {
    // A placedItemInToolbar of -1 rules the move out, and so do slots of the three listed types;
    // they get the plain right click.
    const bool movable = placedItemInToolbar != -1 && slot->isActiveAndEnabled() &&
                         !oneOf(slot->slotType, {"Chest", "NPCChest", "UseOn"});
    const Ref<MainGUI> gui = mainGUI[0];
    if (movable && gui && gui->openedInventory && !gui->invInterface->transparentInventory) {
        if (gc->fourPlayerMode && gui->fourPlayerNoToolbar) {
            slot->rightClickSlot();
            return;
        }
        // Toolbar slots are numbered after the inventory's. With 30 inventory slots, toolbar place
        // 2 is slot 32.
        slot->database->MoveItemToToolbarSlot(slot->slotNumber, placedItemInToolbar + slot->database->playerInvSlots);
        gui->invInterface->start(gui->invInterface->SwitchTooltip(slot), "SwitchTooltip");
        justMovedToToolbar[0] = true;
    }
    slot->rightClickSlot();
}

void PlayerControl::FakeRemoveItemFromToolbar(Ref<InvSlot> slot) {
    // When the item cannot be moved, the player gets the response for a full inventory.
    if (!slot->database->MoveItemFromToolbar(slot->slotNumber)) {
        slot->database->PlayerFullResponse(gc->playerAgent);
    }
}

}  // namespace gorvanth
