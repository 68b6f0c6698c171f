// The presses that the frame handler passes on: continuing or leaving from the level-end and death screens, the
// arcade demo's keys and idle timeout, and the developer controls.
#include "agents/agent.h"
#include "agents/movement.h"
#include "audio/audio_handler.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "editor/level_editor.h"
#include "effects/status_effects.h"
#include "engine/input/input_player.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widgets/input_field.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "hud/widgets/chatlog.h"
#include "hud/widgets/fps_counter.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "input/player_control_steps.h"
#include "level/content/campaign_data.h"
#include "level/load_level.h"
#include "menus/characters/save_character_data.h"
#include "menus/menu_gui.h"
#include "menus/screens/stats_screen.h"
#include "menus/widgets/non_clickable_gui.h"
#include "net/object_mult.h"
#include "platform/ro_zarudire.h"
#include "tutorial/arcade_gui.h"
#include "tutorial/tutorial.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using engine::Input;
using engine::Key;

// Acts on the presses that leave the level-end and death screens, runs the demo's keys and idle
// timer, and handles the developer buttons. continuePress and quitPress filter the press and then
// use deathScreenDone to choose between the helpers for a lone player and those for shared play.
// Developer input works in stages: readDeveloperButtons raises flags on the control,
// runDeveloperActions acts on them, and clearDeveloperFlags lowers them. The idle timer lives in
// timeUntilTimeout, which demoIdleTimeout raises and demoIdleReset puts back to 0.
constexpr float kDemoTimeout = 90;  ///< real seconds without input
constexpr int kRestartDemo = 201;
constexpr int kMusicStep = 10;
constexpr float kZoomStep = 0.1f;

// Null when the GUI has no notification. The callers differ in what they make of that, so check
// each one before changing it.
QuestNotification* questNotification() {
    const Ref<QuestNotification> notification = gc->mainGUI->questNotification;
    return notification ? &*notification : nullptr;
}

// A faked death does not count, a ghost does. A missing agent is not out, so an unfilled second
// slot holds up the helpers that wait for both players.
bool out(const Ref<Agent>& agent) {
    return agent && ((agent->dead() && !agent->fakeDead) || agent->ghost);
}

bool menuFree() {
    return !gc->mainGUI->openedCharacterSelect && !(gc->mainGUI->menuGUI && gc->mainGUI->menuGUI->onMenu);
}

void setAlpha(Ref<Node> node, float alpha) {
    if (const Ref<CanvasGroup> group = node ? node->get<CanvasGroup>() : Ref<CanvasGroup>()) {
        group->alpha = alpha;
    }
}

// Makes the screens transparent without deactivating their nodes. In coop mode with allFour set,
// the second player's screen is simply set to 0 twice.
void hideDeathScreen(bool allFour) {
    if (QuestNotification* notification = questNotification(); notification && notification->canvasGroup) {
        notification->canvasGroup->alpha = 0;
    }
    setAlpha(gc->playerAgent->mainGUI->statsScreen, 0);
    if (gc->coopMode && gc->playerAgent2) {
        setAlpha(gc->playerAgent2->mainGUI->statsScreen, 0);
    }
    if (allFour) {
        for (const Ref<Agent> other : {gc->playerAgent2, gc->playerAgent3, gc->playerAgent4}) {
            if (other) {
                setAlpha(other->mainGUI->statsScreen, 0);
            }
        }
    }
}

void backToMenuFromDemo(bool allFour) {
    hideDeathScreen(allFour);
    gc->worldSpaceGUI->HideEverything();
    gc->mainGUI->ShowMainMenu();
}

/// A campaign slot is fixed when the campaign holds or names its character.
bool fixedCharacter(bool hasRecord, const std::string& character) {
    return hasRecord || !oneOf(character, {"None", "", "PlayerChooses"});
}

// Starts from the first slot and ands in one more for each player taking part, so a single free
// slot makes the result false. The first slot's record must not be empty; for the others it is
// enough that a record exists.
void workOutCampaignCharacters() {
    const Shared<CampaignData>& campaign = gc->loadLevel->customCampaign;
    // Without a campaign the flag keeps the value it had.
    if (!campaign) {
        return;
    }
    const auto present = [](const Shared<SaveCharacterData>& data) { return bool(data); };
    bool fixed = fixedCharacter(campaign->customCharacterData && campaign->customCharacterData->isNotEmpty(),
                                campaign->character);
    if (gc->coopMode || gc->fourPlayerMode) {
        fixed = fixed && fixedCharacter(present(campaign->customCharacterData2), campaign->character2);
    }
    if (gc->fourPlayerMode) {
        fixed = fixed && fixedCharacter(present(campaign->customCharacterData3), campaign->character3);
        // With fewer than four agents the fourth slot is left out, or its lack of a character
        // would make the result false.
        if (gc->playerAgentList.size() >= 4) {
            fixed = fixed && fixedCharacter(present(campaign->customCharacterData4), campaign->character4);
        }
    }
    gc->usingCustomCampaignCharacters = fixed;
}

// The order of the cases carries meaning: demo, daily run and level editing are settled before
// continues are counted. Without a notification the count is skipped and the server player simply
// continues.
void continueAfterDeathAlone(PlayerControl& control, int i) {
    const QuestNotification* notification = questNotification();
    if (gc->demoMode) {
        backToMenuFromDemo(gc->fourPlayerMode);
    } else if (gc->sessionDataBig->dailyRun) {
        gc->loadLevel->QuitToMainMenu("DidDailyRun");
    } else if (gc->wasLevelEditing) {
        gc->loadLevel->RestartGame(1);
    } else if (notification && notification->continues < 1) {
        if (gc->customCampaign) {
            // workOutCampaignCharacters assigns its flag at the very end, so if it fails halfway
            // the test below goes by the earlier value.
            const bool read = guarded("Error reading the campaign's characters: ", control.node(),
                                      [] { workOutCampaignCharacters(); });
            (void)read;
            // When every character is fixed there is nothing to choose, and the game restarts
            // without the selection.
            if (gc->usingCustomCampaignCharacters) {
                gc->loadLevel->RestartGame(1);
                return;
            }
        }
        if (control.mainGUI[i]->openedCharacterSelect) {
            control.mainGUI[i]->HideCharacterSelect();
        }
        gc->mainGUI->ShowCharacterSelect();
    } else if (gc->serverPlayer) {
        gc->loadLevel->ContinueGame();
    }
}

void continueTogether() {
    const QuestNotification* notification = questNotification();
    // Here a missing notification stops the press, unlike in continueAfterDeathAlone.
    if (!notification || !notification->deathAnimationComplete) {
        return;
    }
    if (gc->coopMode) {
        // In coop one player still standing is enough to keep the game going. With four players no
        // such test is made here, and the finished death animation alone decides.
        if (!out(gc->playerAgent) || !out(gc->playerAgent2)) {
            return;
        }
        if (gc->demoMode) {
            backToMenuFromDemo(false);
            return;
        }
    } else if (gc->fourPlayerMode) {
        if (gc->demoMode) {
            gc->loadLevel->RestartGame(kRestartDemo);
            return;
        }
    } else {
        // Reached outside both shared modes, for example when a lone player is still alive.
        return;
    }
    if (notification->continues < 1) {
        gc->mainGUI->ShowCharacterSelect();
    } else if (gc->serverPlayer) {
        gc->loadLevel->ContinueGame();
    }
}

// True only for a lone player 1 who is really dead and whose death animation, if there is a
// notification, has finished. In both shared modes it is false, which sends the callers to their
// variants for several players.
bool deathScreenDone() {
    const QuestNotification* notification = questNotification();
    const Ref<Agent> first = gc->playerAgent;
    return !(!first->dead() || first->fakeDead || gc->coopMode || gc->fourPlayerMode ||
             (notification && !notification->deathAnimationComplete));
}

void quitTogether() {
    const QuestNotification* notification = questNotification();
    // Players 1 and 2 must both be out, in the four-player mode too; players 3 and 4 are not
    // asked. The test of restartingGame keeps a second press from quitting again.
    if (!(gc->coopMode || gc->fourPlayerMode) || !out(gc->playerAgent) || !out(gc->playerAgent2) || !notification ||
        !notification->deathAnimationComplete || gc->loadLevel->restartingGame || gc->demoMode) {
        return;
    }
    if (gc->customCampaign) {
        gc->loadLevel->QuitToMainMenu("CustomCampaign");
    } else {
        ROZarudire::LogCustomEvent_GameExit();
        gc->loadLevel->RestartGame(0);
    }
}

// The first matching case wins, so a daily run returns to the main menu as such even if other
// modes are set as well.
void quitAlone() {
    if (gc->demoMode) {
        return;
    }
    if (gc->sessionDataBig->dailyRun) {
        ROZarudire::LogCustomEvent_GameExit();
        gc->loadLevel->QuitToMainMenu("DidDailyRun");
    } else if (gc->wasLevelEditing) {
        gc->levelEditor->ReturnToLevelEditor();
    } else if (gc->customCampaign) {
        ROZarudire::LogCustomEvent_GameExit();
        gc->loadLevel->QuitToMainMenu("CustomCampaign");
    } else if (gc->serverPlayer) {
        ROZarudire::LogCustomEvent_GameExit();
        gc->loadLevel->RestartGame(0);
    } else if (gc->multiplayerMode) {
        // Reached only when serverPlayer is not set. The host restarts through its objectMult,
        // while a guest just leaves for the main menu.
        if (gc->isHostPlayer()) {
            ROZarudire::LogCustomEvent_GameExit();
            gc->playerAgent->objectMult->HostDoRestartGame(0);
        } else {
            gc->loadLevel->QuitToMainMenu("CancelByGuestQuitMultiplayer");
            logInfo("客机玩家，选择离开房间");
        }
    }
}

// Developer controls

struct DeveloperButton {
    std::string_view name;
    bool PlayerControl::* flag;
};

using P = PlayerControl;
constexpr DeveloperButton kDeveloperButtons[] = {
    {"Teleport", &P::pressedTeleport},
    {"Teleport2", &P::pressedTeleport2},
    {"ZoomIn", &P::pressedZoomIn},
    {"ZoomOut", &P::pressedZoomOut},
    {"Pause", &P::pressedPause},
    {"SlowMo1", &P::pressedSlowMo1},
    {"SlowMo2", &P::pressedSlowMo2},
    {"Invincible", &P::pressedInvincible},
    {"InterfaceOff", &P::pressedInterfaceOff},
    {"NextLevel", &P::pressedNextLevel},
    {"IncreaseMusicVol", &P::pressedIncreaseMusicVol},
    {"DecreaseMusicVol", &P::pressedDecreaseMusicVol},
};

/// The keys of the level jump, in the order in which they are tested; a key's place is its level.
constexpr Key kLevelKeys[] = {Key::F1,      Key::F2,      Key::F3,      Key::F4,        Key::F5,  Key::F6,
                              Key::F7,      Key::F8,      Key::F9,      Key::F10,       Key::F11, Key::F12,
                              Key::Keypad7, Key::Keypad8, Key::Keypad9, Key::KeypadPlus};

// Takes away the speed from before the jump, which would otherwise carry the agent on from the new
// place.
void stop(Agent& agent) {
    if (agent.rb) {
        agent.rb->setVelocity({});
    }
}

// Sets fixed zoom levels and does not restore earlier ones. The split-screen cameras get their own
// values, 0.8 for two players and 0.6 for four.
void rezoomAfterTeleport(PlayerControl& control, Agent& jumper) {
    control.myCamera->zoomLevel = gc->scaledDown ? 1.5f : 0.9f;
    if (gc->splitScreen && gc->coopMode) {
        gc->cameraScriptS1->zoomLevel = 0.8f;
        gc->cameraScriptS2->zoomLevel = 0.8f;
    } else if (gc->splitScreen && gc->fourPlayerMode) {
        for (const Ref<CameraScript> camera :
             {gc->cameraScriptS1, gc->cameraScriptS2, gc->cameraScriptS3, gc->cameraScriptS4}) {
            camera->zoomLevel = 0.6f;
        }
    }
    jumper.agentCamera->fastLerpTime = 1;
}

void teleportToMouse(PlayerControl& control) {
    Agent& first = *gc->playerAgent;
    first.movement->SetPositionToMouse(first.agentCamera);
    stop(first);
    rezoomAfterTeleport(control, first);
    if (gc->fourPlayerMode) {
        List<Ref<Agent>> others = {gc->playerAgent2, gc->playerAgent3};
        // With three players the fourth agent must stay out of the list, because the loop below
        // uses each entry without a test.
        if (!gc->sessionDataBig->threePlayer) {
            others.add(gc->playerAgent4);
        }
        for (const Ref<Agent> other : others) {
            // The first player's camera is passed for all of them, so they land at the same mouse
            // position as the first.
            other->movement->SetPositionToMouse(first.agentCamera);
            stop(*other);
        }
    }
    // Comes last, when every agent already stands in its new place.
    gc->tileInfo->DirtyWalls();
}

void teleportSecondToMouse(PlayerControl& control) {
    if (!gc->coopMode) {
        return;
    }
    Agent& second = *gc->playerAgent2;
    second.movement->SetPositionToMouse(second.agentCamera);
    stop(second);
    rezoomAfterTeleport(control, second);
    gc->tileInfo->DirtyWalls();
}

// The step is signed and added to whatever level each camera has, so differences between cameras
// survive. No limit is applied here.
void zoom(PlayerControl& control, float step) {
    control.myCamera->zoomLevel += step;
    if (gc->splitScreen && gc->coopMode) {
        gc->cameraScriptS1->zoomLevel += step;
        gc->cameraScriptS2->zoomLevel += step;
    } else if (gc->splitScreen && gc->fourPlayerMode) {
        for (const Ref<CameraScript> camera :
             {gc->cameraScriptS1, gc->cameraScriptS2, gc->cameraScriptS3, gc->cameraScriptS4}) {
            camera->zoomLevel += step;
        }
    }
}

void toggleTimeScale(float scale) {
    // Pressing the same button twice goes back: at scale 1, 0.2 is set, and once the engine runs
    // at 0.2 the next press picks selectedTimeScale. Pressing the 0.4 button at 0.2 changes
    // straight to 0.4.
    gc->mainTimeScale = Time::timeScale() != scale ? scale : gc->selectedTimeScale;
}

void toggleInterface() {
    // Decided once from the first GUI's toolbar and then applied to all, so the players'
    // interfaces cannot end up in opposite states. Without that toolbar the result is to show.
    const bool hide = gc->mainGUI->toolbar && gc->mainGUI->toolbar->activeSelf();
    const int guis = gc->fourPlayerMode ? 4 : (gc->coopMode ? 2 : 1);
    for (int number = 1; number <= guis; ++number) {
        const Ref<MainGUI> gui = gc->mainGUIOf(number);
        if (gui && gui->toolbar) {
            gui->toolbar->setActive(!hide);
        }
        if (const Ref<NonClickableGUI> hud = gc->nonClickableGUIOf(number)) {
            if (hide) {
                hud->HideGUI();
            } else {
                hud->ShowGUI();
            }
        }
    }
    for (const Ref<Label> text : {gc->versionText, gc->dailyRunText}) {
        if (text) {
            text->node()->setActive(!hide);
        }
    }
    if (gc->fpsCounter) {
        gc->fpsCounter->node()->setActive(!hide);
    }
}

}  // namespace

// Each press goes to one taker: the tutorial panel, then the win message, then the finished level,
// then the death screen. A case that matches ends the search even if it does nothing.
void continuePress(PlayerControl& control, int i) {
    engine::InputPlayer& input = *control.mappedPlayer[i];
    // While the player is chatting, submit belongs to the chat and must not leave the screen.
    if (!(input.buttonDown("UISubmit") || input.buttonDown("UISubmit2")) || !menuFree() || chattingNow()) {
        return;
    }
    // The tutorial's panel of the controls says OK, and takes the same press as the other messages over the game once
    // the player has let it be for a moment.
    if (const Ref<Node> panel = gc->tutorial ? gc->tutorial->TutorialPanel : Ref<Node>();
        panel && panel->activeInHierarchy()) {
        if (const Ref<Node> close = findBelow(panel, "Close"); close && gc->tutorial->TutorialPanelTakesPress()) {
            engine::UiEvents::submit(close);
        }
        // The panel keeps the press even when it does not close yet, so nothing behind it reacts.
        return;
    }
    QuestNotification* notification = questNotification();
    if (notification && notification->showingWinMessage) {
        if (gc->mainGUI->openedBigMessage) {
            notification->showingWinMessage = false;
            gc->mainGUI->HideBigMessage();
        }
    } else if (gc->finishedLevel) {
        // Logged before Continue, which may move on from this level.
        logInfo("====={}, {}===", gc->levelType, gc->floorNameNum);
        control.mainGUI[i]->statsScreenScript->Continue();
    } else if (!deathScreenDone()) {
        continueTogether();
    } else {
        continueAfterDeathAlone(control, i);
    }
}

void quitPress(PlayerControl& control, int i) {
    const QuestNotification* notification = questNotification();
    if (!control.mappedPlayer[i]->buttonDown("UIExtra") || !menuFree() ||
        (notification && notification->showingWinMessage)) {
        return;
    }
    // A restart under way also leads to quitTogether, which returns at once in that case; this is
    // how a repeated press is dropped for a lone player.
    if (!deathScreenDone() || gc->loadLevel->restartingGame) {
        quitTogether();
    } else {
        quitAlone();
    }
}

bool chattingNow() {
    return gc->chatLog && gc->chatLog->chatting;
}

void demoKeys() {
    SessionDataBig& big = *gc->sessionDataBig;
    if (Input::keyHeld(Key::M) && Input::keyHeld(Key::L) && Input::keyHeld(Key::I)) {
        big.extraLifeMode = !big.extraLifeMode;
        logInfo(big.extraLifeMode ? "Extra Life Mode On" : "Extra Life Mode Off");
        gc->loadLevel->LoadScene("BetweenLevels");
    }
    const bool louder = Input::keyDown(Key::Period);
    const bool quieter = Input::keyDown(Key::Comma);
    // In steps of 10 the volume stays within 0 to 100 as long as it is a multiple of 10: 90 goes
    // to 100, and there the test fails.
    if (louder && big.musicVolume <= 99) {
        big.musicVolume += kMusicStep;
    }
    if (quieter && big.musicVolume > 0) {
        big.musicVolume -= kMusicStep;
    }
    // Runs on each press of either key, so the music is set again even when the volume is at its
    // limit.
    if (louder || quieter) {
        logInfo("Music Vol: {}", big.musicVolume);
        gc->musicVolume = static_cast<float>(big.musicVolume);
        gc->audioHandler->SetMusicVol();
    }
}

// Any button of this slot counts as a sign of life. With four players the arcade GUI keeps a
// countdown of its own, which is wound back to its standard value as well.
void demoIdleReset(PlayerControl& control, int i) {
    if (!control.mappedPlayer[i]->anyButtonDown()) {
        return;
    }
    control.timeUntilTimeout = 0;
    if (gc->fourPlayerMode) {
        const Ref<ArcadeGUI> arcade = control.player[i]->mainGUI->arcadeGUIScript;
        if (arcade) {
            arcade->gameTimeOut = arcade->gameTimeOutStandard;
        }
    }
}

void demoIdleTimeout(PlayerControl& control) {
    // Unscaled time keeps slow motion from stretching the timeout, while a scale of 0 stops the
    // count altogether.
    if (Time::timeScale() != 0) {
        control.timeUntilTimeout += Time::unscaledDeltaTime();
    }
    // The Attract level is exempt, so the demo does not restart from there however long nobody
    // plays.
    if (control.timeUntilTimeout >= kDemoTimeout && gc->levelType != "Attract") {
        gc->loadLevel->RestartGame(kRestartDemo);
    }
}

void developerLevelJump() {
    // The position in the table is the level: F1 gives 0, F12 gives 11 and KeypadPlus gives 15. If
    // several keys go down in one frame, the earliest in the table wins.
    for (int level = 0; level < static_cast<int>(std::size(kLevelKeys)); ++level) {
        if (Input::keyDown(kLevelKeys[level])) {
            // Both counters are set before NextLevel is called, so that it finds the chosen level.
            gc->sessionDataBig->curLevel = level;
            gc->sessionDataBig->curLevelEndless = level;
            gc->loadLevel->NextLevel();
            return;
        }
    }
}

void readDeveloperButtons(PlayerControl& control) {
    for (const DeveloperButton& button : kDeveloperButtons) {
        if (Input::buttonDown(button.name)) {
            // Flags are raised here and not lowered, so a press waits for runDeveloperActions even
            // if that comes later.
            control.*button.flag = true;
        }
    }
    // The console version reads this one from the first player's pad and acts at once, without
    // going through a flag.
    if (gc->consoleVersion && control.mappedPlayer[0]->buttonDown("NextLevel")) {
        gc->loadLevel->NextLevel();
    }
}

// Has to run after the actions and before the next reading; otherwise one press would be carried
// out again each time runDeveloperActions is called.
void clearDeveloperFlags(PlayerControl& control) {
    for (const DeveloperButton& button : kDeveloperButtons) {
        control.*button.flag = false;
    }
}

void runDeveloperActions(PlayerControl& control) {
    // With debugControls off the flags are ignored but stay raised, since this function does not
    // clear them.
    if (!gc->debugControls || gc->mainGUI->openedCharacterCreation) {
        return;
    }
    if (control.pressedTeleport) {
        teleportToMouse(control);
    }
    if (control.pressedTeleport2) {
        teleportSecondToMouse(control);
    }
    if (control.pressedZoomIn) {
        zoom(control, kZoomStep);
    }
    if (control.pressedZoomOut) {
        zoom(control, -kZoomStep);
    }
    if (control.pressedPause) {
        // The engine's current scale decides the direction. Pausing goes through SetTimeScaleZero,
        // and resuming goes back to the selected scale, not to a slow motion that was running
        // before.
        if (Time::timeScale() != 0) {
            gc->SetTimeScaleZero();
        } else {
            gc->mainTimeScale = gc->selectedTimeScale;
        }
    }
    if (control.pressedSlowMo1) {
        toggleTimeScale(0.2f);
    }
    if (control.pressedSlowMo2) {
        toggleTimeScale(0.4f);
    }
    if (control.pressedInvincible) {
        StatusEffects& effects = *gc->playerAgent->statusEffects;
        if (effects.hasStatusEffect("Invincible")) {
            effects.RemoveStatusEffect("Invincible");
        } else {
            effects.AddStatusEffect("Invincible");
        }
    }
    if (control.pressedInterfaceOff) {
        toggleInterface();
    }
    if (control.pressedNextLevel) {
        gc->loadLevel->NextLevel();
    }
}

}  // namespace gorvanth
