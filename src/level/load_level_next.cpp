// From a finished floor to the next: the players are stored, the curtains close, and the floor counters move on.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "editor/level_editor.h"
#include "effects/status_effect_display.h"
#include "effects/status_effects.h"
#include "engine/physics/physics.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "input/player_control.h"
#include "level/content/level_data.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "menus/screens/ending.h"
#include "menus/screens/fader.h"
#include "menus/screens/pro_tip.h"
#include "net/heartbeat_instance.h"
#include "net/object_mult.h"
#include "platform/alien_fx.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "save/save_game.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {

namespace {

constexpr float kFinishPollInterval = 0.1f;
// Floors after which an endless run starts again at floor 1.
constexpr int kEndlessLastFloor = 15;
constexpr int kQuickGameLastFloor = 10;

/// The ending or a finished campaign decides where a run goes instead of the next floor. True when it did.
bool leftForSomewhereElse(LoadLevel& loader) {
    // The order decides: a level or chunk under edit goes back to the editor before a finished
    // campaign or an ending is looked at.
    if (gc->wasLevelEditingLevel || gc->wasLevelEditingChunk) {
        gc->levelEditor->ReturnToLevelEditor();
        return true;
    }
    if (gc->customCampaign && gc->finishedCustomCampaign) {
        if (gc->wasLevelEditing) {
            gc->levelEditor->ReturnToLevelEditor();
        } else if (!gc->multiplayerMode) {
            loader.QuitToMainMenu("CustomCampaign");
        }
        // This holds even if neither branch ran, as in multiplayer outside the editor: a finished
        // campaign still stops NextLevel.
        return true;
    }
    if (gc->ending->endingState != 0) {
        if (gc->sessionDataBig->dailyRun) {
            loader.QuitToMainMenu("DidDailyRun");
        } else if (gc->wasLevelEditing) {
            gc->levelEditor->ReturnToLevelEditor();
        } else if (!gc->customCampaign) {
            // Level 0 is the home base, where an ordinary run goes after its ending.
            loader.RestartGame(0);
        } else {
            loader.QuitToMainMenu("CustomCampaign");
        }
        return true;
    }
    return false;
}

/// The dead go on as ghosts; those who only pretended get up.
void settleDeadPlayers() {
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player->fakeDead) {
            player->setDead(false);
        } else if (player->dead()) {
            player->setDead(false);
            // The server makes ghosts of all dead players, a client only of its own. On a client,
            // a remote player is merely no longer dead.
            if (gc->serverPlayer || player->localPlayer) {
                player->ghost = true;
                player->objectSprite->agentColorDirty = true;
                player->health = 0;
            }
        }
    }
}

/// The players' belongings leave the floor with them, which takes an item still being aimed away from its holder; so
/// the aims end first.
void endAims() {
    // Player numbers start at 1, and a number may have no GUI or no inventory interface yet.
    for (int number = 1; number <= gc->localPlayerSlots(); ++number) {
        const Ref<MainGUI> gui = gc->mainGUIOf(number);
        if (gui && gui->invInterface) {
            gui->invInterface->HideTarget();
        }
    }
}

void storePlayers() {
    for (const Ref<Agent> player : gc->playerAgentList) {
        // Multiplayer stores a player under the player colour, other games under the isPlayer
        // number.
        if (gc->multiplayerMode) {
            guarded("NextLevel Store Error: ", player,
                    [&] { gc->sessionData->Store(player->playerColor(), Ref<Agent>(), true); });
        } else {
            gc->sessionData->Store(player->isPlayer, Ref<Agent>(), true);
        }
    }
}

/// Both ways out of a level end the same: no more buttons, no music, curtains, and a stopped clock.
void closeCurtains() {
    gc->playerControl->SetCantPressGameplayButtons("All", 1, 0);
    gc->audioHandler->MusicFade();
    gc->alienFX->ReturnToNormal();
    gc->mainGUI->faderReal->CurtainsClose();
    gc->SetTimeScaleZero();
}

// NextLevel calls this before storePlayers, so the clearing cannot remove what Store writes for
// the next floor.
void forgetFollowersAndLooks(LoadLevel& loader) {
    gc->sessionData->ClearNPCData();
    if (gc->challenges->contains("NewCharacterEveryLevel")) {
        SessionDataBig& session = *gc->sessionDataBig;
        session.characterStartingItems1.clear();
        session.characterStartingItems2.clear();
        session.characterStartingItems3.clear();
        session.characterStartingItems4.clear();
    }
    loader.SetNextLevelSkinHair();
    loader.ResetStatics();
}

bool everyPlayerFinished() {
    // An empty player list counts as finished.
    return !gc->playerAgentList.any([](Ref<Agent> player) { return !player->finishedLevelRealMult; });
}

/// Marks this peer's player as done and shows its stats screen.
void finishLocalPlayer() {
    gc->playerAgent->finishedLevelRealMult = true;
    // Only the phone version opens the stats screen here, and only if it is not already showing.
    if (gc->phoneVersion) {
        gc->mainGUI->HideScrollingMenu();
        if (!gc->mainGUI->statsScreen->activeSelf()) {
            gc->mainGUI->ShowStatsScreen();
        }
    }
}

}  // namespace

// Takes the players out of the floor as far as the closed curtains. The floor counters do not move
// here; LoadLevel2 raises them through IncreaseLevel.
void LoadLevel::NextLevel() {
    if (gc->multiplayerMode) {
        HeartbeatInstance::setIsLoading(true);
    }
    // Physics stops stepping before the early return below, so this also applies when the run goes
    // elsewhere or the switch has already begun.
    physics::setAutoStep(false);
    // The check for another destination comes first and has effects of its own, so it runs even
    // while switchingLevel is set.
    if (leftForSomewhereElse(*this) || switchingLevel) {
        return;
    }
    logInfo(
        "<color=yellow>--------------------------------------------NextLevel-------------------------------------------"
        "-"
        "</color>");
    // Set before the rest of the work, so that a repeated call returns above and does not store
    // the players or close the curtains twice.
    switchingLevel = true;
    if (gc->menuGUI->onMenu) {
        gc->menuGUI->CloseAllMenus();
        gc->menuGUI->CloseMainMenu();
    }
    gc->sessionDataBig->progressedToLevel2 = true;
    if (gc->multiplayerMode) {
        gc->playerAgent->objectMult->NextLevel();
    }
    // Comes before storePlayers, so the players are stored as raised or as ghosts, not as dead.
    settleDeadPlayers();
    gc->loadedClientData = false;
    forgetFollowersAndLooks(*this);
    for (const Ref<Agent> player : gc->playerAgentList) {
        // One player in debt to the cops is enough to bring extra cops for everybody, hence the
        // break.
        if (player->statusEffects->hasStatusEffect("OweCops1") || player->statusEffects->hasStatusEffect("OweCops2")) {
            gc->sessionData->nextLevelExtraCops = true;
            break;
        }
    }
    if (gc->serverPlayer) {
        gc->ChangeStockPrice("Random");
    }
    gc->SetMainStockPrice();
    endAims();
    storePlayers();
    closeCurtains();
}

Routine LoadLevel::NextLevelDelayed() {
    co_await seconds(1);
    // All checks run after the wait, so a switch that began during that second turns this call
    // away.
    NextLevel();
}

void LoadLevel::LoadLevel2() {
    if (gc->customLevel && customLevel) {
        // The custom level's mutators leave all three challenge lists, or they would stay in force
        // on the next level. A mutator that was also chosen by other means goes with them.
        for (const std::string mutator : customLevel->levelMutators) {
            gc->challenges->remove(mutator);
            gc->sessionDataBig->challenges->remove(mutator);
            gc->sessionDataBig->originalChallenges->remove(mutator);
        }
    }
    // The save comes before IncreaseLevel, while the session still holds the number of the
    // finished floor. ContinueGame2 relies on this and raises the counters after loading, so the
    // two must change together. The home base and the tutorial are not saved.
    if (!oneOf(gc->levelType, {"HomeBase", "Tutorial"})) {
        gc->saveGame->Save();
    }
    if (gc->consoleVersion) {
        gc->unlocks->SaveUnlockData();
    }
    gc->sessionDataBig->nextLevelType = "Normal";
    IncreaseLevel();
    start(gc->mainGUI->proTip->SetProTipLevelEnd(), "SetProTipLevelEnd");
}

// Moves the run on by one floor. curLevelEndless and curLevelActual rise on each call, while
// curLevel can wrap: in an endless run floor 15 is followed by 1, and in an endless quick game
// floor 10 is. Without "Endless", 15 simply becomes 16.
void LoadLevel::IncreaseLevel() {
    SessionDataBig& session = *gc->sessionDataBig;
    session.curLevelEndless++;
    session.curLevelActual++;
    const bool endless = session.challenges->contains("Endless");
    // The test is for equality, so a floor number already above the limit keeps rising.
    if (endless && session.curLevel == kEndlessLastFloor) {
        session.curLevel = 1;
        logInfo("CURLEVEL_9: {}", session.curLevel);
    } else if (endless && session.challenges->contains("QuickGame") && session.curLevel == kQuickGameLastFloor) {
        session.curLevel = 1;
        logInfo("CURLEVEL_9.5: {}", session.curLevel);
    } else {
        session.curLevel++;
        logInfo("CURLEVEL_10: {}", session.curLevel);
    }
}

void LoadLevel::SetNextLevelSkinHair() {
    SessionDataBig& session = *gc->sessionDataBig;
    // The arrays run in parallel: one slot holds the whole look of one player, so a new look field
    // needs its copy here too.
    for (int slot = 0; slot < nextHairType.size(); ++slot) {
        session.hairType[slot] = nextHairType[slot];
        session.hairColor[slot] = nextHairColor[slot];
        session.facialHairColor[slot] = nextFacialHairColor[slot];
        session.facialHairType[slot] = nextFacialHairType[slot];
        session.skinColor[slot] = nextSkinColor[slot];
        session.hairColor32[slot] = nextHairColor32[slot];
        session.facialHairColor32[slot] = nextFacialHairColor32[slot];
        session.skinColor32[slot] = nextSkinColor32[slot];
    }
}

// Outside multiplayer there is nobody to wait for and the next level starts at once. Otherwise
// this marks the local player as done, polls until all players are, and then calls NextLevel
// itself.
Routine LoadLevel::WaitForEveryoneToFinishLevel() {
    if (!gc->multiplayerMode) {
        NextLevel();
        co_return;
    }
    finishLocalPlayer();
    while (true) {
        // The answer is taken before the pause, so NextLevel follows one interval, 0.1 seconds,
        // after the last player was seen to finish.
        const bool allFinished = everyPlayerFinished();
        co_await seconds(kFinishPollInterval);
        if (allFinished) {
            // Players may finish while a load, restart or switch is under way. The routine then
            // ends without trying again.
            if (gc->loadComplete && !restartingGame && !switchingLevel) {
                NextLevel();
            }
            co_return;
        }
    }
}

// Waits like the routine above but does not call NextLevel; it simply ends once all players are
// done.
Routine LoadLevel::WaitForEveryoneToFinishLevelClient() {
    if (!gc->multiplayerMode) {
        co_return;
    }
    finishLocalPlayer();
    while (!everyPlayerFinished()) {
        co_await seconds(kFinishPollInterval);
    }
}

// Leaves the level to resume a saved game. Unlike NextLevel it does not store the players, because
// ContinueGame2 loads their state from the save.
void LoadLevel::ContinueGame() {
    logInfo("CONTINUE GAME");
    continueGame = true;
    switchingLevel = true;
    gc->sessionDataBig->progressedToLevel2 = true;
    if (gc->multiplayerMode) {
        gc->playerAgent->objectMult->ContinueGame();
    }
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player->localPlayer) {
            player->statusEffects->myStatusEffectDisplay->DestroyAllDisplayPieces();
            player->statusEffects->myTraitDisplay->DestroyAllDisplayPieces();
        }
    }
    forgetFollowersAndLooks(*this);
    closeCurtains();
}

Routine LoadLevel::ContinueGame2() {
    const Ref<SaveGame> saveGame = gc->saveGame;
    if (mustDepleteContinue) {
        saveGame->DepleteContinue();
        saveGame->depletedContinue = false;
    }
    gc->sessionDataBig->restoringGame = true;
    if (gc->serverPlayer) {
        saveGame->Load(false, gc->multiplayerMode);
    } else {
        saveGame->LoadClient(false);
    }
    // The console and store builds finish their loads later.
    if (gc->consoleVersion || gc->usingUWP || gc->usingGDK) {
        // The flag must be polled here, as Load may return before the data has arrived; the steps
        // below would otherwise run on an unrestored session.
        while (!saveGame->loadedGame) {
            co_await nextFrame();
        }
    }
    // Cleared for the next load, which would otherwise find the flag already set and not wait.
    saveGame->loadedGame = false;
    gc->loadedClientData = false;
    gc->sessionData->gotData = true;
    gc->sessionDataBig->nextLevelType = "Normal";
    // The saved floor is the finished one, so the server counts it now. A client leaves its
    // counters alone here.
    if (gc->serverPlayer) {
        IncreaseLevel();
    }
    start(gc->mainGUI->proTip->SetProTipLevelEnd(), "SetProTipLevelEnd");
}

void LoadLevel::SaveLoadoutChanges() {
    SessionDataBig& session = *gc->sessionDataBig;
    // This array starts at 0 but loadoutList is read from 1, so slot 1 pairs loadoutList[1] with
    // loadouts1, and slot 4 pairs loadoutList[4] with loadouts4.
    const Array<List<std::string>*, 4> chosen{&session.loadouts1, &session.loadouts2, &session.loadouts3,
                                              &session.loadouts4};
    for (int slot = 1; slot <= chosen.size(); ++slot) {
        List<Shared<Unlock>>& entries = session.loadoutList[slot];
        for (int index = 0; index < entries.size(); ++index) {
            if (!entries[index]) {
                logError("Error Saving loadouts in RestartGame");
                return;
            }
            // Only the first entry found among the slot's chosen names is emptied; the break then
            // moves on to the next slot.
            if (chosen[slot - 1]->contains(entries[index]->unlockName)) {
                entries[index] = nullptr;
                break;
            }
        }
    }
}

}  // namespace gorvanth
