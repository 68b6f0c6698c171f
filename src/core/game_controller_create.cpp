// The first stage of the start-up: the controller links the scene's managers and interface, and loads the settings.
#include "app/version.h"
#include "audio/audio_handler.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/layers.h"
#include "core/permanent_starter.h"
#include "core/random_selection.h"
#include "core/scene_lookup.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "core/timer.h"
#include "core/updater.h"
#include "editor/level_editor.h"
#include "engine/audio/audio_source.h"
#include "engine/io/files.h"
#include "engine/paths/path_finder.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/window/screen.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "hud/widgets/chatlog.h"
#include "hud/widgets/clock.h"
#include "hud/widgets/dialogue_box.h"
#include "hud/widgets/fps_counter.h"
#include "hud/widgets/minimap.h"
#include "hud/widgets/mouse_cursor_set.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "level/chunk_load.h"
#include "level/chunk_load_basic.h"
#include "level/content/campaign_data.h"
#include "level/content/chunk_pack_data.h"
#include "level/level_feelings.h"
#include "level/level_transition.h"
#include "level/load_level.h"
#include "level/read_chunks.h"
#include "level/spawner_main.h"
#include "level/spawners/basic_agent.h"
#include "level/spawners/basic_floor.h"
#include "level/spawners/basic_item.h"
#include "level/spawners/basic_light.h"
#include "level/spawners/basic_object.h"
#include "level/spawners/basic_patrol_point.h"
#include "level/spawners/basic_spawn.h"
#include "level/spawners/basic_wall.h"
#include "level/streaming/path_streaming.h"
#include "level/streaming/save_load_streaming.h"
#include "level/streaming/streaming_gen.h"
#include "level/streaming/streaming_world.h"
#include "menus/menu_gui.h"
#include "menus/screens/ending.h"
#include "menus/screens/fader.h"
#include "menus/screens/pro_tip.h"
#include "menus/widgets/non_clickable_gui.h"
#include "net/mult_fail_safes.h"
#include "platform/alien_fx.h"
#include "platform/analytics_functions.h"
#include "platform/console_functions.h"
#include "platform/gdk_functions.h"
#include "platform/steam_gog.h"
#include "platform/twitch_functions.h"
#include "platform/uwp_functions.h"
#include "progression/stats.h"
#include "progression/unlocks.h"
#include "quests/quests.h"
#include "save/save_configs.h"
#include "save/save_game.h"
#include "save/save_load.h"
#include "text/name_db.h"
#include "tutorial/cinematics.h"
#include "tutorial/movie.h"
#include "tutorial/tutorial.h"
#include "world/objects/furniture/build_mode.h"
#include "world/objects/object_vars.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

// The three id counters set at the end of onCreate all begin here, so numbers below 16 are left
// out of the automatic count.
constexpr int kFirstFreeId = 16;
// Applied to x and y only, while z stays 1, so that the light covers the open world without
// growing in depth.
constexpr float kEndlessAmbientScale = 1000000;

/// Points each link at the node's component of its type.
template <class... T>
void link(Ref<Node> node, Ref<T>&... links) {
    ((links = componentOf<T>(node)), ...);
}

// Everything that follows in the start-up reads managers through these fields, so this runs before
// the other steps. One node carries nearly all the managers, while the two session objects sit on
// nodes of their own and must be linked before the challenge lists are taken from the larger one.
void linkManagers(GameController& game) {
    game.scriptObject = findInScene("ScriptObject");
    link(game.scriptObject, game.streamingWorldController, game.streamingGen, game.updater, game.levelTransition,
         game.uwpFunctions, game.gdkFunctions, game.rnd, game.randomSelection, game.loadLevel, game.saveLoad,
         game.saveGame, game.saveLoadStreaming, game.saveConfigs, game.unlocks, game.buildMode, game.nameDB,
         game.spawnerMain, game.playerControl, game.steamGog, game.tileInfo, game.quests, game.musicPlayer,
         game.mouseCursorSet, game.stats, game.cinematics, game.tutorial, game.ending, game.objectVars, game.alienFX,
         game.multFailSafes, game.pathStreaming, game.analyticsFunctions, game.levelFeelingsScript,
         game.twitchFunctions);
    link(findInScene("SessionData"), game.sessionData);
    link(findInScene("SessionDataBig"), game.sessionDataBig);
    // These are the session's own lists, reached through a shorter name, so they can be read only
    // after sessionDataBig is linked just above.
    game.challenges = game.sessionDataBig->challenges;
    game.originalChallenges = game.sessionDataBig->originalChallenges;
    game.permanentStarter = PermanentStarter::permanentStarter;
    // The scene has both streaming components whatever the level is. A bounded floor switches them
    // off here, and SetStreamingWorld can switch them on later because the links are kept.
    if (!game.streamingWorld) {
        game.streamingWorldController->setEnabled(false);
        game.streamingGen->setEnabled(false);
    }
}

/// The scale of the scene's ambient light on a bounded floor; the open world stretches it over the whole world.
Vec3 boundedAmbientScale{1, 1, 1};

// The nests are the parent nodes under which the scene's objects are grouped. They are looked up
// by exact name, so renaming a node in the scene means renaming it here too.
void linkNests(GameController& game) {
    game.agentsNest = findInScene("Agents");
    game.itemsNest = findInScene("Items");
    game.wreckageNest = findInScene("Wreckages");
    game.objectRealsNest = findInScene("ObjectReals");
    game.patrolPointsNest = findInScene("PatrolPoints");
    game.bulletsNest = findInScene("Bullets");
    game.explosionsNest = findInScene("Explosions");
    game.firesNest = findInScene("Fires");
    game.gasesNest = findInScene("Gases");
    game.bombsFallingNest = findInScene("BombsFalling");
    game.noisesNest = findInScene("Noises");
    game.lightsNest = findInScene("Lights");
    game.particleEffectsNest = findInScene("ParticleEffects");
    game.spawnersNest = findInScene("Spawners");
    game.soundHelpersNest = findInScene("SoundHelpers");
    game.wallsNest = findInScene("Walls");
    game.holesNest = findInScene("Holes");
    game.chunksNest = findInScene("Chunks");
    game.dangersNest = findInScene("Dangers");
    game.floorPenaltiesNest = findInScene("FloorPenalties");

    game.edgeColliders = findInScene("EdgeColliders");
    game.edgeColliders->setActive(false);
    game.ambientTr = findInScene("Ambient");
    // The scale has to be read before the open world stretches it below. SetStreamingWorld
    // restores this value when a game goes back to bounded floors, and reading it after the
    // stretch would make the huge scale the "bounded" one.
    boundedAmbientScale = game.ambientTr->localScale();
    if (game.streamingWorld) {
        game.ambientTr->setLocalScale({kEndlessAmbientScale, kEndlessAmbientScale, 1});
    }
}

/// These outlive the scene, so after the first load they are only found again.
void wakeLibraries(GameController& game) {
    game.gameResources = findOrMake<GameResources>("GameResources");
    game.gameResources->RealAwake();
    game.gameResources->SetupDics();

    // The basic loader is needed only when levels are built from single elements or edited.
    // linkElementPlacers takes its node from this field, which is why onCreate calls that step
    // only with basicSpawns set, a case that this condition covers.
    if (game.basicSpawns || game.levelEditing) {
        game.chunkLoadBasic = findOrMake<ChunkLoadBasic>("ChunkLoadBasic");
        game.chunkLoadBasic->RealAwake();
    }
    game.chunkLoad = findOrMake<ChunkLoad>("ChunkLoad");
    game.chunkLoad->RealAwake();

    game.audioHandler = findOrMake<AudioHandler>("AudioHandler");
    game.audioHandler->RealAwake();
    game.audioHandler->SetupDics();
}

// Needs chunkLoadBasic, so it must come after wakeLibraries. The loader's node outlives the scene
// and may already carry these components from an earlier load; getOrAdd then links the existing
// ones instead of adding a second set.
void linkElementPlacers(GameController& game) {
    const Ref<Node> holder = game.chunkLoadBasic->node();
    game.readChunks = holder->getOrAdd<ReadChunks>();
    game.basicSpawn = holder->getOrAdd<BasicSpawn>();
    game.basicWall = holder->getOrAdd<BasicWall>();
    game.basicFloor = holder->getOrAdd<BasicFloor>();
    game.basicAgent = holder->getOrAdd<BasicAgent>();
    game.basicObject = holder->getOrAdd<BasicObject>();
    game.basicItem = holder->getOrAdd<BasicItem>();
    game.basicLight = holder->getOrAdd<BasicLight>();
    game.basicPatrolPoint = holder->getOrAdd<BasicPatrolPoint>();
}

/// The streaming world brings a template with grids that follow the players; any other level has one fixed grid.
void makePathFinder(const GameController& game) {
    // The template is looked up only for the open world. If none is found, the pointer stays null
    // and the code below falls back to the single fixed grid, so there is a path finder in either
    // case.
    const Template* streaming = game.streamingWorld ? Template::find("A*Streaming") : nullptr;
    buildNode("A*", [&](Ref<Node> root) {
        if (streaming != nullptr) {
            streaming->buildInto(root);
        } else {
            root->add<PathFinder>()->addGrid({.obstacles = Mask::PathObstacles});
        }
    });
}

// Settles the mode flags that later steps choose by: wakeStores reads demoMode and debugMode, and
// linkWidgets picks the menu by demoMode. Moving this below either of them would make them act on
// the scene's raw values.
void applyEdition(GameController& game) {
    // This looks only at the scene's own flag, before the session's is merged in further down. An
    // editor opened directly therefore gets debug mode and its controls, while one requested
    // through the session opens without them.
    if (game.levelEditing) {
        game.debugMode = true;
        game.debugControls = true;
    }
    // The arcade edition is a demo with more switched on. Setting demoMode here also has later
    // effects: wakeStores leaves usingSteam false, onCreate makes the Movie, and fourPlayerMode
    // survives applyDeveloperSwitches, which outside debug keeps it only for a demo.
    if (game.arcadeMode) {
        game.demoMode = true;
        game.alphasMode = true;
        game.fourPlayerMode = true;
        game.unlockAtStart = true;
        game.noSceneChangeMainMenu = false;
    }
    // From here on levelEditing means "the editor is open, whoever asked for it".
    // openOrHideLevelEditor relies on this merged value.
    game.levelEditing = game.levelEditing || game.sessionDataBig->levelEditing;
    if (game.specialShowVersion) {
        game.sessionDataBig->finishedTutorial = true;
    }
    if (!game.consoleVersion) {
        game.pixelPerfectCanvases = true;
    }
}

// Decides which platform services this run uses, then wakes the one that applies. It depends on
// the flags settled by applyEdition. In a console or debug run the session's Steam flags are left
// as they were.
void wakeStores(GameController& game) {
    if (game.consoleVersion || game.debugMode) {
        game.usingGalaxy = false;
    } else {
        game.usingGDK = false;
        // Once Steam has been seen to start, the session remembers it, so a later scene load
        // counts it as present without asking steamGog again. A phone build never gets this far,
        // whatever the session holds.
        if (!game.phoneVersion && (game.sessionDataBig->usingSteamReal || game.steamGog->Initialized())) {
            // usingSteamReal says that the client is there, while usingSteam says that the game
            // may use it. In a free build with Steam running, the first is true and the second
            // false, and loadSettingsOnFirstStart still copies the workshop items because it tests
            // the first.
            game.sessionDataBig->usingSteamReal = true;
            logInfo("Using Steam");
        }
        // The store may be used in this run only where it really started, and not in a free or demo build.
        game.sessionDataBig->usingSteam =
            !game.phoneVersion && game.sessionDataBig->usingSteamReal && !game.freeVersion && !game.demoMode;
    }
    game.usingGog = false;
    // UWP is tried first, so GDK is woken only when UWP is off. Since the branch above clears
    // usingGDK for ordinary desktop and phone runs, GDK can be woken only in a console or debug
    // run.
    if (game.usingUWP) {
        game.uwpFunctions->RealAwake();
    } else if (game.usingGDK) {
        game.gdkFunctions->RealAwake();
    }
}

// An empty name marks custom content that was never filled in. Clearing the pointer lets later
// code test just for null instead of checking the name as well.
void dropUnnamedCustomContent(SessionDataBig& session) {
    if (session.multCampaignData && session.multCampaignData->campaignName.empty()) {
        session.multCampaignData = {};
    }
    // The loop takes each pack by reference so that the assignment empties the slot itself. Slots
    // are emptied, not removed, which keeps the positions of the remaining packs unchanged.
    for (Shared<ChunkPackData>& pack : session.multChunkPackData.items()) {
        if (pack && pack->chunkPackName.empty()) {
            pack = {};
        }
    }
}

/// Only a debug build starts in the mode that the scene was saved with.
void applyDeveloperSwitches(GameController& game) {
    // The modes exclude each other in the order multiplayer, coop, four players, and the coop line
    // must come first because the next one reads its result. With coop and four players both set
    // and multiplayer off, coop stays and four players is cleared; with all three set, only
    // multiplayer is left.
    if (game.debugMode) {
        game.coopMode = game.coopMode && !game.multiplayerMode;
        game.fourPlayerMode = game.fourPlayerMode && !game.multiplayerMode && !game.coopMode;
        game.player1Joy = game.player1Joy || game.consoleVersion;
        // Keeps the theme and feeling chosen in the scene, so that they are still known if the
        // running game changes levelTheme or levelFeeling.
        game.originalLevelTheme = game.levelTheme;
        game.originalLevelFeeling = game.levelFeeling;
    } else {
        game.multiplayerMode = false;
        game.coopMode = false;
        game.fourPlayerMode = game.fourPlayerMode && game.demoMode;
        game.player1Joy = false;
        game.startInHomeBase = false;
    }
    // Tested after both branches, so cheat mode gives the debug controls in an ordinary build too,
    // without turning on debugMode and the start-up shortcuts that depend on it.
    if (game.sessionDataBig->cheatMode) {
        game.debugControls = true;
    }
}

void wakeConsole(GameController& game) {
    // This lookup only decides whether to log. findOrMake below does the finding or making, so the
    // message has to be written before it, while the absence can still be seen.
    if (!findInScene("ConsoleFunctions")) {
        logInfo("Instantiate ConsoleFunctions");
    }
    game.consoleFunctions = findOrMake<ConsoleFunctions>("ConsoleFunctions");
    game.consoleFunctions->RealAwake();
    game.testMe = true;
    Cursor::visible = false;
}

// Fills both references for one view. The camera script sits on the container's first child, not
// on the container. If the scene has no such container, an empty node goes to link in place of the
// child, so childAt is never called on a missing one.
void linkCamera(std::string_view name, Ref<Node>& container, Ref<CameraScript>& camera) {
    container = findInScene(name);
    link(container ? container->childAt(0) : Ref<Node>(), camera);
}

void linkCameras(GameController& game) {
    linkCamera("CameraContainer", game.cameraContainer, game.cameraScript);
    linkCamera("CameraContainerS1", game.cameraContainerS1, game.cameraScriptS1);
    linkCamera("CameraContainerS2", game.cameraContainerS2, game.cameraScriptS2);
    linkCamera("CameraContainerS3", game.cameraContainerS3, game.cameraScriptS3);
    linkCamera("CameraContainerS4", game.cameraContainerS4, game.cameraScriptS4);
}

// Links the screens of up to four players, with unnumbered names belonging to the first. This must
// precede linkWidgets, linkWorldSpaceHolders and openOrHideLevelEditor, which search below these
// roots.
void linkInterfaceRoots(GameController& game) {
    link(findInScene("MainGUI"), game.mainGUI);
    link(findInScene("MainGUI2"), game.mainGUI2);
    link(findInScene("MainGUI3"), game.mainGUI3);
    link(findInScene("MainGUI4"), game.mainGUI4);
    link(findInScene("WorldSpaceGUI"), game.worldSpaceGUI);
    link(findInScene("WorldSpaceGUI2"), game.worldSpaceGUI2);
    link(findInScene("WorldSpaceGUI3"), game.worldSpaceGUI3);
    link(findInScene("WorldSpaceGUI4"), game.worldSpaceGUI4);
    link(findInScene("NonClickableGUI"), game.nonClickableGUI);
    link(findInScene("NonClickableGUI2"), game.nonClickableGUI2);
    link(findInScene("NonClickableGUI3"), game.nonClickableGUI3);
    link(findInScene("NonClickableGUI4"), game.nonClickableGUI4);
    game.worldSpaceGUIMainTr = findInScene("WorldSpaceGUIMain");
    game.worldSpaceGUIP1Tr = findInScene("WorldSpaceGUIP1");
    game.worldSpaceGUIP2Tr = findInScene("WorldSpaceGUIP2");
    game.worldSpaceGUIP3Tr = findInScene("WorldSpaceGUIP3");
    game.worldSpaceGUIP4Tr = findInScene("WorldSpaceGUIP4");
    game.worldSpaceGUIAltTr = findInScene("WorldSpaceGUIAlt");
    game.controlMapper = findInScene("ControlMapper");
}

// Runs after linkInterfaceRoots, since mainGUI is dereferenced at once, and after applyEdition,
// since demoMode chooses the menu. Widgets below the main panel are searched from there; the rest
// are looked up in the whole scene.
void linkWidgets(GameController& game) {
    MainGUI& gui = *game.mainGUI;
    const Ref<Node> panels = gui.node();
    gui.fader = findBelow(panels, "Fader");
    link(gui.fader, gui.faderReal);
    link(findBelow(panels, "FPSCounter"), game.fpsCounter);
    link(findBelow(panels, "Timer"), game.timer);
    // Both menus fill the same menuGUI field, so the rest of the game need not know which one is
    // in use. onCreate later looks for its buttons below whichever was linked here.
    link(findBelow(panels, game.demoMode ? "DemoMenu" : "MainMenu"), game.menuGUI);
    link(findBelow(panels, game.phoneVersion ? "Chatlog Mobile" : "Chatlog"), game.chatLog);

    link(findInScene("QuestNotification"), game.questNotification);
    link(findInScene("NuggetDisplay"), game.nuggetDisplay);
    link(findInScene("ProTip"), game.proTip);
    link(findInScene("Minimap"), game.minimap);
    link(findInScene("MinimapBig"), game.minimapBig);
    link(findInScene("Clock"), game.clock);
    link(findInScene("DailyRunText"), game.dailyRunText);
    link(findInScene("VersionText"), game.versionText);
    link(findInScene("VersionText2"), game.versionText2);
    game.coopMinimapSpot = findInScene("CoopMinimapSpot");
    setActiveIfPresent(nodeOf(game.versionText), false);

    // The phone and desktop layouts each have a dialogue box of their own. Only the chosen one is
    // linked and switched on; the other is left as the scene has it.
    const Ref<Node> dialogue = game.phoneVersion ? gui.dialogueBoxMobile : gui.dialogueBoxOld;
    link(dialogue, game.dialogueBox);
    setActiveIfPresent(dialogue, true);
}

// World-space panels keep their contents under a child called "Scaler", so the search goes through
// it first instead of matching a node of the same name elsewhere.
Ref<Node> findInScaler(Ref<Node> root, std::string_view name) {
    return findBelow(findBelow(root, "Scaler"), name);
}

// Gives one player's three bubble holders. The references are outputs and are all overwritten, so
// the caller must pass fields that belong to the same player as the gui.
void linkBubbles(Ref<WorldSpaceGUI> gui, Ref<Node>& weaponSelection, Ref<Node>& buttons, Ref<Node>& nameDisplay) {
    weaponSelection = findInScaler(nodeOf(gui), "WeaponSelection");
    buttons = findInScaler(nodeOf(gui), "ObjectButtons");
    nameDisplay = findInScaler(nodeOf(gui), "ObjectNameDisplay");
}

// The bubbles hang below the WorldSpaceGUI components, but the info nests hang below the separate
// P1 to P4 nodes, so both groups of roots must already be linked.
void linkWorldSpaceHolders(GameController& game) {
    linkBubbles(game.worldSpaceGUI, game.weaponSelectionGO, game.objectButtonsGO, game.objectNameDisplayGO);
    linkBubbles(game.worldSpaceGUI2, game.weaponSelectionGO2, game.objectButtonsGO2, game.objectNameDisplayGO2);
    linkBubbles(game.worldSpaceGUI3, game.weaponSelectionGO3, game.objectButtonsGO3, game.objectNameDisplayGO3);
    linkBubbles(game.worldSpaceGUI4, game.weaponSelectionGO4, game.objectButtonsGO4, game.objectNameDisplayGO4);
    game.objectInfoNestP1 = findInScaler(game.worldSpaceGUIP1Tr, "ObjectInfoNest");
    game.objectInfoNestP2 = findInScaler(game.worldSpaceGUIP2Tr, "ObjectInfoNest");
    game.objectInfoNestP3 = findInScaler(game.worldSpaceGUIP3Tr, "ObjectInfoNest");
    game.objectInfoNestP4 = findInScaler(game.worldSpaceGUIP4Tr, "ObjectInfoNest");
    game.operatingBarNest = findInScaler(game.worldSpaceGUIMainTr, "OperatingBarNest");
    game.questMarkerNest = findInScene("QuestMarkerNest");
    game.agentHealthBarNest = findInScene("AgentHealthBarNest");
    game.playerIndicatorNest = findInScene("PlayerIndicatorNest");
}

// Uses the levelEditing value merged in applyEdition. With the editor open, it is made below the
// main interface if it isn't there yet, and the level is pinned to one test chunk. Otherwise its
// panel and tile maps are hidden where they exist.
void openOrHideLevelEditor(GameController& game) {
    if (game.levelEditing) {
        game.levelEditor = findOrMake<LevelEditor>("LevelEditor", game.mainGUI->node());
        game.staticChunk = "TestChunk";
    } else {
        setActiveIfPresent(game.mainGUI->node()->find("LevelEditor"), false);
        setActiveIfPresent(findNode("LevelEditorTileMaps"), false);
    }
}

void makeDocumentFolders() {
    const std::string root = dataFolder();
    // The root comes first because the other folders lie inside it. Each step is guarded on its
    // own and carries its own message, so the log tells which folder failed.
    guarded("Couldn't Create Gorvanth directory", [&] { makeFolder(root); });
    guarded("Couldn't Create CloudData directory", [&] { makeFolder(root + "/CloudData"); });
    guarded("Couldn't Create BackupData directory", [&] { makeFolder(root + "/BackupData"); });
    guarded("Couldn't create the folders of characters and configurations", [&] {
        // Characters used to lie directly in the root. They are moved only if the new folder
        // doesn't exist yet, which is why this precedes the loop: the loop makes
        // CloudData/Characters, and after that the move would never happen.
        if (!folderExists(root + "/CloudData/Characters") && folderExists(root + "/Characters")) {
            movePath(root + "/Characters", root + "/CloudData/Characters");
        }
        for (const char* folder : {"Characters", "RewardConfigs", "MutatorConfigs"}) {
            makeFolder(root + "/CloudData/" + folder);
        }
    });
}

// onCreate calls this only while the session isn't marked as loaded, so a later scene load keeps
// the settings already in memory.
void loadSettingsOnFirstStart(GameController& game) {
    // A debug run reads no settings here. It only raises its own flag for the unlock data and
    // leaves the folders and workshop items alone.
    if (game.debugMode) {
        game.doLoadUnlockDataDebug = true;
        return;
    }
    // The editor reached from a running game keeps the settings that the game read at its start. A first start that
    // opens the editor at once, as the start option does, reads them too: the editor saves the settings as its
    // canvas starts, and would otherwise write the defaults over the player's.
    if (game.usingMyDocuments && (!game.consoleVersion || game.fakeConsole)) {
        makeDocumentFolders();
    }
    // Both lists of builds to be cleared are set up before the first settings file is read, so
    // they are in place when loading begins.
    game.saveLoad->SetBuildsToBeCleared();
    game.unlocks->SetBuildsToBeCleared();
    game.saveLoad->LoadTechSettings(false);
    game.saveLoad->LoadSettings(false);
    // The unlocks themselves aren't read here; the flag leaves that to a later step, after the
    // settings are in place.
    game.doLoadUnlockData = true;
    if (game.sessionDataBig->usingSteamReal) {
        game.steamGog->CopyWorkshopItems();
    }
}

}  // namespace

// A guest learns its host's world as it connects, before its own floor is built. What the scene set up for the other
// world as it was made is set up again here: the two streaming components, the stretched ambient light, the path
// grids, the viewport faders and the small map's clip.
void GameController::SetStreamingWorld(bool streaming) {
    // Repeated calls with the same value end here, so the path finder isn't torn down and rebuilt
    // for nothing.
    if (streaming == streamingWorld) {
        return;
    }
    logInfo("This game plays {} from now on, as its host does", streaming ? "the open world" : "bounded floors");
    // The flag is set before the rest because makePathFinder reads it to choose between the
    // streaming template and the fixed grid.
    streamingWorld = streaming;
    streamingWorldController->setEnabled(streaming);
    streamingGen->setEnabled(streaming);
    ambientTr->setLocalScale(streaming ? Vec3{kEndlessAmbientScale, kEndlessAmbientScale, 1} : boundedAmbientScale);

    // The old finder is switched off and destroyed before its successor is made under the same
    // name, so that two sets of grids don't work side by side.
    if (const Ref<Node> finder = findInScene("A*")) {
        finder->setActive(false);
        destroy(finder);
    }
    makePathFinder(*this);
    // These lists were filled for the grids that have just gone. Emptying them keeps pathStreaming
    // from working on grids of the destroyed finder.
    pathStreaming->updatingGraph.clear();
    pathStreaming->gridGraphList.clear();
    pathStreaming->graphMaskList.clear();

    if (streaming && mainGUI) {
        mainGUI->FindViewportFaders();
    }
    // The minimap carries a clip only in the open world. Testing for an existing one in both
    // directions means that it is never added twice, nor destroyed when absent.
    if (minimap) {
        const Ref<RectMask> clip = minimap->get<RectMask>();
        if (streaming && !clip) {
            minimap->node()->add<RectMask>();
        } else if (!streaming && clip) {
            destroy(clip);
        }
    }
}

void GameController::onCreate() {
    version = versionNumber();
    // Nothing may move until the level fades in.
    physics::setAutoStep(false);
    logInfo("------- LOADED SCENE -------");
    logInfo(version);
    // Set before anything is linked or woken, because code outside this class reaches the
    // controller through gc.
    gc = this;

    // The links come first, so that whatever is woken below finds them set.
    linkManagers(*this);
    linkNests(*this);
    linkCameras(*this);
    linkInterfaceRoots(*this);

    // Comes before linkElementPlacers, which adds its components to the node of the loader made
    // here.
    wakeLibraries(*this);
    if (basicSpawns) {
        linkElementPlacers(*this);
    }
    makePathFinder(*this);

    // These two go together in this order: the store choice reads the demo and debug flags that
    // the edition has just settled.
    applyEdition(*this);
    wakeStores(*this);
    dataFolder = editionFolderName();
    if (!challenges->empty()) {
        logInfo("Mutators: {}", join(*challenges, ", "));
    }
    dropUnnamedCustomContent(*sessionDataBig);
    // Comes after applyEdition, whose debugMode and demoMode decide which modes are kept, and
    // before the widgets and the editor are set up.
    applyDeveloperSwitches(*this);
    SetCursorLocked(false);
    if (consoleVersion) {
        wakeConsole(*this);
    }
    mouseCursorSet->SetupCursors();

    linkWidgets(*this);
    linkWorldSpaceHolders(*this);
    // Tested after applyEdition, so an arcade build, which turns demoMode on there, gets the movie
    // as well.
    if (demoMode) {
        movie = findOrMake<Movie>("Movie");
    }
    openOrHideLevelEditor(*this);
    UIDCount = kFirstFreeId;
    playfieldObjectCount = kFirstFreeId;
    agentCount = kFirstFreeId;

    // The first read makes the folders and moves old saves, which must happen before anything is loaded.
    MyDataPath();
    nameDB->RealAwake();
    ChangeFontProtip();
    if (!sessionDataBig->loaded) {
        loadSettingsOnFirstStart(*this);
    }
    setActiveIfPresent(findBelow(menuGUI->node(), "ReadThisButton"), true);
    setActiveIfPresent(findBelow(menuGUI->node(), "LogOutButton"), false);
    // The start-up goes on in Awake2, which can count on every link and flag set above.
    start(Awake2());
}

}  // namespace gorvanth
