// Leaving a game for the main menu, and the multiplayer waits before a restart until every player has chosen.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/widgets/chatlog.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "level/chunk_load_basic.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "menus/screens/fader.h"
#include "menus/screens/pro_tip.h"
#include "net/multi_play_manager.h"
#include "net/network_manager_b.h"
#include "net/network_manager_uwp.h"
#include "net/network_report.h"
#include "net/network_server.h"
#include "net/object_mult.h"
#include "platform/alien_fx.h"
#include "progression/unlocks.h"
#include "save/save_game.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

// Takes a running game down to the main menu, and holds a multiplayer restart until the players
// agree. QuitToMainMenu does at once what needs the old run intact: refunds, saves, notes in the
// session and messages to the other players. It starts QuitToMainMenu2, which clears the session,
// stops the network and either loads a scene or returns to the menu within the current one. The
// two WaitForEveryoneToSelectCharacter routines pass control back and forth until no choice is
// withdrawn, then call RestartGame. Two flags, quittingToMainMenu and
// waitingForEveryoneToSelectCharacter, keep a second call from running the same work twice.
constexpr float kSelectPollInterval = 0.1f;
// Counted in frames, so a mainTimeScale of 0 does not stretch it: at 60 frames a second, 120
// frames last 2 seconds.
constexpr int kQuitFailSafeFrames = 120;

// An empty name means that no choice stands. That covers a choice taken back too, which is how
// WaitForEveryoneToSelectCharacter2 notices that it has to cancel.
bool hasNextCharacter(Ref<Agent> player) {
    return !player->multNextCharacter.empty();
}

/// On the phone the loading screen says why the game was left.
void showQuitReasonOnPhone(const std::string& quitReason) {
    // A menu without a challenge list or a nugget slot has nothing there to clear.
    guarded("Error clearing the menu's texts: ", [] {
        if (gc->menuGUI->mutatorList) {
            gc->menuGUI->mutatorList->text = "";
        }
        if (gc->dailyRunText) {
            gc->dailyRunText->text = "";
        }
        if (gc->questMarkerNest) {
            gc->questMarkerNest->setActive(false);
        }
        if (gc->menuGUI->nuggetSlot) {
            gc->menuGUI->nuggetSlot->setActive(false);
        }
    });
    const Ref<ProTip> proTip = gc->mainGUI->proTip;
    proTip->node()->setActive(true);
    proTip->setEnabled(true);
    // Only an online host gets a default reason. With an empty quitReason a host looks up
    // "ServerQuit", while a client or offline player looks up the empty key and ends at "Loading"
    // below.
    const bool hostOnline = gc->multiplayerMode && gc->serverPlayer;
    const std::string reason = quitReason.empty() && hostOnline ? "ServerQuit" : quitReason;
    std::string text = gc->nameDB->GetName(reason, "Interface");
    // A reason that is no key of the table comes back as the lookup's failure.
    if (reason.empty() || text.find("E_") != std::string::npos) {
        text = gc->nameDB->GetName(hostOnline ? "ServerQuit" : "Loading", "Interface");
    }
    // The lookup can succeed and still give only blanks, so this check comes after the fallback
    // and covers both results.
    if (trim(text).empty()) {
        text = gc->nameDB->GetName("UnexpectedError", "Interface");
    }
    // Applied last, so that the sprite tag goes into whichever text was chosen above.
    proTip->setText(replaceAll(text, "……", "<sprite=\"ProTip\" name=\"e6\">"));
}

/// A client takes its player along into the saved run before it goes.
void storeClientPlayer() {
    const Ref<Agent> player = gc->playerAgent;
    guarded("Error storing data during QuitToMainMenu: ", player, [&] {
        // The body has to be changed back before Store, or the run would keep the borrowed body in
        // place of the player's own character. The chain undoes one change at most, the first that
        // matches.
        if (player->agentName() == "MechFilled") {
            player->statusEffects->MechTransformBack(false);
        } else if (player->agentName() == "WerewolfB") {
            player->statusEffects->WerewolfTransformBack(false);
        } else if (player->possessing) {
            player->statusEffects->Depossess(player->inventory->FindItem("Depossessor"), false);
        }
        gc->sessionData->Store(player->playerColor(), Ref<Agent>(), false);
        // A player who has finished the level gets its data stored, but no save is written from
        // here.
        if (!player->finishedLevel) {
            gc->saveGame->Save();
        }
    });
}

}  // namespace

void LoadLevel::QuitToMainMenu(std::string quitReason) {
    // This stands ahead of the check for a repeated quit, so the room manager is told on each call
    // made in multiplayer mode, even one that returns just below.
    if (gc->multiplayerMode) {
        logInfo("多人模式已终止！！！");
        // A LAN game has no room manager to tell.
        if (const Ref<MultiPlayManager> rooms = MultiPlayManager::Instance()) {
            rooms->OnMultiplayerModeEnded();
        }
    }
    // Lets the first quit through and turns later ones away. Without it a second call would save,
    // notify and start QuitToMainMenu2 again.
    if (quittingToMainMenu) {
        logInfo("Want to quit, but no need for multiple time");
        return;
    }
    if (gc->phoneVersion) {
        gc->mainGUI->ShowMainMenu();
    }
    logInfo("QuitToMainMenu");
    quittingToMainMenu = true;
    switchLevelMessage = "LoadingMainMenu";
    const Ref<ProTip> proTip = gc->mainGUI->proTip;
    proTip->SetActualText();
    gc->mainGUI->HideDialogueBox();
    for (const Ref<Label> text : {proTip->protipEscText, proTip->protipEscTextJ}) {
        if (text) {
            text->node()->setActive(false);
        }
    }
    if (proTip->protipEscImage) {
        proTip->protipEscImage->node()->setActive(false);
    }
    // The quit must go on even if the menu or the sound fails, so such steps run inside guarded
    // blocks. Within one block, a failure skips the steps after it.
    guarded("Error darkening the screen: ", [] {
        // A menu without its black screen has nothing to darken.
        if (const Ref<CanvasGroup> black = gc->menuGUI->blackScreenCanvasGroup) {
            black->alpha = 1;
            black->blocksRaycasts = true;
        }
        if (!gc->menuGUI->onMenu) {
            gc->menuGUI->OpenMainMenu();
        }
        gc->audioHandler->StopAllSounds();
        gc->audioHandler->MusicStop();
        gc->alienFX->ReturnToNormal();
    });
    SessionDataBig& session = *gc->sessionDataBig;
    // Gives back what was paid for loadouts and zeroes the counter, so that the same sum can't be
    // refunded twice. With 20 nuggets and 7 spent, the player leaves with 27 and a counter of 0.
    if (session.loadoutNuggetsSpent > 0) {
        session.nuggets += session.loadoutNuggetsSpent;
        session.loadoutNuggetsSpent = 0;
    }
    guarded("Error fading out: ", [] {
        gc->mainGUI->fader->get<Animator>()->play("FadedOut");
        gc->mainGUI->faderReal->AddLetterboxSides();
    });
    // Invalidating wins when both flags are set; the continue is then not depleted separately.
    if (mustInvalidateSave) {
        gc->saveGame->Invalidate(gc->multiplayerMode);
    } else if (mustDepleteContinue) {
        gc->saveGame->DepleteContinue();
        gc->saveGame->depletedContinue = false;
    }
    // Must come before QuitToMainMenu2 starts, because that routine clears the stored data that
    // this call fills and saves. The home base and the tutorial are left out, as is a level that
    // hasn't finished loading.
    if (!gc->serverPlayer && !oneOf(gc->levelType, {"HomeBase", "Tutorial"}) && gc->loadComplete &&
        !gc->gettingInvitedToGame) {
        storeClientPlayer();
    }
    restartingGame = true;
    if (gc->wasLevelEditing) {
        gc->chunkLoadBasic->chunkListBasicTemp.clear();
    }
    session.levelEditing = false;
    // QuitToMainMenuClearStuff leaves this field alone, so the reason outlasts the clearing of the
    // session.
    session.quitToMainMenuReason = quitReason;
    noteQuitReason(quitReason);
    session.useCustomLevelChunks = false;
    session.useOnlyChunkPackChunks = false;
    // Leaving before the tutorial is finished counts as finishing it, and that is saved at once.
    // Otherwise only the console version writes the unlocks here, except for the two reasons named
    // below.
    if (!session.finishedTutorial) {
        session.finishedTutorial = true;
        gc->unlocks->SaveUnlockData(true);
    } else if (gc->consoleVersion && !oneOf(quitReason, {"ChangeSaveSlot", "DeleteUnlockData"})) {
        gc->unlocks->SaveUnlockData();
    }
    guarded("Error starting the quit: ", [&] { start(QuitToMainMenu2(), "QuitToMainMenu2"); });
    gc->playerControl->SetCantPressGameplayButtons("All", 1, 0);
    if (gc->multiplayerMode && gc->playerAgent) {
        // The result tells whether the message went out. A failure costs a warning only, and the
        // quit carries on.
        if (!guarded("", [&] {
                // A host cancelling from the character select with this reason takes the other
                // branch, and so sends no RpcServerQuit.
                if (gc->serverPlayer && quitReason != "CancelFromCharacterSelectMultJoin") {
                    // A host whose server never came up, as on a port that another program holds, has nobody to
                    // tell.
                    if (NetworkServer::active) {
                        gc->playerAgent->objectMult->RpcServerQuit();
                    }
                } else if (!oneOf(quitReason, {"Kicked", "Banned"})) {
                    // A player that the host sent away has been let go there already: its word that it leaves
                    // would name a player who is gone.
                    gc->playerAgent->objectMult->QuitToMainMenu();
                }
            })) {
            logWarning("Could not tell the other players about the quit");
        }
    }
    gc->mainTimeScale = 0;
    if (gc->phoneVersion) {
        showQuitReasonOnPhone(quitReason);
    }
}

Routine LoadLevel::QuitToMainMenu2() {
    // The frame's wait keeps the network up long enough for QuitToMainMenu to send its farewell,
    // since the connection is stopped further down.
    if (gc->mainGUI->proTip) {
        co_await nextFrame();
    }
    QuitToMainMenuClearStuff();
    ResetStatics();
    SessionDataBig& session = *gc->sessionDataBig;
    session.newCharacter = "";
    session.newCharacter2 = "";
    session.setCustomData1(nullptr);
    session.customData2 = nullptr;
    session.customData3 = nullptr;
    session.customData4 = nullptr;
    // QuitToMainMenuClearStuff has already reset the session's multiplayer flag, so the test has
    // to use the one in gc, which is still as it was during the game.
    if (gc->multiplayerMode) {
        logInfo("MULTIPLAYER QUIT");
        session.multiplayerMode = false;
        if (!gc->serverPlayer) {
            gc->networkManagerB->StopClientingExtra();
            // A client that may change scenes is done here. One that may not goes on to the return
            // within the scene at the end, as a host does.
            if (!gc->noSceneChangeReturn) {
                loadScene("BetweenLevels");
                co_return;
            }
        } else {
            session.progressedToLevel2 = false;
            gc->networkManagerB->StopHostingExtra();
            logInfo("StopHost");
        }
    } else if (!gc->networkManagerUWP) {
        logInfo("Instantiate NetworkManager (LoadLevel)");
        gc->InstantiateNetworkManager();
    } else {
        logInfo("Destroy NetworkManager (LoadLevel)");
        gc->networkManagerUWP->DestroyNetworkManager(true);
    }
    if (!gc->noSceneChangeReturn) {
        LoadScene("BetweenLevels");
        co_return;
    }
    // No scene load follows on this path, so the game controller's mode flags have to be reset by
    // hand; otherwise the menu would still run with those of the game just left.
    gc->returningToMainMenu = true;
    gc->multiplayerMode = false;
    gc->coopMode = false;
    gc->fourPlayerMode = false;
    const Ref<Fader> fader = gc->mainGUI->faderReal;
    gc->mainGUI->invInterface->HideCursorText();
    gc->levelEnded = true;
    // The animator and canvas are switched on before the fader's routine starts, as either may be
    // disabled and the fade would then not show.
    fader->node()->get<Animator>()->setEnabled(true);
    if (const Ref<Canvas> canvas = fader->node()->get<Canvas>()) {
        canvas->setEnabled(true);
    }
    fader->start(fader->RecentlyFadedOut(), "RecentlyFadedOut");
    gc->audioHandler->StopAllSounds();
    fader->start(gc->mainGUI->proTip->SetProTipLevelEnd(), "SetProTipLevelEnd");
    gc->mainTimeScale = 0;
    gc->menuGUI->titleScreen = true;
}

// Resets the session's run data but not the nuggets or the quit reason. QuitToMainMenu must have
// refunded and saved before this runs.
void LoadLevel::QuitToMainMenuClearStuff() {
    SessionDataBig& session = *gc->sessionDataBig;
    session.curLevel = 0;
    logInfo("CURLEVEL_12: {}", session.curLevel);
    session.curLevelEndless = 0;
    session.curLevelActual = 0;
    // -1 means that no elevator level is chosen; 0 would pass for a real level in
    // WaitForEveryoneToSelectCharacter.
    session.elevatorLevel = -1;
    session.challenges->clear();
    session.originalChallenges->clear();
    session.banDictionary = {};
    session.bannedLogins = {};
    session.startedGame = false;
    session.passwordProtection = false;
    session.dailyRun = false;
    session.mustSelectCharacter = false;
    session.coopMode = false;
    session.fourPlayerMode = false;
    session.threePlayer = false;
    session.restoringGame = false;
    session.restoringClientGame = false;
    session.comingFromElevator = false;
    session.multiplayerMode = false;
    session.nextLevelType = "";
    session.userSetSeed = "";
    // The length of hairType sets the count for all the looks, so the other lists indexed here
    // must be at least as long.
    for (int slot = 0; slot < session.hairType.size(); ++slot) {
        session.hairType[slot] = "";
        session.hairColor[slot] = "";
        session.facialHairColor[slot] = "";
        session.facialHairType[slot] = "";
        session.skinColor[slot] = "";
        session.hairColor32[slot] = Color(0, 0, 0, 0);
        session.facialHairColor32[slot] = Color(0, 0, 0, 0);
        session.skinColor32[slot] = Color(0, 0, 0, 0);
    }
    SessionData& stored = *gc->sessionData;
    stored.ClearData();
    stored.ClearNPCData();
    stored.gotData = false;
    stored.charactersExceed = false;
    stored.nextLevelExtraCops = false;
    stored.didCanalHoles = false;
    stored.nextLevelFeeling = "";
    stored.usedChunks.clear();
}

// Loads the scene once the frames have passed, without checking whether the quit has got there by
// itself. Whoever starts it must stop it if it is no longer wanted.
Routine LoadLevel::MultQuitFailSafe() {
    for (int frame = 0; frame < kQuitFailSafeFrames; ++frame) {
        co_await nextFrame();
    }
    logInfo("Used StopClient FailSafe");
    loadScene("BetweenLevels");
}

Routine LoadLevel::WaitForEveryoneToSelectCharacter(int myLevel) {
    if (waitingForEveryoneToSelectCharacter) {
        co_return;
    }
    waitingForEveryoneToSelectCharacter = true;
    if (!gc->multiplayerMode) {
        RestartGame(myLevel);
        co_return;
    }
    // An empty player list counts as ready, because nobody in it lacks a choice.
    while (gc->playerAgentList.any([](Ref<Agent> player) { return !hasNextCharacter(player); })) {
        co_await seconds(kSelectPollInterval);
    }
    SessionDataBig& session = *gc->sessionDataBig;
    int level = myLevel;
    // An elevator level overrides the requested one: with myLevel 1 and elevatorLevel 4 the run
    // restarts at 4 and is marked as coming from the elevator.
    if (session.elevatorLevel != -1) {
        session.comingFromElevator = true;
        level = session.elevatorLevel;
    }
    start(WaitForEveryoneToSelectCharacter2(level), "WaitForEveryoneToSelectCharacter2");
}

// Second round, in which each player must confirm. The host confirms for itself first, since the
// loop below checks it along with the rest.
Routine LoadLevel::WaitForEveryoneToSelectCharacter2(int myLevel) {
    const Ref<Agent> host = gc->playerAgent;
    host->finalCheckBeforSceneChangeMult = true;
    host->objectMult->RpcFinalCheckBeforSceneChange();
    gc->audioHandler->PlayMust(host, "ChatCommand");
    gc->chatLog->AddChatlogText_MulCheck(gc->nameDB->GetName("MultMsg_ExitingLevel", "Interface"), true);
    bool cancelled = false;
    while (true) {
        bool everyoneReady = true;
        for (const Ref<Agent> player : gc->playerAgentList) {
            if (!hasNextCharacter(player)) {
                cancelled = true;
            }
            if (!player->finalCheckBeforSceneChangeMult) {
                everyoneReady = false;
            }
        }
        // Either result ends the wait, but a withdrawn choice outweighs full agreement, as
        // cancelled is tested first below.
        if (everyoneReady || cancelled) {
            break;
        }
        co_await seconds(kSelectPollInterval);
    }
    // Has to be lowered before the first wait is started again, which would otherwise return at
    // once and leave nobody waiting.
    waitingForEveryoneToSelectCharacter = false;
    if (cancelled) {
        host->objectMult->RpcCancelFinalCheckBeforeSceneChange();
        start(WaitForEveryoneToSelectCharacter(myLevel), "WaitForEveryoneToSelectCharacter");
    } else {
        RestartGame(myLevel);
    }
}

}  // namespace gorvanth
