// The teardown's resets of the managers: missions, the loader, the tile grid, the clock, sounds, the interface,
// cinematics, the random tables, the path graph and the controller's own flags; then the start of the next floor.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "camera/camera_script.h"
#include "core/debug_test_time.h"
#include "core/game_controller.h"
#include "core/random_selection.h"
#include "core/session_data_big.h"
#include "core/timer.h"
#include "effects/buff_display.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/paths/path_finder.h"
#include "engine/paths/path_grid.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tiles/tile_map.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/maingui/hud_layout.h"
#include "hud/quests/quest_notification.h"
#include "hud/quests/quest_sheet.h"
#include "hud/quests/quest_slot.h"
#include "hud/quests/quest_text.h"
#include "hud/widgets/clock.h"
#include "hud/widgets/minimap.h"
#include "hud/world_space_gui.h"
#include "input/touch/mobile_controller_manager.h"
#include "items/inv_database.h"
#include "level/level_feelings.h"
#include "level/level_transition.h"
#include "level/level_transition_steps.h"
#include "level/load_level.h"
#include "level/map_chunk.h"
#include "level/spawner_main.h"
#include "level/streaming/streaming_world.h"
#include "menus/lists/scrolling_menu.h"
#include "menus/menu_gui.h"
#include "menus/screens/ending.h"
#include "menus/screens/fader.h"
#include "menus/screens/pro_tip.h"
#include "menus/screens/stats_screen.h"
#include "net/mult_fail_safes.h"
#include "net/network_manager_b.h"
#include "quests/quests.h"
#include "text/name_db.h"
#include "tutorial/cinematics.h"
#include "tutorial/tutorial.h"
#include "world/tiles/tile_info.h"

namespace gorvanth::transition {

namespace {

constexpr int kWallTopLayers = 10;
constexpr int kFirstQuestTries = 4;
constexpr int kLevelEdge = 5;

template <class Step>
void eachLocalPlayerSlot(Step step) {
    for (int number = 1; number <= gc->localPlayerSlots(); ++number) {
        step(number);
    }
}

void resetMissions() {
    Quests& quests = *gc->quests;
    quests.mainQuestList.clear();
    quests.unchangingQuestList.clear();
    quests.questItemsGiven.clear();
    quests.questRetrieveItemsGiven.clear();
    quests.levelQuestTypes.clear();
    quests.triedBigQuestChunks.clear();
    quests.bigQuestObjectList.clear();
    quests.settingUpQuests = false;
    quests.floorComplete = false;
    quests.secretWerewolfAssigned = false;
    quests.guardTargetAssigned = false;
    quests.createdAssassinTargets = false;
    quests.guardTargetCheck = false;
    quests.determinedIfCanHaveBigQuests = false;
    quests.canHaveBigQuestsAllPlayers = false;
    quests.questTriesMain = 0;
    quests.numQuests = 0;
    quests.numGuardSequence = 0;
    quests.questTriesTotal = kFirstQuestTries;
    quests.totalQuests = kFirstQuestTries;
    quests.oneQuest.clear();
}

void emptyQuestSlots() {
    try {
        for (const Ref<QuestSlot> slot : gc->mainGUI->questSheetScript->questSlot) {
            if (slot) {
                slot->myQuest = {};
            }
        }
    } catch (const std::exception& error) {
        DebugTestTime::Log("UpdateQuest:  Fail");
        logError("{}", error.what());
    }
    // The phone's list of missions copies the slots only when it is told to. The next floor's missions bring a banner
    // that tells it; the home base has none, and would go on listing this floor's.
    if (QuestText::instance) {
        QuestText::instance->RefreshText();
    }
}

void resetLevelFeelings() {
    LevelFeelings& feelings = *gc->levelFeelingsScript;
    feelings.startFeeling = false;
    feelings.awoken = false;
    guarded("Error resetting the floor cover: ", [&] {
        if (feelings.floorCover) {
            feelings.floorCover->color = Color(0, 0, 0, 0);
            feelings.floorCover->setEnabled(false);
        }
    });
    feelings.stopAllRoutines();
    feelings.cancelAllCalls();
    feelings.giantBombsExploded = false;
}

/// Every tile of the given layers becomes empty.
void emptyLayers(Ref<TileMap> map, int lastLayer = 0) {
    if (!map) {
        return;
    }
    for (int layer = 0; layer <= lastLayer; ++layer) {
        map->clearLayer(layer);
    }
    map->build();
}

void resetTileState(TileInfo& tiles) {
    tiles.wallsDirtied = false;
    tiles.justSetWallTop = false;
    tiles.endOfFrameBuild = false;
    tiles.justSettingUpWindow = false;
    tiles.cantRegen = false;
    tiles.numWallsDirtied = 0;
    tiles.conveyorBeltPosition = 0;
    tiles.oozeMinimapCount = 0;
    tiles.origX = 0;
    tiles.origY = 0;
    tiles.lakeN = 0;
    tiles.lakeS = 0;
    tiles.lakeE = 0;
    tiles.lakeW = 0;
    tiles.lakeNTile = 0;
    tiles.lakeSTile = 0;
    tiles.lakeETile = 0;
    tiles.lakeWTile = 0;
    tiles.prisonsBroken.clear();
    tiles.destroyedWalls.clear();
    tiles.lakeTiles.clear();
    tiles.lakeLightLocations.clear();
    tiles.changedLakeColorTiles.clear();
    tiles.changedLakeColor.clear();
    tiles.oilTiles.clear();
    tiles.waterTiles.clear();
    tiles.oozeTiles.clear();
    tiles.oozeEdges.clear();
    tiles.doorPositions.clear();
    tiles.windowPositionsNS.clear();
    tiles.windowPositionsEW.clear();
    tiles.simpleObjects.clear();
    tiles.simpleObjectPositions.clear();
    tiles.doorLightObstacles.clear();
    tiles.conveyorBeltList.clear();
    tiles.minimapUpdates.clear();
    tiles.lightsOffList.clear();
    tiles.lockdownZones.clear();
    tiles.endOfFrameSetupTiles.clear();
}

// The interface

void hidePanels() {
    eachLocalPlayerSlot([](int number) {
        const Ref<MainGUI> gui = gc->mainGUIOf(number);
        gui->HideEverything();
        gui->HideStatsScreen();
        gui->overInterface = false;
    });
    // Every player's bubble closes, not only the first's: the GUIs outlive the floor, and a bubble left open would
    // press its buttons on the next floor at a person whose talker is gone.
    eachLocalPlayerSlot([](int number) {
        const Ref<WorldSpaceGUI> world = gc->worldSpaceGUIOf(number);
        world->HideEverything();
        world->overInterface = false;
        world->didSetStartingInfoRevert = false;
    });
    eachLocalPlayerSlot([](int number) {
        for (const Ref<InvSlot> slot : gc->mainGUIOf(number)->invInterface->Slots) {
            if (slot) {
                slot->overSlot = false;
            }
        }
    });
}

void emptyBuffDisplays() {
    eachLocalPlayerSlot([](int number) {
        const Ref<Agent> player = gc->player(number);
        if (!player || !player->inventory || !player->inventory->buffDisplay) {
            return;
        }
        const Ref<BuffDisplay> display = player->inventory->buffDisplay;
        guarded("Error removing armour from the buff display: ", [&] { display->RemoveArmor("Armor"); });
        guarded("Error removing a helmet from the buff display: ", [&] { display->RemoveArmor("ArmorHead"); });
        guarded("Error removing the special ability from the buff display: ", [&] { display->RemoveSpecialAbility(); });
    });
}

void resetMinimaps() {
    for (const Ref<Minimap> map : {gc->minimap, gc->minimapBig}) {
        if (!map) {
            continue;
        }
        for (const Ref<Image> marker : {map->startingChunk, map->endingChunk}) {
            if (marker) {
                marker->node()->setActive(false);
            }
        }
        map->OpenFirstMark();
        map->stopAllRoutines();
    }
}

void resetQuestNotification() {
    const Ref<QuestNotification> notification = gc->mainGUI->questNotification;
    if (!notification) {
        return;
    }
    QuestNotification& note = *notification;
    note.messageOnScreen = false;
    note.showedFloorComplete = false;
    note.deathAnimationComplete = false;
    note.deathSequenceBegan = false;
    note.gameIsOver = false;
    note.showedLevelStart = false;
    note.showingLevelFeeling = false;
    note.canStopAnim = false;
    note.showingWinMessage = false;
    note.showingBigQuestCompleteMessage = false;
    note.showedBigQuestCompleteMessage = false;
    note.showingSoon = false;
    // A skipped banner's fade that the floor's end cut short would keep the next floor's banners from hiding.
    note.fadingOut = false;
    note.continues = 0;
    // The phone's buttons of the death screen would otherwise stand over the next floor's controls.
    if (const Ref<MobileControllerManager> touch = gc->phoneVersion ? MobileControllerManager::Instance() : nullptr) {
        touch->HideDied();
    }
    note.AnimationCompleted();
    note.stopAllRoutines();
    if (const Ref<Node> holder = findNode("QuestNotificationInFrontHolder")) {
        note.node()->setParent(holder);
    }
    note.setContinues = QuestNotification::kContinuesUnknown;
}

/// A fade-out within two seconds of the last counts as its repeat; the next floor's first one never is.
void reopenFadeWindow() {
    for (const Ref<Fader> fader : {gc->mainGUI->faderReal, gc->mainGUI->faderP1Real}) {
        if (fader) {
            fader->stopRoutine("RecentlyFadedOut");
            fader->recentlyFadedOut = false;
        }
    }
}

void resetSecondFader() {
    const Ref<Node> fader = gc->mainGUI->fader2;
    if (!fader) {
        return;
    }
    if (const Ref<Animator> animator = fader->get<Animator>()) {
        animator->setEnabled(false);
    }
    if (const Ref<CanvasGroup> group = fader->get<CanvasGroup>()) {
        group->alpha = 0;
    }
    if (const Ref<Image> image = fader->get<Image>()) {
        image->color = Color::bytes(0, 0, 0, 255);
    }
    // The dark end of a run stood it under the panels; the giant bomb's flash covers them too.
    if (const Ref<Canvas> canvas = fader->get<Canvas>()) {
        canvas->sortingOrder = hud_order::kFader;
    }
}

void resetScrollingMenu(Ref<ScrollingMenu> menu) {
    if (menu) {
        menu->hasSetupLoadouts = false;
        menu->twitchCountdownOn = false;
        menu->twitchCountdownWasOn = false;
    }
}

void resetMenusAndScreens() {
    eachLocalPlayerSlot([](int number) {
        if (const Ref<StatsScreen> screen = gc->mainGUIOf(number)->statsScreenScript) {
            screen->RevertValues();
        }
    });
    if (gc->fourPlayerMode) {
        for (int number = 1; number <= kMaxPlayers; ++number) {
            resetScrollingMenu(gc->mainGUIOf(number)->scrollingMenuPersonalScript);
        }
    } else {
        eachLocalPlayerSlot([](int number) { resetScrollingMenu(gc->mainGUIOf(number)->scrollingMenuScript); });
    }
    for (const Ref<Node> panel : {gc->worldSpaceGUI->startingInfo, gc->worldSpaceGUI->startingInfo2}) {
        if (panel) {
            panel->setActive(false);
        }
    }
    MenuGUI& menu = *gc->menuGUI;
    menu.endedGame = false;
    menu.runOver = false;
    menu.firstStartup = false;
    menu.startingGame = false;
    menu.canResumeSavedGame = false;
    menu.canResumeSavedMultGame = false;
    menu.onFirstUserSelect = false;
}

void hideDialogueBox(std::string_view failure) {
    guarded(failure, [] { gc->mainGUI->HideDialogueBox(); });
}

/// The camera containers that are switched on: the single view, then the split views.
List<Ref<CameraScript>> activeCameras() {
    List<Ref<CameraScript>> cameras;
    const std::pair<Ref<Node>, Ref<CameraScript>> views[] = {
        {gc->cameraContainer, gc->cameraScript},     {gc->cameraContainerS1, gc->cameraScriptS1},
        {gc->cameraContainerS2, gc->cameraScriptS2}, {gc->cameraContainerS3, gc->cameraScriptS3},
        {gc->cameraContainerS4, gc->cameraScriptS4},
    };
    for (const auto& [container, camera] : views) {
        if (container && container->activeInHierarchy() && camera) {
            cameras.add(camera);
        }
    }
    return cameras;
}

/// Gives every cell of the new floor's grid a record in a new record's state. Every floor needs one for each of its
/// tens of thousands of tiles, and the last floor's grid holds as many, which were dropped only once the walls were
/// painted: writing new records while the old ones waited to be freed touched twice the memory. So a record of the same
/// cell that nothing but the old grid holds any more is set back and moved over. A record that anyone else still holds
/// stays with the old grid as it was, and so does every record when something besides the tile fields still holds
/// the old grid, or when the grids differ in size.
void fillTileGrid(TileGrid& grid, const Shared<TileGrid>& previous, const TileInfo& tiles) {
    // Once replaced, the old grid may still be held by two fields of the painters. The wall painting's is never read;
    // the other is read only at the tile being set up, which is the one at the painters' origin now and (0, 0) once
    // the reset has moved the origin there, until painting points both at the new grid. Those two keep their records.
    const auto holds = [&](const Shared<TileGrid>& field) { return field.get() == previous.get() ? 1L : 0L; };
    const long heldByTiles = 1 + holds(tiles.curTileArrayUnreachable) + holds(tiles.myTileArrayOrig);
    TileGrid* const old = previous && previous.pointer().use_count() == heldByTiles &&
                                  previous->width() == grid.width() && previous->height() == grid.height()
                              ? previous.get()
                              : nullptr;
    const auto readByPainters = [&](int x, int y) {
        return (x == 0 && y == 0) || (x == tiles.origX && y == tiles.origY);
    };
    const TileData fresh;
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            Shared<TileData>* const before = old != nullptr ? &(*old)(x, y) : nullptr;
            if (before != nullptr && *before && before->pointer().use_count() == 1 && !readByPainters(x, y)) {
                **before = fresh;
                grid(x, y) = std::move(*before);
            } else {
                grid(x, y) = makeSharedInBlocks<TileData>();
            }
        }
    }
}

}  // namespace

void resetMissionsAndFeelings() {
    resetMissions();
    emptyQuestSlots();
    resetLevelFeelings();
}

void resetLoader() {
    GameController& game = *gc;
    game.spawnerDic.clear();
    game.spawnerBasicList.clear();
    LoadLevel& level = *game.loadLevel;
    level.spawners.clear();
    level.spawnersBasic.clear();
    for (bool* flag : {&level.hasSetLevelTheme,
                       &level.spawnFromPreviousLevel,
                       &level.creatingMultPlayerAgent,
                       &level.recentlyStartedLevel,
                       &level.readyForSetupMore2,
                       &level.startedLoadStuff2,
                       &level.startedSetupMore,
                       &level.startedSetupMore3,
                       &level.startedSetupMore4,
                       &level.setupInitialWalls,
                       &level.placedDeportationCenter,
                       &level.placedConfiscationCenter,
                       &level.placedPodiumPark,
                       &level.placedMayorOffice,
                       &level.placedMayorHouse,
                       &level.settingNewLightingRenderer,
                       &level.squareMap,
                       &level.hasLakes,
                       &level.hasLockdownWalls,
                       &level.hasFlameGrates,
                       &level.hasTracks,
                       &level.quickGame,
                       &level.continueGame,
                       &level.switchingLevel,
                       &level.restartingGame,
                       &level.didComeFromElevator,
                       &level.replaceCopWithGangbanger,
                       &level.allChunksFilled,
                       &level.setSecretWerewolf,
                       &level.setArsonist,
                       &level.shapeshifterSpawned,
                       &level.levelContainsMayor,
                       &level.setLevelContainsMayor,
                       &level.waitingForCompletedRebuildChangedObjectsOverTime,
                       &level.mustInvalidateSave,
                       &level.mustDepleteContinue,
                       &level.dontUseOnlyChunkPackChunks}) {
        *flag = false;
    }
    if (!game.serverPlayer) {
        level.passedFirstLevelClient = true;
    }
    level.levelSizeModifier = 0;
    level.levelSize = 0;
    level.totalAISpeedOffset = 0;
    level.curAIOffsetGroup = 0;
    level.levelSizePixels = static_cast<float>(level.levelSizeAxis * kTilesPerChunk) * LoadLevel::tileSize;
    level.levelNorth = kLevelEdge;
    level.levelSouth = kLevelEdge;
    level.levelEast = kLevelEdge;
    level.levelWest = kLevelEdge;
    level.usedChunksThisLevel.clear();
    level.usedChunksThisLevelBasic.clear();
    level.usedChunksBeforeLevelLoad.clear();
    level.doorsMakeHard.clear();
    level.oneOfEachList.clear();
    for (List<Ref<Agent>>& group : level.AIOffsetGroups) {
        group.clear();
    }
    level.mapChunkArray = Grid<Shared<MapChunk>>(level.levelSizeAxis, level.levelSizeAxis);
    for (Shared<MapChunk>& cell : level.mapChunkArray) {
        cell = makeShared<MapChunk>();
    }
    level.staticChunk = {};
    level.switchLevelMessage.clear();
    level.AIOffsetGroupsCoroutine.stop();
    level.AIOffsetGroupsCoroutine = {};
}

void resetTileGrid() {
    TileInfo& tiles = *gc->tileInfo;
    const int side = gc->loadLevel->levelSizeAxis * kTilesPerChunk;
    const Shared<TileGrid> previous = tiles.tileArray;
    tiles.tileArray = makeShared<TileGrid>(side, side);
    // The streaming code tells the level's own grid from a chunk's by this.
    tiles.tileArrayOriginal = tiles.tileArray;
    fillTileGrid(*tiles.tileArray, previous, tiles);
    if (gc->streamingWorld) {
        tiles.tilemapWalls = tiles.tilemapWallsOriginal;
    }
    emptyLayers(tiles.tilemapWalls);
    emptyLayers(tiles.tilemapWallTops, kWallTopLayers - 1);
    for (const Ref<TileMap> map :
         {tiles.tilemapFloors, tiles.tilemapFloors2, tiles.tilemapFloors3, tiles.tilemapFloors4, tiles.tilemapLiquid,
          tiles.tilemapShadows, tiles.tilemapOutsideE, tiles.tilemapOutsideW, tiles.tilemapOverlays}) {
        emptyLayers(map);
    }
    if (gc->multFailSafes) {
        gc->multFailSafes->stopAllRoutines();
    }
    resetTileState(tiles);
}

void resetClockAndTimer() {
    if (const Ref<Clock> clock = gc->clock) {
        if (clock->clockText) {
            clock->clockText->text.clear();
        }
        clock->timeLeft = 0;
        clock->prevMinutes.clear();
        clock->prevSeconds.clear();
        clock->flashing = false;
        clock->reachedZero = false;
        clock->countingDown = false;
        clock->startFindServerAgent = false;
        clock->clockFlashing = false;
        clock->node()->setActive(true);
        clock->stopAllRoutines();
    }
    if (const Ref<Timer> timer = gc->timer) {
        timer->timeTakenLevel = 0;
        timer->reachedTimeLimit = false;
        timer->serverClock.reset();
    }
}

void resetSounds() {
    AudioHandler& audio = *gc->audioHandler;
    if (audio.musicFadeCoroutine.running() || audio.musicFadeInCoroutine.running()) {
        audio.musicFadeCoroutine.stop();
        audio.musicFadeInCoroutine.stop();
        if (gc->musicPlayer) {
            gc->musicPlayer->stop();
        }
    }
    audio.fadeOutMusic = 0;
    audio.fadeInMusic = 0;
    audio.soundsPlaying.clear();
    audio.soundsPlayingRecently.clear();
    audio.preventPlaying.clear();
}

void stopMissionRoutines() {
    for (const RoutineHandle routine : gc->quests->questCoroutineList) {
        routine.stop();
    }
    gc->quests->questCoroutineList.clear();
}

void resetInterface() {
    if (!gc->awakenedObjects) {
        return;
    }
    hidePanels();
    emptyBuffDisplays();
    resetMinimaps();
    gc->startingPoint = {};
    gc->exitPoint = {};
    resetQuestNotification();
    resetSecondFader();
    resetMenusAndScreens();
    reopenFadeWindow();
}

void endCinematicsTutorialAndEnding() {
    Cinematics& cinematics = *gc->cinematics;
    if (gc->cinematic) {
        gc->mainGUI->HideDialogueBox();
        cinematics.ShowInterface();
        cinematics.EndCinematic();
    }
    if (gc->tutorial->enabled()) {
        gc->tutorial->stopAllRoutines();
        gc->SetVersionText();
        hideDialogueBox("Error hiding the tutorial's dialogue box: ");
        if (gc->playerAgent && gc->playerAgent->controllerType == "Keyboard") {
            gc->SetCursorVisible(true);
        }
        gc->hideCursor = false;
    }
    if (gc->ending->enabled()) {
        gc->ending->stopAllRoutines();
        hideDialogueBox("Error hiding the ending's dialogue box: ");
    }
    cinematics.cinematicPart = 0;
    cinematics.cinematicPlayer = {};
    cinematics.currentCinematic.clear();
    cinematics.canSkip = false;
    gc->ending->setEnabled(false);
    gc->ending->endingState = 0;
    gc->ending->badEnding = false;
    gc->tutorial->setEnabled(false);
}

void resetSpawningAndRandomTables() {
    if (gc->streamingWorld) {
        gc->streamingWorldController->RevertAllVars();
    }
    gc->spawnerMain->stopAllRoutines();
    RandomSelection& random = *gc->rnd;
    random.loadedRandomness = false;
    random.loadedRandomnessEarly = false;
    random.setupRandomness = false;
    random.dontAddToStatic = false;
    random.randomListTable = {};
    random.randomListTableStatic = {};
}

void resetCameraAndPlayers() {
    if (gc->menuGUI->titleScreen) {
        gc->cameraScript->ChangeLayersBack();
        gc->cameraScript->ChangeInterfaceSizes();
    }
    gc->noCameraSwitch = false;
    gc->secondaryTimeScale = kNoTimeScale;
    gc->playerAgent = {};
    gc->playerAgent2 = {};
    gc->playerAgent3 = {};
    gc->playerAgent4 = {};
    gc->playerAgentList.clear();
}

void resetPathGraph() {
    try {
        const Ref<PathFinder> finder = PathFinder::active();
        if (finder && finder->gridCount() > 0 && finder->grid(0)) {
            finder->clearGrid(0);
        }
    } catch (const std::exception& error) {
        logError("{}", error.what());
    }
}

void resetControllerFlags() {
    GameController& game = *gc;
    for (bool* flag : {&game.loadComplete,
                       &game.loadCompleteEarly,
                       &game.loadCompleteReally,
                       &game.gameEventsStarted,
                       &game.levelEnded,
                       &game.finishedLevel,
                       &game.finishedCustomCampaign,
                       &game.clientLevelChange,
                       &game.waitingForHostToSelect,
                       &game.justFinishedTutorial,
                       &game.tutorialSeeDoctor,
                       &game.clientControlling,
                       &game.hideCursor,
                       &game.levelHasGlassWall,
                       &game.lockdown,
                       &game.policeLockdown,
                       &game.wanderersNeedRepath,
                       &game.justEndedLockdown,
                       &game.stopThreeDSounds,
                       &game.didWaitForRealStart}) {
        *flag = false;
    }
    game.finishedLevelPlayer = {};
    game.timeSinceLoad = 0;
    game.levelFeeling = game.debugMode && !game.originalLevelFeeling.empty() ? game.originalLevelFeeling : "";
}

void restoreCameraLayers() {
    for (const Ref<CameraScript> camera : activeCameras()) {
        camera->ChangeLayers(false);
    }
}

void restart() {
    GameController& game = *gc;
    if (game.menuGUI->titleScreen) {
        game.ReturnToMainMenu();
        return;
    }
    if (game.proTip) {
        game.proTip->loadAmount = 1;
        game.proTip->IncreaseLoadAmount();
    }
    // The next level reads the language again, as a load of the scene would, so that one chosen in the options
    // holds from here on and the dialogue lines are gathered anew in it.
    SessionDataBig& session = *game.sessionDataBig;
    const bool newLanguage = session.newLanguageNextLevel;
    if (newLanguage) {
        session.newLanguageNextLevel = false;
        session.loadedDialogue = false;
        session.dialogueTypes.clear();
    }
    game.nameDB->RealAwake();
    // The panels' headings are written once for the scene; their buttons take their captions anew as they show.
    if (newLanguage) {
        game.menuGUI->SetupMenuText();
    }
    game.CreateMainPlayerAgent();
    game.levelTransition->start(game.WaitForRealStart(), "WaitForRealStart");
    if (game.multiplayerMode) {
        game.networkManagerB->StartNewLevel();
        if (game.serverPlayer) {
            game.networkManagerB->AddPlayersNewLevel();
        }
    }
}

}  // namespace gorvanth::transition
