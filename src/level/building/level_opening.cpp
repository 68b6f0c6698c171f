// The last build phase, and the fade-in at which play starts.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "audio/audio_handler.h"
#include "camera/camera_script.h"
#include "core/debug_test_time.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "core/timer.h"
#include "editor/level_editor.h"
#include "effects/status_effects.h"
#include "engine/io/preferences.h"
#include "engine/paths/path_finder.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tiles/tile_map.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/slot_drag_layer.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "hud/widgets/clock.h"
#include "input/player_control.h"
#include "input/touch/mobile_controller_manager.h"
#include "input/touch/ui_setting_panel_window.h"
#include "items/new_item_mark.h"
#include "level/building/build_pace.h"
#include "level/building/build_steps.h"
#include "level/content/level_data.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "menus/characters/character_select.h"
#include "menus/characters/save_character_data.h"
#include "menus/menu_gui.h"
#include "menus/screens/fader.h"
#include "menus/screens/logo_menu.h"
#include "menus/screens/pro_tip.h"
#include "menus/widgets/non_clickable_gui.h"
#include "net/heartbeat_instance.h"
#include "net/mult_fail_safes.h"
#include "net/network_manager_b.h"
#include "net/network_manager_uwp.h"
#include "net/object_mult_agent.h"
#include "platform/toast_utils.h"
#include "progression/unlocks.h"
#include "save/save_game.h"
#include "save/save_load.h"
#include "text/name_db.h"
#include "tutorial/cinematics.h"
#include "tutorial/tutorial.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "world/objects/furniture/door.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

constexpr int kRecentFrames = 10;
constexpr int kAttractLevel = 201;
// Saved preferences are looked up by this exact text. Changing it would run the first-time control
// setup again for players who have already had it.
constexpr const char* kFirstRunKey = "FristTutorial1";

// The nugget display belongs to the home base: it is shown there and hidden on the other levels.
// The tutorial starts its cinematics where other levels call ShowInterface.
void showInterfaceForLevel() {
    if (gc->levelType == "HomeBase") {
        gc->cinematics->HideInterface();
        gc->nuggetDisplay->ShowGUI();
        return;
    }
    if (gc->levelType == "Tutorial") {
        gc->tutorial->StartCinematics();
    } else {
        gc->cinematics->ShowInterface();
    }
    gc->nuggetDisplay->HideGUI();
}

void releasePlayers() {
    gc->clock->StartClock();
    gc->playerControl->SetCanPressAllButtons();
    gc->playerControl->SetCantPressGameplayButtons("All", 0, 0);
    for (const auto player : gc->playerAgentList) {
        player->stopTime = false;
        // A player without facial hair gets the sprite "Clear"; the renderer itself is not
        // switched off.
        if (oneOf(player->agentHitboxScript->facialHairType, {"None", ""})) {
            player->agentHitboxScript->facialHair->setSprite("Clear");
        }
    }
}

// Used when finishOtherPlayerBody completes a body, and again by dressTheStage on a client, after
// the hair under the headpiece has been dealt with.
void redrawRemoteBody(Agent& player) {
    player.objectSprite->agentColorDirty = true;
    player.objectSprite->SetRenderer("Off");
    player.agentHitboxScript->MustRefresh();
}

void finishOtherPlayerBody(Agent& player) {
    AgentHitbox& body = *player.agentHitboxScript;
    if (!body.didSetup) {
        // The colors are worked out from the saved names before the setup calls below, so that
        // these already find them in place.
        if (const auto custom = player.customCharacterData; custom && player.agentName() == "Custom") {
            body.bodyColor = body.GetColorFromString(custom->bodyColorName, "Body");
            body.legsColor = body.GetColorFromString(custom->legsColorName, "Legs");
            body.eyesColor = body.GetColorFromString(custom->eyesColorName, "Eyes");
        }
        body.StartSetup2();
        // Lowered between the two calls, so that SetupFeatures starts with it false whatever
        // StartSetup2 has left there.
        body.hasSetup = false;
        body.SetupFeatures();
    }
    if (!player.localPlayer) {
        // Cleared before UpdateAnim, which then starts without a remembered direction.
        body.prevDir.clear();
        redrawRemoteBody(player);
        body.UpdateAnim();
    }
}

// Challenges change the speed only on "Normal" levels. "SpeedUp" is asked first, so if both
// challenges were on, the result would be 1.3 and not 0.8.
float levelTimeScale() {
    if (gc->levelType != "Normal") {
        return 1;
    }
    if (gc->hasChallenge("SpeedUp")) {
        return 1.3F;
    }
    return gc->hasChallenge("SlowDown") ? 0.8F : 1;
}

// Only items that bear the mark are woken; one that is inactive for another reason stays so. The
// mark is destroyed along with the waking, so no item is woken twice by it.
void wakeEarlyItems() {
    for (const auto item : gc->itemsNest->children()) {
        if (const auto mark = item->get<NewItemMark>()) {
            item->setActive(true);
            destroy(mark);
        }
    }
}

void closePreviousFloor() {
    if (gc->mainGUI->openedStatsScreen) {
        gc->mainGUI->HideStatsScreen();
    }
    // What follows is for multiplayer on a phone, and both uses of playerAgent below rely on the
    // test made here.
    if (!gc->phoneVersion || !gc->multiplayerMode || !gc->playerAgent) {
        return;
    }
    if (const auto touch = MobileControllerManager::Instance(); touch && gc->playerAgent->ghost) {
        touch->TeleportStarting();
    }
    gc->playerAgent->objectMult->ResetLevelStatsRealMult(gc->floorName);
}

/// Players who left during the load leave nameless or unlisted agents behind.
void removeStrayAgents() {
    for (const auto agent : gc->agentList) {
        if (agent->agentName() == "Playerr") {
            logInfo("Found Trash Agent Player - ({} : {})", agent->agentName(), agent->node()->name);
            // A listed agent is moved far away instead of destroyed, which leaves gc->agentList
            // unchanged while the loop walks it.
            agent->tr->setPosition({9999, 9999, 0});
        }
    }
    // Inactive nodes must be included, since they are the ones sought. A node goes only if it is
    // inactive, in neither list, and not one of the reserved names.
    for (const auto agent : gc->agentsNest->getAllInChildren<Agent>(Inactive::Include)) {
        const auto node = agent->node();
        const bool listed = gc->agentList.contains(agent) || gc->playerAgentList.contains(agent);
        const bool reserved = node->name == "DummyAgent" || contains(node->name, "BackupAgent");
        if (!node->activeSelf() && !listed && !reserved) {
            // The delay is drawn for each node, which spreads the destruction over time.
            destroy(node, rng::range(0.5F, 1.0F));
        }
    }
}

/// Nobody may be seen in a half-made pose when the curtains open.
void poseForFirstFrame(Agent& agent) {
    // The late updates are called by hand, so that the pose does not have to wait for a frame to
    // run them: the agent's own first, then those of its weapons.
    agent.agentHitboxScript->MustRefresh();
    agent.SetImageAngle();
    agent.AgentLateUpdate();
    agent.melee->MeleeLateUpdate();
    agent.gun->GunLateUpdate();
    agent.objectSprite->MouseExitAgent();
    if (agent.agentHitboxScript->wholeBodyMode == 1) {
        agent.agentHitboxScript->SetWBSprites();
    }
}

Routine dressTheStage(Ref<LoadLevel> level) {
    for (const auto door : level->doorsMakeHard) {
        // A door noted during the build may be gone by now.
        if (door) {
            door->MakeDoorHard();
        }
    }
    BuildPace pace(*level);
    for (int i = 0; i < gc->agentList.size(); ++i) {
        if (!gc->agentList[i]->objectAgent) {
            poseForFirstFrame(*gc->agentList[i]);
        }
        // Called for the skipped object agents too, so the pace gets every index.
        co_await pace.finishItem(i);
    }

    DebugTestTime::Log("Fade--------------------------------------------2");
    for (const auto player : gc->playerAgentList) {
        // Brains are switched on only for players at this machine. The bodies of the others are
        // redrawn on a client; the server leaves them as they are.
        if (player->localPlayer) {
            player->SetBrainActive(true);
        } else if (!gc->serverPlayer) {
            player->agentHitboxScript->SetCantShowHairUnderHeadPiece();
            redrawRemoteBody(*player);
        }
    }
    if (gc->sessionDataBig->levelEditing) {
        // Fade waits right after this routine until the menu node is inactive. In level editing it
        // is switched off here, so that wait can end.
        gc->mainGUI->menuGUI->node()->setActive(false);
        if (const auto logo = findOfType<LogoMenu>(Inactive::Include)) {
            logo->HideBlack();
        }
    }
}

void clearLoadingScreen() {
    gc->mainGUI->proTip->ClearProTip();
    physics::setAutoStep(true);
    if (SlotDragLayer::Instance) {
        SlotDragLayer::Instance->ForceClose();
    }
    if (const auto touch = MobileControllerManager::Instance(); touch && gc->phoneVersion) {
        touch->OnLoadingFade2();
    }
    gc->mainGUI->ClearInterfaceAnimsPlaying();
}

// An empty agent name counts as having no character yet. The server never counts as lacking one.
bool clientLacksCharacter() {
    return !gc->serverPlayer && gc->playerAgent->agentName().empty();
}

// Allows two seconds for the character to arrive, then quits to the main menu. The further second
// holds the caller back while the quit gets under way; a client that has its character passes
// without any wait.
Routine awaitClientCharacter(Ref<LoadLevel> level) {
    if (!clientLacksCharacter()) {
        co_return;
    }
    co_await seconds(2);
    if (clientLacksCharacter()) {
        level->QuitToMainMenu("Disconnected");
        co_await seconds(1);
    }
}

Routine revealTutorial() {
    co_await nextFrame();
    // Either part ends the wait, so it does not hang if only one of the two is seen when the
    // condition is checked.
    co_await until([] { return oneOf(gc->tutorial->tutorialPart, {"LogoFinished", "FirstMove"}); });
    gc->mainGUI->faderReal->CurtainsOpen();
}

Routine revealHomeBase(Ref<LoadLevel> level) {
    logInfo("FADE3");
    if (const auto touch = MobileControllerManager::Instance(); touch && gc->phoneVersion) {
        touch->TryQuickStartGame();
    }
    const auto settings = gc->sessionDataBig;
    // The flags are cleared as they are read, so a later visit to the home base does not report
    // the end of the tutorial or ask for the unlock again. The doctor's flag is looked at only
    // when the tutorial has just ended.
    if (std::exchange(settings->justFinishedTutorial, false)) {
        gc->justFinishedTutorial = true;
        if (std::exchange(settings->tutorialSeeDoctor, false)) {
            gc->tutorialSeeDoctor = true;
        }
        gc->unlocks->DoUnlock("CompleteTutorial", "Extra");
    }
    logInfo("FADE4");

    // The picture must not come up before the character slots are loaded if a character is to be
    // selected.
    if (gc->alphasMode || settings->mustSelectCharacter) {
        co_await until([] { return gc->mainGUI->characterSelectScript->allSlotsLoaded; });
    }
    co_await awaitClientCharacter(level);
    gc->mainGUI->faderReal->FadeIn();
}

Routine revealFloor(Ref<LoadLevel> level) {
    // A campaign may have prescribed this client's character, which is stored by player color
    // minus one: color 3 reads entry 2. It has to be applied before awaitClientCharacter, which
    // would otherwise wait for a character and then quit.
    if (gc->customCampaign && clientLacksCharacter()) {
        const auto player = gc->playerAgent;
        const std::string character = gc->networkManagerB->nextCharacter[player->playerColor() - 1];
        gc->spawnerMain->TransformAgent(player, character);
        player->objectMult->CharacterSelected(character);
    }
    co_await awaitClientCharacter(level);
    gc->mainGUI->faderReal->CurtainsOpen();
    // A test play from the level editor ends by the pause menu's End Run, and nothing on the floor says so.
    if (gc->wasLevelEditing) {
        ToastUtils::showToast(gc->nameDB->GetName("TestPlayWayBack", "Interface"));
    }
}

// Jumps to the first zoom at once and only notes the second as zoomLevel, the value to reach.
void zoomIn(CameraScript& camera, float from, float to) {
    camera.actualCamera->setZoom(from);
    camera.zoomLevel = to;
}

void zoomCamerasIn() {
    const auto settings = gc->sessionDataBig;
    // In debug mode the opening zoom is kept for level 0 alone, and while a level is being edited
    // there is none.
    if ((gc->debugMode && settings->curLevel != 0) || gc->levelEditing) {
        return;
    }
    zoomIn(*gc->cameraScript, kOpeningZoom, Consts::defaultZoom);
    // The split cameras are set in addition to the main one, and only when the layout for that
    // number of players is "Split". Two players start at 0.4 and four at 0.3, each with a target
    // of its own.
    if (gc->coopMode && settings->splitScreenMode == "Split") {
        for (const int number : {1, 2}) {
            zoomIn(*gc->splitCameraOf(number), 0.4F, Consts::splitScreenZoom);
        }
    } else if (gc->fourPlayerMode && settings->splitScreenModeFourPlayer == "Split") {
        for (int number = 1; number <= kMaxPlayers; ++number) {
            zoomIn(*gc->splitCameraOf(number), 0.3F, Consts::splitScreenFourPlayerZoom);
        }
    }
}

/// The first switch stores the old layout as the one to go back to.
void setUpControlsOnFirstRun(LoadLevel& level) {
    if (prefs::has(kFirstRunKey)) {
        logInfo("已看过教程");
    } else {
        logInfo("未看过教程，初始化操作");
        level.SetNewControl(false);
        level.SetNewControl(true);
        // Only the presence of the key is ever tested, so the stored 0 still counts as done.
        prefs::setInt(kFirstRunKey, 0);
    }
    if (const auto touch = MobileControllerManager::Instance()) {
        touch->UISettingPannel->SetMode();
    }
}

void announceFloor(LoadLevel& level) {
    const int floor = gc->sessionDataBig->curLevel;
    const auto network = gc->playerAgent->objectMult;
    // In the demo the announcement is skipped below floor 2 and on kAttractLevel; floors below 1
    // are skipped in any mode.
    const bool demoOpening = gc->demoMode && (floor < 2 || floor == kAttractLevel);
    if (floor < 1 || network->finishedLevelAll || network->allDead || demoOpening || gc->levelEditing ||
        gc->wasLevelEditingChunk) {
        // A skipped announcement is still recorded as shown. The return also passes over the
        // first-run controls, which are therefore set up on the first floor that is announced.
        gc->questNotification->showedLevelStart = true;
        return;
    }
    level.start(gc->questNotification->LevelStart());
    setUpControlsOnFirstRun(level);
    gc->mainGUI->invInterface->selectionBoxMainCanvas->setEnabled(false);
}

void enterSharedLevel() {
    const auto player = gc->playerAgent;
    player->SetInvisible(false);
    player->statusEffects->Reappear();
    if (gc->serverPlayer) {
        // The server has nobody to report to, so it only shows the host's info panel; the rest is
        // for clients.
        setActiveIfPresent(findBelow(findBelow(gc->mainGUI->node(), "SafeArea"), "MobileLanHostInfo"), true);
        return;
    }
    player->agentHitboxScript->SetupBodyStrings();
    // The client lowers its own flag before it tells the server that it is ready. The retry
    // routine stands by in case that call has to be repeated.
    player->oma->setNotReadyToEnterLevel(false);
    player->objectMult->CmdPlayerReady(player->health, player->ghost);
    gc->multFailSafes->start(gc->multFailSafes->RetryPlayerReady(player));
}

void playMusic(const LoadLevel& level) {
    // level.customLevel is read only if gc->customLevel holds, so it may be null on ordinary
    // levels.
    const bool silent = gc->menuGUI->titleScreen || gc->levelType == "Tutorial" || gc->levelEditing ||
                        !gc->staticChunk.empty() || (gc->customLevel && level.customLevel->levelMusic == "None");
    if (!silent) {
        gc->audioHandler->MusicPlay();
    }
}

void startSpeedRunTimer() {
    Timer& timer = *gc->timer;
    const bool speedRun = gc->hasChallenge("SpeedRun") || gc->hasChallenge("SpeedRun2");
    // The timer runs only on "Normal" levels, and only "SpeedRun2" makes it deadly. The level's
    // time is set back to 0 under either challenge, even where the timer stays off.
    timer.myTimerOn = speedRun && gc->levelType == "Normal";
    timer.speedRunDeath = timer.myTimerOn && gc->hasChallenge("SpeedRun2");
    if (speedRun) {
        timer.timeTakenLevel = 0;
    }
    if (!timer.myTimerOn) {
        timer.myText->text.clear();
    }
}

}  // namespace

// Leads up to the point where the level counts as loaded, then hands over to Fade. loadComplete is
// raised here, before the curtains open; loadCompleteReally follows only at the end of Fade.
Routine LoadLevel::SetupMore5_2() {
    BuildPace pace(*this);
    gc->saveLoad->SaveSettings();
    // On a client the wall maps are built here, with a breather after each to spread the work.
    if (!gc->serverPlayer) {
        tilemapWalls->build();
        co_await pace.breathe();
        tilemapWallTops->build();
        co_await pace.breathe();
    }
    recentlyStartedLevel = true;
    start(RecentlyStartedLevel(), "RecentlyStartedLevel");
    showInterfaceForLevel();
    releasePlayers();
    if (gc->multiplayerMode) {
        // Walked by index because the loop can suspend and players may come or go meanwhile. The
        // player of this machine is passed over.
        for (int i = 0; i < gc->playerAgentList.size(); ++i) {
            if (gc->playerAgentList[i] != gc->playerAgent) {
                finishOtherPlayerBody(*gc->playerAgentList[i]);
            }
            co_await pace.finishItem(i);
        }
    }

    spawnFromPreviousLevel = true;
    gc->mainTimeScale = gc->selectedTimeScale = levelTimeScale();
    gc->loadComplete = true;
    logInfo("gc.loadComplete = true");
    guarded("Couldn't wake the items", wakeEarlyItems);
    gc->saveGame->loadingSavedGame = false;
    if (gc->levelEditing) {
        gc->levelEditor->PositionCamera();
    }
    start(Fade(), "Fade");
}

// Started as a routine of its own, so the flag falls after ten frames however long Fade has to
// wait.
Routine LoadLevel::RecentlyStartedLevel() {
    for (int frame = 0; frame < kRecentFrames; ++frame) {
        co_await nextFrame();
    }
    recentlyStartedLevel = false;
}

// Everything up to clearLoadingScreen happens while the picture is still covered: tidying up,
// posing the agents, and waiting for the menu to close. The type of level then decides how the
// picture opens, and cameras, announcement, music and timer follow only after that.
Routine LoadLevel::Fade() {
    logInfo("LoadLevel.Fade -------- {0}", Time::frameCount());
    HeartbeatInstance::setIsLoading(false);
    // The tidying steps are guarded, so that a failure in one of them does not keep the level from
    // opening.
    guarded("Couldn't close the previous floor", closePreviousFloor);
    if (gc->multiplayerMode) {
        guarded("Found Trash Agent Error :", removeStrayAgents);
    }
    DebugTestTime::Log("Fade--------------------------------------------1");
    NetworkManagerUWP::heartName = gc->playerAgent->playerColorfulName();
    co_await nextFrame();
    co_await nextFrame();

    co_await dressTheStage(this);
    co_await nextFrame();
    co_await until([] { return !gc->mainGUI->menuGUI->node()->activeSelf(); });

    clearLoadingScreen();
    if (gc->levelType == "Tutorial") {
        co_await revealTutorial();
    } else if (gc->levelType == "HomeBase") {
        co_await revealHomeBase(this);
    } else {
        co_await revealFloor(this);
    }

    DebugTestTime::Log("Fade--------------------------------------------3");
    zoomCamerasIn();
    announceFloor(*this);
    DebugTestTime::Log("Fade--------------------------------------------4");
    if (gc->multiplayerMode) {
        enterSharedLevel();
    }
    playMusic(*this);
    DebugTestTime::Log("Fade--------------------------------------------5");
    startSpeedRunTimer();
    // Must follow startSpeedRunTimer, which may set the level's time back to 0; a client takes
    // over the server's clock after that.
    if (gc->multiplayerMode && !gc->serverPlayer) {
        gc->timer->TakeServerClock();
    }
    // announceFloor reaches its own call only on announced floors; this one covers the others.
    gc->mainGUI->invInterface->selectionBoxMainCanvas->setEnabled(false);
    gc->loadCompleteReally = true;
}

Routine LoadLevel::DoScanAsync() {
    co_await findNode("A*")->get<PathFinder>()->scanGradually();
    logError("DONE SCANNING");
}

}  // namespace gorvanth
