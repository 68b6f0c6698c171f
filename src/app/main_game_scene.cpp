/*
 * Registers four scenes by name and builds the main one in code, filling its roots from templates
 * where they exist and from bare builders where some do not. The setters and registerScenes leave
 * their choices in variables of this file, which buildMainGame reads when the scene is loaded, so
 * a choice has to be made before the load it is meant for. The build goes from the controller
 * through managers, session records, pools and template roots to player 1's screens, and later
 * steps find some earlier nodes by name. Records, pools and template roots that an earlier scene
 * left behind are recognised by name and not made again.
 */
#include "app/main_game_scene.h"

#include "app/bare_interface.h"
#include "core/debug_test_time.h"
#include "core/environment_manager.h"
#include "core/game_controller.h"
#include "core/permanent_starter.h"
#include "core/pools_scene.h"
#include "core/random_selection.h"
#include "core/scene_lookup.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "core/updater.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/ui/font.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "hud/main_gui.h"
#include "hud/widgets/mouse_cursor_set.h"
#include "input/player_control.h"
#include "level/between_levels.h"
#include "level/level_feelings.h"
#include "level/level_transition.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "level/streaming/path_streaming.h"
#include "level/streaming/save_load_streaming.h"
#include "level/streaming/streaming_gen.h"
#include "level/streaming/streaming_world.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/character_select.h"
#include "menus/characters/save_character_replacement.h"
#include "menus/menu_gui.h"
#include "menus/screens/ending.h"
#include "menus/screens/start_screen.h"
#include "menus/screens/version_manager.h"
#include "menus/screens/warning_linear_color_space.h"
#include "net/mult_fail_safes.h"
#include "platform/alien_fx.h"
#include "platform/analytics_functions.h"
#include "platform/gdk_functions.h"
#include "platform/mobile_start_scene.h"
#include "platform/platform_texts.h"
#include "platform/steam_gog.h"
#include "platform/steam_script.h"
#include "platform/twitch_chat_client.h"
#include "platform/twitch_functions.h"
#include "platform/uwp_functions.h"
#include "progression/stats.h"
#include "progression/unlocks.h"
#include "quests/quests.h"
#include "save/archives_manage.h"
#include "save/save_configs.h"
#include "save/save_game.h"
#include "save/save_load.h"
#include "social/core_entry.h"
#include "text/name_db.h"
#include "tutorial/cinematics.h"
#include "tutorial/movie.h"
#include "tutorial/tutorial.h"
#include "world/objects/furniture/build_mode.h"
#include "world/objects/object_vars.h"
#include "world/tiles/tile_info.h"
#include "world/tiles/tile_logic.h"

namespace gorvanth {

namespace {

// Scene builders take no arguments, so these four variables carry the choices to them. They
// outlive the scenes: a later load of "MainGame" by name repeats the last choice until something
// sets another.
Edition sceneEdition = Edition::Desktop;
bool sceneStreamingWorld = false;
bool sceneArcade = false;
bool sceneChinese = false;

/// The parents of spawned things.
constexpr const char* kNests[] = {
    "Agents",       "Items", "Wreckages",    "ObjectReals", "PatrolPoints", "Bullets",         "Explosions",
    "Fires",        "Gases", "BombsFalling", "Noises",      "Lights",       "ParticleEffects", "Spawners",
    "SoundHelpers", "Walls", "Holes",        "Chunks",      "Dangers",      "FloorPenalties",
};

/// The roots that one template makes. Its builder tells them apart by the name that the root already has.
struct SceneRoots {
    // The key for Template::find. Without a template, and with neither `always` nor `bare` set,
    // the entry makes no root at all, as with "TileMaps".
    std::string source;
    /// None: one root, named like the template.
    List<std::string> names;
    // Checked besides the template: on the desktop the entry is skipped even when its template
    // exists.
    bool phoneOnly = false;
    /// The root is there, empty, even without the template.
    bool always = false;
    /// Without the template, the root still carries what the controller links to.
    void (*bare)(Ref<Node> root) = nullptr;
};

// Player 1's copy comes first, because a search by name finds the first match.
const SceneRoots kSceneRoots[] = {
    {.source = "TileMaps"},
    {.source = "Ambient", .always = true},
    {.source = "EdgeColliders", .always = true},
    {.source = "FloorCover"},
    {.source = "CameraContainer",
     .names = {"CameraContainer", "CameraContainerS1", "CameraContainerS2", "CameraContainerS3", "CameraContainerS4"},
     .bare = buildBareCameraContainer},
    {.source = "Target", .names = {"Target1", "Target2", "Target3", "Target4"}, .bare = buildBareTarget},
    {.source = "TargetImage",
     .names = {"TargetImage1", "TargetImage2", "TargetImage3", "TargetImage4"},
     .bare = buildBareTargetImage},
    {.source = "TargetImageThrow",
     .names = {"TargetImageThrow1", "TargetImageThrow2", "TargetImageThrow3", "TargetImageThrow4"},
     .bare = buildBareTargetImage},
    {.source = "WorldSpaceGUI",
     .names = {"WorldSpaceGUI", "WorldSpaceGUI2", "WorldSpaceGUI3", "WorldSpaceGUI4"},
     .bare = buildBareWorldSpaceGUI},
    {.source = "WorldSpaceGUIMain", .bare = buildBareWorldSpaceGUIMain},
    {.source = "WorldSpaceGUIP",
     .names = {"WorldSpaceGUIP1", "WorldSpaceGUIP2", "WorldSpaceGUIP3", "WorldSpaceGUIP4"},
     .bare = buildBareWorldSpaceGUIP},
    {.source = "WorldSpaceGUIAlt"},
    {.source = "WorldSpaceGUIZoom"},
    {.source = "NonClickableGUI",
     .names = {"NonClickableGUI", "NonClickableGUI2", "NonClickableGUI3", "NonClickableGUI4"},
     .bare = buildBareNonClickableGUI},
    {.source = "NuggetDisplay", .bare = buildBareNuggetDisplay},
    {.source = "MainGUI", .names = {"MainGUI", "MainGUI2", "MainGUI3", "MainGUI4"}, .bare = buildBareMainGUI},
    {.source = "Dividers", .bare = buildBareDividers},
    {.source = "ControlMapper"},
    {.source = "ControlMapper2"},
    {.source = "TwitchVote", .bare = buildTwitchVotePanel},
    {.source = "OverlayGUI"},
    {.source = "MobileControllerManager", .phoneOnly = true},
    {.source = "ControllerConnection", .phoneOnly = true},
};

/// Whether an earlier scene left a root of that name behind.
bool isKept(std::string_view name) {
    // Looks at roots only and wants the exact name, so a node of that name deeper in a tree does
    // not count.
    return rootNodes().any([&](Ref<Node> root) { return root->name == name; });
}

// The fold over the comma operator runs from left to right, so the order of the type arguments is
// the order in which the components join the node.
template <class... T>
void addEach(Ref<Node> node) {
    (node->add<T>(), ...);
}

// Its flags are written before buildMainGame makes any other root except PermanentStarter, so the
// managers and panels added afterwards find them set.
void addController() {
    GameController& game = *Node::create("GameController")->add<GameController>();
    // seatPlayers reads this flag too: it puts player 1 on "Gamepad" when it is set and on
    // "Keyboard" otherwise.
    game.phoneVersion = sceneEdition == Edition::Phone;
    // The touch edition in a window is played with the mouse as its one finger.
    Input::setMouseActsAsFinger(game.phoneVersion);
    // The scene choices are copied at build time, so a setter called while this scene runs leaves
    // its controller as it is and counts from the next load.
    game.streamingWorld = sceneStreamingWorld;
    game.arcadeMode = sceneArcade;
    game.chineseVersion = sceneChinese;
    // Called for false as well as true, so a scene that follows a Chinese one passes on the change
    // back.
    CoreEntry::followEdition(game.chineseVersion);
    // The title's logo drops in and the menu fades in after it.
    game.logoAnimationOn = true;
    game.releaseReady = true;
    game.levelType = "Normal";
    game.basicSpawns = true;
    game.loadPoolsScene = true;
    game.objectPools = true;
    game.agentPools = true;
    game.noSceneChanges = true;
    game.noSceneChangeMainMenu = true;
    game.SFXOn = true;

    game.pixelFont = Font::standard();
    game.pixelExpandedFont = Font::standard();
    game.russianFont = Font::named("DejaVu Sans");
    game.aansaFont = Font::chinese();
}

// One node carries all of these components. It is made anew in each build, without the check for a
// kept root that the session records get.
void addManagers() {
    const Ref<Node> node = Node::create("ScriptObject");
    addEach<RandomSelection, ObjectVars, NameDB, TileInfo, TileLogic, SpawnerMain, Quests, PlayerControl, LoadLevel,
            LevelTransition, LevelFeelings, Updater>(node);
    addEach<SaveLoad, SaveGame, SaveConfigs, Unlocks, Stats, BuildMode, MouseCursorSet, Cinematics, DebugTestTime>(
        node);
    // Added whether or not the scene streams; the controller's streamingWorld flag tells the two
    // kinds of scene apart.
    addEach<StreamingWorld, StreamingGen, PathStreaming, SaveLoadStreaming>(node);
    addEach<MultFailSafes, SteamGog, SteamScript, UWPFunctions, GDKFunctions, XboxServicesWrapper, AlienFX,
            AnalyticsFunctions, TwitchFunctions, TwitchChatClient>(node);
    node->add<AudioSource>()->isMusic = true;
    // These two are switched on when their moment comes.
    node->add<Tutorial>()->setEnabled(false);
    node->add<Ending>()->setEnabled(false);
}

// launchGame makes and fills SessionDataBig before it loads the scene. The check by name lets that
// record stand, where a second, empty one would compete with it for the same name.
template <class T>
void addUnlessKept(std::string name) {
    if (!isKept(name)) {
        Node::create(std::move(name))->add<T>();
    }
}

// The component comes last, so both child nodes already exist when it joins the root.
void addPools() {
    const Ref<Node> node = Node::create("ObjectPool2");
    node->addChild("WallsPool");
    node->addChild("ObjectRealsPool");
    node->add<PoolsScene>();
}

// A template wins over the bare builder, and `always` alone gives an empty root. Without
// templates, "CameraContainer" still yields five roots from its bare builder, "Ambient" yields one
// empty root and "FloorCover" yields none.
void addRoots(const SceneRoots& roots) {
    const Template* source = Template::find(roots.source);
    const bool made = source != nullptr || roots.always || roots.bare != nullptr;
    if (!made || (roots.phoneOnly && sceneEdition != Edition::Phone)) {
        return;
    }
    // The conditional gives a list by value in either case, and the range-for keeps it alive until
    // the loop ends.
    for (const std::string name : roots.names.empty() ? List<std::string>{roots.source} : roots.names) {
        // Checked for each name and not once for the entry: if only "Target2" was kept, the other
        // three targets are still made.
        if (!isKept(name)) {
            const Ref<Node> root = Node::create(name);
            if (source != nullptr) {
                source->buildInto(root);
            } else if (roots.bare != nullptr) {
                roots.bare(root);
            }
        }
    }
}

/// A screen that only player 1's panels hold. One without a template stays closed.
template <class T>
void addScreen(Ref<Node> panels, const std::string& name) {
    // A screen that the panels' own template already brought is left untouched, including whether
    // it is open.
    if (panels->findDeep(name)) {
        return;
    }
    const Ref<Node> node = panels->addChild(name);
    if (const Template* source = Template::find(name)) {
        source->buildInto(node);
    } else {
        // Even a screen without a template gets its component, so buildMainGame can still link a
        // MenuGUI to the panels.
        node->add<T>();
        node->setActive(false);
    }
}

/// Creation hooks run in the order of the roots, and all the others expect the controller to have run.
void buildMainGame() {
    // The one root made here ahead of the controller, so it cannot count on the controller's
    // flags.
    addUnlessKept<PermanentStarter>("PermanentStarter");
    addController();
    addManagers();
    addMovieScreen();
    addUnlessKept<SessionData>("SessionData");
    addUnlessKept<SessionDataBig>("SessionDataBig");
    addUnlessKept<EnvironmentManager>("EnvironmentManager");
    addUnlessKept<VersionManager>("VersionManager");
    // This does not go through addUnlessKept, because the pool root needs its children before its
    // component.
    if (!isKept("ObjectPool2")) {
        addPools();
    }
    for (const char* name : kNests) {
        Node::create(name);
    }
    for (const SceneRoots& roots : kSceneRoots) {
        addRoots(roots);
    }
    if (sceneEdition == Edition::Phone) {
        // The phone's preset characters; this edition ships none, so it leaves the custom slots alone.
        Node::create("SaveCharacterReplacement")->add<SaveCharacterReplacement>();
    }
    // Has to follow the loop over kSceneRoots, which makes this root. The numbered panels of the
    // other players get none of these screens.
    if (const Ref<Node> panels = findInScene("MainGUI")) {
        addScreen<CharacterSelect>(panels, "CharacterSelectMenu");
        addScreen<CharacterCreation>(panels, "CharacterCreation");
        addScreen<MenuGUI>(panels, "MainMenu");
        // The cabinet's title has a menu of its own.
        const char* const menu = sceneArcade ? "DemoMenu" : "MainMenu";
        // The arcade scene holds both menus: "MainMenu" from above and "DemoMenu" from here, which
        // is the one linked below.
        if (sceneArcade) {
            addScreen<MenuGUI>(panels, menu);
        }
        addScreen<ArchivesManage>(panels, "ArchivesManage");
        // The panels know their menu from the scene, as the controller does.
        const Ref<MainGUI> gui = panels->get<MainGUI>();
        // A menu that is already linked stays. Otherwise the search by name has a node to find,
        // since addScreen has just seen to both possible names.
        if (gui && !gui->menuGUI) {
            gui->menuGUI = panels->findDeep(menu)->get<MenuGUI>();
        }
    }
}

}  // namespace

// setUpScenes calls this at each start with the option's value, false included, so one streaming
// run does not make the next one stream.
void setStreamingWorldScene(bool streamingWorld) {
    sceneStreamingWorld = streamingWorld;
}

void setChineseScene(bool chinese) {
    sceneChinese = chinese;
    // Unlike the layout, which waits for the next build, this call is made at once.
    setStartWordsInChinese(chinese);
}

// setUpScenes leaves this choice alone, so openTitle and launchGame keep whatever was set last.
void setArcadeScene(bool arcade) {
    sceneArcade = arcade;
}

namespace {

/// A line of dots while the main scene comes.
void buildStartScreen() {
    const Ref<Node> root = Node::create("StartScreen");
    const Widget screen = Widget(root).screenCanvas();
    screen.frame(FrameStyle::None).color(Color(0, 0, 0, 1));
    const Ref<StartScreen> start = root->add<StartScreen>();
    start->loadText = screen.label("LoadText").size({400, 60}).at(Align::BottomRight, {-40, 40}).outlined();
    // Shown by its component only where the colours are not mixed on the linear scale.
    const Widget warning =
        screen.label("WarningText", "Colours are mixed in gamma space: they may look a little different.");
    warning.size({1200, 60}).at(Align::BottomLeft, {40, 40}).dim();
    // Only the label component is switched off; its node stays as it is, and the component below
    // gets the link through which to show it.
    warning.get<Label>()->setEnabled(false);
    root->add<WarningLinearColorSpace>()->warningText = warning.get<Label>();
}

// Hands over the builders without running them. Both ways of loading come through here, so the
// edition is stored before any builder reads it.
void registerScenes(Edition edition) {
    sceneEdition = edition;
    registerScene("StartScreen", buildStartScreen);
    registerScene("MobileStartScreen", buildMobileStartScene);
    registerScene("MainGame", buildMainGame);
    registerScene("BetweenLevels", [] { Node::create("BetweenLevels")->add<BetweenLevels>(); });
}

}  // namespace

void loadMainGameScene(Edition edition) {
    registerScenes(edition);
    // launchGame relies on the build being over when this returns: it checks the controller
    // straight afterwards and fails if the scene did not come up.
    loadSceneNow("MainGame");
}

void loadFirstScene(Edition edition) {
    registerScenes(edition);
    // The phone's first scene is the one that buildMobileStartScene makes, not "MainGame" itself.
    loadSceneNow(edition == Edition::Phone ? "MobileStartScreen" : "StartScreen");
}

}  // namespace gorvanth
