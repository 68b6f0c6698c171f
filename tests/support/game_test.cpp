/*
 * Starts the game for a test, brings it to a known state, and drives it by running frames until a
 * condition holds or a limit runs out. A start first queues up the game, then changes the level or
 * the session through the global gc, and only then runs the frames that load it. Once a floor is
 * up, some helpers call the game's objects directly and act at once, while others post device
 * events that need further frames to count. A wait that runs out reports through fail or a test
 * assertion, with the stage that was not reached.
 */
#include "support/game_test.h"

#include "agents/interactions/interaction_helper.h"
#include "camera/camera_script.h"
#include "core/game_resources.h"
#include "core/pools_scene.h"
#include "core/session_data_big.h"
#include "effects/status_effect.h"
#include "effects/status_effects.h"
#include "engine/input/input.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_contents.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/ui/widgets/selectable.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "hud/world_space_gui.h"
#include "input/touch/mobile_controller_manager.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/chunk_load_basic.h"
#include "level/content/chunk_data.h"
#include "level/content/level_data.h"
#include "level/content/spawner_basic.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/character_select.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"
#include "menus/lists/scrolling_menu.h"
#include "menus/menu_gui.h"
#include "menus/screens/stats_screen.h"
#include "menus/widgets/button_joy_selector.h"
#include "platform/qelv_config.h"
#include "platform/qelv_ios.h"
#include "platform/quornel_qelv_sdk.h"
#include "progression/skill_points.h"
#include "save/archives_manage.h"
#include "save/cloud_archive_manager.h"
#include "save/record_stream.h"
#include "save/save_load.h"
#include "save/settings_save_data.h"
#include "support/services_process.h"
#include "support/wall_clock.h"
#include "text/name_db.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {

namespace {

// Handed to runUntil as it is, or through wallClockLimit where a start waits on something that
// runs in real time.
constexpr auto kLongestLoad = 30s;
constexpr int kSettleFrames = 3;

// A fixed chunk of 32 x 32 tiles covers the level's tiles 16 to 47.
constexpr int kLargeChunkShape = 6;
constexpr int kArenaSide = 32;
// Walls stand on tiles 16 and 47, so tiles 17 to 46 are free: 15 on the lower side of tile 32 and
// 14 on the upper. The smaller number is kArenaRadius in the header, which has to follow if these
// change.
constexpr int kArenaMiddleTile = 32;
constexpr float kChunkUnitsPerTile = 64;

/// Position and size are in tiles, from the chunk's centre.
Shared<SpawnerBasic> borderWall(Vec2 position, Vec2 size) {
    const Shared<SpawnerBasic> wall = makeShared<SpawnerBasic>();
    wall->spawnerType = "Wall";
    wall->spawnerName = "Border";
    // Only the position is converted to chunk units; the scale stays in tiles. An edge at 15.5
    // tiles becomes 992, while a wall 32 tiles long keeps a scale of 32.
    wall->myPosX = position.x * kChunkUnitsPerTile;
    wall->myPosY = position.y * kChunkUnitsPerTile;
    wall->myScaleX = size.x;
    wall->myScaleY = size.y;
    return wall;
}

/// Looks the same however the loader turns and mirrors it.
Shared<ChunkData> arenaChunk() {
    // The centre of the outermost row of tiles: 31 / 2 = 15.5, so a wall one tile thick covers 15
    // to 16 from the chunk's centre and ends flush with its edge.
    constexpr float kEdge = (kArenaSide - 1) / 2.0f;
    const Shared<ChunkData> chunk = makeShared<ChunkData>();
    chunk->chunkName = "TestArena";
    chunk->description = "Generic";
    chunk->shape = kLargeChunkShape;
    // Each pass lays one wall along the full width and one upright. The upright ones are 30 tiles
    // long, two short of the side, because the full-width walls already fill the corners.
    for (const float side : {-kEdge, kEdge}) {
        chunk->spawnerList.add(borderWall({0, side}, {kArenaSide, 1}));
        chunk->spawnerList.add(borderWall({side, 0}, {1, kArenaSide - 2}));
    }
    return chunk;
}

}  // namespace

// Returns before the first frame has run, which is what lets the start helpers still change the
// level that is about to load.
void GameTest::launch(StartOptions options) {
    if (options.seed.empty()) {
        options.seed = "test";
    }
    // With no function set, no file is written. Otherwise the function edits the defaults of the
    // chosen edition, and the result has to be on disk before launchGame, since some settings
    // count only at the start.
    if (startSettings) {
        // A file where the data folder kept it before players had folders of their own: the start moves it in.
        const Shared<SettingsSaveData> settings = SettingsSaveData::Defaults(options.edition == Edition::Phone);
        startSettings(*settings);
        writeFile(engine::dataFolder() + "/CloudData/GameSettings.dat", writeRecordStream(settings));
    }
    launchGame(options);
}

Ref<Agent> GameTest::waitForLevel() {
    if (!runUntil(levelIsPlayable, kLongestLoad)) {
        fail("the level did not finish loading");
    }
    return gc->playerAgent;
}

void GameTest::waitForFadeIn() {
    // What matters is whether the fader still blocks the pointer, not how dark it looks. A missing
    // GUI, fader or canvas group counts as free, so the wait cannot hang on something that does
    // not exist.
    const auto pointerIsFree = [] {
        const Ref<Node> fader = gc->mainGUI ? gc->mainGUI->fader : Ref<Node>();
        const Ref<CanvasGroup> black = fader ? fader->get<CanvasGroup>() : Ref<CanvasGroup>();
        return !black || !black->blocksRaycasts;
    };
    if (!runUntil(pointerIsFree, 5s)) {
        fail("the floor did not fade in");
    }
}

void GameTest::waitForLevelStartBanner() {
    waitForFadeIn();
    // Without a quest notification there is no banner to wait for, and the wait ends at once.
    if (!runUntil([] { return !gc->questNotification || gc->questNotification->showedLevelStart; }, 20s)) {
        fail("the floor's opening banner did not end");
    }
}

Ref<Agent> GameTest::startGame(StartOptions options) {
    launch(std::move(options));
    return waitForLevel();
}

Ref<Agent> GameTest::startOnline(StartOptions options, std::chrono::seconds limit) {
    launch(std::move(options));
    // The limit is wall-clock time, because the other side of the connection advances in real time
    // however quickly the frames run here.
    if (!runFramesUntil(levelIsPlayable, wallClockLimit(limit))) {
        fail("the level did not finish loading");
    }
    return gc->playerAgent;
}

Ref<Agent> GameTest::startInArena(std::string character, StartOptions options) {
    options.character = std::move(character);
    launch(std::move(options));
    // The first frames are still to come after launch, so the chunk, its name and the quest switch
    // are all in place when the level is built. After waitForLevel they would come too late.
    const Shared<ChunkData> arena = arenaChunk();
    gc->chunkLoadBasic->chunkListBasicTemp.add(arena);
    // The level finds the chunk by this name, so it is taken from the chunk itself and the two
    // cannot drift apart.
    gc->staticChunk = arena->chunkName;
    gc->loadLevel->hasQuests = false;

    const Ref<Agent> player = waitForLevel();
    for (const Ref<Agent> each : gc->playerAgentList) {
        // Player 1 stands in the middle and each further player one tile south of the one before:
        // player 3 gets 1 - 3 = -2.
        place(each, at(0, static_cast<float>(1 - each->isPlayer)));
    }
    // Placing the agents moves only them, so the camera is brought to the middle separately, and
    // the settling frames then run with both in position.
    gc->cameraContainer->setPositionXY(at(0));
    runFrames(kSettleFrames);
    return player;
}

Ref<Agent> GameTest::startOnLevel(Shared<LevelData> level, StartOptions options) {
    launch(std::move(options));
    // Both the flag and the level data are set before the first frame, for the same reason as in
    // the arena.
    gc->customLevel = true;
    gc->loadLevel->customLevel = std::move(level);
    return waitForLevel();
}

void GameTest::startOnTitle(StartOptions options, bool firstStart) {
    // The title does not pass through launch, so the settings file is written here as well, again
    // before the game opens.
    if (startSettings) {
        const Shared<SettingsSaveData> settings = SettingsSaveData::Defaults(options.edition == Edition::Phone);
        startSettings(*settings);
        writeFile(engine::dataFolder() + "/CloudData/GameSettings.dat", writeRecordStream(settings));
    }
    if (options.edition == Edition::Phone) {
        // A returning player, who agreed to the platform's terms and did not log out: the login needs no tap.
        prefs::setInt("QelvAgreementToggle", 1);
        prefs::setInt("HavaLoginCatch", 1);
    }
    openTitle(options);
    // The desktop comes through its start screen, which loads the main scene at the end of its first frame; the
    // phone through its start-up login, which waits on the services in real time.
    const auto mainSceneUp = [] { return gc && gc->didWaitForRealStart; };
    if (options.edition == Edition::Phone ? !runFramesUntil(mainSceneUp, wallClockLimit(kLongestLoad))
                                          : !runUntil(mainSceneUp, kLongestLoad)) {
        fail("the main scene did not come up");
    }
    // The session data and the menu hang on gc, so these flags can be set only once the main scene
    // is up.
    if (!firstStart) {
        // As the unlock and technical settings files of an earlier start would say.
        gc->sessionDataBig->finishedTutorial = true;
        gc->menuGUI->firstStartup = false;
    }
    if (options.edition == Edition::Phone && !firstStart) {
        // The phone's title opens its cloud archives over itself, and the player closes them for the menu.
        if (!runUntil(ArchivesManage::isOpen, kLongestLoad)) {
            fail("the cloud archives did not open over the title");
        }
        ArchivesManage::Instance()->closeSelector->UIButton()->onClick();
    }
    // The title counts as up only when its menu node is active too; a title without its menu would
    // give a test nothing to press.
    if (!runUntil([] { return titleIsShowing() && gc->menuGUI->node()->activeSelf(); }, kLongestLoad)) {
        fail("the title did not come up");
    }
}

// The order matters: the kit must report itself initialized before the login, and the cloud
// archives are set up only once a services session exists.
void GameTest::logInToPlatform() {
    prefs::setInt("peace", 0);
    QELV_IOS::Instance()->start(QuornelQELVSDK::InitSDK({}, {}, {}, {}), "InitSDK");
    // By default a failed assertion leaves only this helper, not the test that called it, so a
    // test that depends on the login has to check for the failure itself.
    ASSERT_TRUE(runUntil([] { return QuornelQELVSDK::isQNInitialized; }));
    // Registered before the login is asked for, so that an early answer still finds its callback.
    QuornelQELVSDK::SetQNLoginCallBack([] { QuornelQELVSDK::isQNLogging = true; }, {});
    QuornelQELVSDK::QNLogin();
    // Two signals are awaited: the callback above has run, and the session text is filled in. The
    // answer comes from outside the frame loop, hence the wall clock.
    ASSERT_TRUE(runFramesUntil([] { return QuornelQELVSDK::isQNLogging && !QelvConfig::servicesSession.empty(); },
                               wallClockLimit(10s)));
    CloudArchiveManager::Initialize();
}

void GameTest::acceptCharacterSelect() {
    // The open flag alone is not enough: the first slot must also hold a character, or there would
    // be nothing to accept.
    const auto opened = [] {
        const CharacterSelect& select = *gc->mainGUI->characterSelectScript;
        return gc->mainGUI->openedCharacterSelect && static_cast<bool>(select.selectedInvSlot[0]);
    };
    ASSERT_TRUE(runUntil(opened, 10s)) << "the character select opens";
    CharacterSelect& select = *gc->mainGUI->characterSelectScript;
    for (int player = 0; player < gc->localPlayerSlots(); ++player) {
        // Players are counted from 0 here. With four slots and threePlayer set, indices 0 to 2
        // accept and index 3 is passed over.
        if (player < 3 || !gc->sessionDataBig->threePlayer) {
            select.AcceptChoice(player);
        }
    }
}

Ref<Agent> GameTest::goToNextFloor() {
    gc->loadLevel->NextLevel();
    // The old floor is still playable right after the call. Without waiting for it to end first,
    // waitForLevel would succeed at once and return the player of the floor being left.
    if (!runUntil([] { return !levelIsPlayable(); }, kLongestLoad)) {
        fail("the level did not end");
    }
    return waitForLevel();
}

// Works in three stages: wait until every local player's panel is ready, press continue where that
// is still needed, then pick traits until the level switches or no menu turns up.
void GameTest::leaveStatsScreens() {
    const int players = gc->localPlayerSlots();
    // A panel counts once it can be left, or once its player has pressed continue on it.
    const auto pressed = [](const StatsScreen& panel) {
        return panel.dontChangeStats || (panel.instructionText && !panel.instructionText->node()->activeSelf());
    };
    const auto panelsReady = [players, pressed] {
        for (int number = 1; number <= players; ++number) {
            const MainGUI& gui = *gc->mainGUIOf(number);
            const StatsScreen& panel = *gui.statsScreenScript;
            // A panel not yet pressed holds the wait back while it is closed or its timeToNextStep
            // is below 0.6: at 0.5 the loop keeps waiting, at 0.6 it goes on. Player numbers start
            // at 1 here, as mainGUIOf expects.
            if (!pressed(panel) && (!gui.openedStatsScreen || panel.timeToNextStep < 0.6F)) {
                return false;
            }
        }
        return gc->finishedLevel;
    };
    // The floor's banners stop the game for a while each.
    if (!runUntil(panelsReady, 30s)) {
        fail("the statistics panels did not come up");
    }
    for (int number = 1; number <= players; ++number) {
        StatsScreen& panel = *gc->mainGUIOf(number)->statsScreenScript;
        // Checked again so that a panel its player has already left does not get a second
        // continue.
        if (!pressed(panel)) {
            panel.Continue();
        }
    }
    // A level gained on the floor is spent first.
    const auto pendingMenu = []() -> ScrollingMenu* {
        // Gives the menu of the first player in the list who has a level to spend and a menu open.
        // A personal menu is preferred to the shared one on the main GUI; with neither open, the
        // next player is tried.
        for (const Ref<Agent> player : gc->playerAgentList) {
            if (player->skillPoints->levelsGained < 1) {
                continue;
            }
            MainGUI& gui = *player->mainGUI;
            if (gui.openedScrollingMenuPersonal) {
                return &*gui.scrollingMenuPersonalScript;
            }
            if (gc->mainGUI->openedScrollingMenu) {
                return &*gc->mainGUI->scrollingMenuScript;
            }
        }
        return nullptr;
    };
    // The bound keeps a menu that never closes from looping forever. Five seconds without a menu
    // is a normal end, not a failure: nobody has a trait left to choose.
    for (int choice = 0; choice < 20; ++choice) {
        // A press in the menu's first moments does not count.
        if (!runUntil([&] { return gc->loadLevel->switchingLevel || pendingMenu(); }, 5s) ||
            gc->loadLevel->switchingLevel) {
            return;
        }
        runFor(1s);
        // Looked up afresh, because the menu found before the pause may have closed meanwhile. A
        // missing menu, cell or button skips the press, and the next round looks again.
        ScrollingMenu* menu = pendingMenu();
        const Ref<ListCell> first = menu ? menu->scrollerController->myScroller->cellAt(0) : Ref<ListCell>();
        if (const Ref<ButtonHelper> button = first ? first.as<ButtonHelper>() : Ref<ButtonHelper>()) {
            button->button->onSubmit();
        }
    }
}

Vec2 GameTest::at(float east, float north) {
    // For example, at(0) is tile (32, 32) and at(0, -1) is tile (32, 31), each multiplied by
    // kTileSize to give world units.
    return Vec2(kArenaMiddleTile + east, kArenaMiddleTile + north) * kTileSize;
}

// Defined in the source file, so it can be instantiated only here; the three spawn helpers below
// share it. The name serves only the failure message.
template <class T>
Ref<T> GameTest::settled(Ref<T> spawned, std::string_view name) {
    if (!spawned) {
        fail(fmt::format("\"{}\" was not spawned", name));
    }
    runFrames(kSettleFrames);
    return spawned;
}

Ref<Agent> GameTest::spawnAgent(std::string type, Vec2 position) {
    return settled(gc->spawnerMain->SpawnAgent(position, Ref<PlayfieldObject>(), type), type);
}

Ref<ObjectReal> GameTest::spawnObject(std::string type, Vec2 position, std::string direction) {
    // The direction is moved but the type is not: the same call also takes a view of the type for
    // the message, and the order in which arguments are evaluated is not fixed.
    return settled(gc->spawnerMain->spawnObjectReal(position, {}, type, {.myDir = std::move(direction)}), type);
}

Ref<Item> GameTest::spawnItem(std::string name, Vec2 position) {
    return settled(gc->spawnerMain->SpawnItem(position, name), name);
}

Shared<InvItem> GameTest::give(Ref<Agent> agent, std::string itemName, int count) {
    return agent->inventory->AddItem(std::move(itemName), count);
}

void GameTest::place(Ref<Agent> agent, Vec2 position) {
    agent->node()->setPositionXY(position);
    // The agent keeps its position apart from its node's, so both are set; otherwise code reading
    // curPosition before the next update would see the old spot.
    agent->curPosition = position;
}

void GameTest::fillInventory(Ref<Agent> agent) {
    for (const char* filler :
         {"Pistol", "Shotgun",  "MachineGun", "Axe",     "Sword",        "Crowbar",     "Wrench",     "Bat",
          "Taser",  "Revolver", "Rifle",      "Grenade", "Flamethrower", "WaterPistol", "Leafblower", "Sledgehammer",
          "Saw",    "Rock",     "Syringe",    "Beer",    "Cigarettes",   "Banana"}) {
        give(agent, filler);
    }
}

void GameTest::feelOnly(Ref<Agent> agent, std::string effect, int secondsLeft) {
    agent->statusEffects->RemoveAllStatusEffects();
    agent->statusEffects->AddStatusEffect(effect);
    // An effect the agent did not take is absent from the list, so the search by name also tells
    // whether adding it worked.
    const Shared<StatusEffect> added = agent->statusEffects->StatusEffectList.find(
        [&](const Shared<StatusEffect>& each) { return each->statusEffectName == effect; });
    if (!added) {
        fail(fmt::format("\"{}\" did not take", effect));
    }
    // Set after the effect is added, so it replaces the duration that came with it.
    added->curTime = secondsLeft;
}

int GameTest::cash(Ref<Agent> agent) {
    const Shared<InvItem> money = agent->inventory->FindItem("Money");
    // An agent without a money item has 0, rather than being an error.
    return money ? money->invItemCount : 0;
}

void GameTest::useNear(Ref<Agent> agent, Ref<ObjectReal> machine) {
    // The object is entered as within reach by its sprite's game object, and addOnce keeps
    // repeated use from listing it twice. No frames run here, so the caller decides how long to
    // wait.
    agent->interactionHelper->TriggerList.addOnce(machine->objectSprite->go);
    agent->interactionHelper->interactingFar = false;
    machine->Interact(agent);
}

void GameTest::openInteraction(Ref<Agent> player, Ref<ObjectReal> object) {
    InteractionHelper& reach = *player->interactionHelper;
    reach.TriggerList.addOnce(object->objectSprite->go);
    // Unlike useNear, this also names the object as the one being interacted with and runs the
    // follow-up step, as a press of the key would.
    reach.interactionObject = object->objectSprite->go;
    object->Interact(player);
    reach.AfterInteract(object->node());
    runFor(1s);
}

void GameTest::openWares(Ref<Agent> player, Ref<Agent> seller) {
    player->interactionHelper->TriggerList.addOnce(seller->objectSprite->go);
    seller->Interact(player);
    runFor(1s);
    // Cleared by hand so that the press below does not depend on whether the opening animation has
    // finished.
    player->mainGUI->interfaceAnimPlaying = false;
    player->worldSpaceGUI->PressedButton(1);
    runFor(1.5s);
}

std::string GameTest::lineOf(Ref<Agent> speaker, std::string_view key) {
    const std::string own = gc->nameDB->GetName(speaker->agentName() + "_" + std::string(key), "Dialogue");
    // A result that begins with "E_" is taken to mean that the name was not found. For the class
    // "Soldier" and the key "Hi", "Soldier_Hi" is tried first and "NA_Hi" after it; the second
    // result is returned unchecked.
    return own.starts_with("E_") ? gc->nameDB->GetName("NA_" + std::string(key), "Dialogue") : own;
}

Ref<Node> GameTest::handOutAgain(Ref<ObjectReal> object, Vec2 position) {
    PoolsScene& pools = *gc->poolsScene;
    const Shared<ObjectRealPool> pool = pools.objectRealPoolDic[object->prefabName];
    // Both resets come before the spawn, so that the pool has the object back when it is asked for
    // one. The prefab name is read from the object again afterwards, so the resets must leave it
    // intact.
    pools.ResetObjectReal(object, pool);
    pools.ResetObjectRealStreamingExtras(object, pool);
    return pools.SpawnObjectReal(object->prefabName, gc->gameResources->objectPrefabDic[object->prefabName],
                                 {position, 0});
}

void GameTest::pointAt(Vec2 position) {
    // The world point is converted with the camera as it stands now. Once the view moves, the same
    // screen point shows another part of the world, which is why keepPointingAt converts it anew
    // before every frame.
    engine::Input::post(engine::MouseMoveEvent{.position = gc->cameraScript->actualCamera->worldToScreen(position)});
}

void GameTest::keepPointingAt(Vec2 position, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        pointAt(position);
        runFrames(1);
    }
}

void GameTest::mouseButton(int button, bool down) {
    // Only posts the event. The caller runs the frames, and has to post the release as well, or
    // the button stays down.
    engine::Input::post(engine::MouseButtonEvent{.button = button, .down = down});
}

// The frames between press and release let the game see the key held; with `held` at 0 both events
// would reach the same frame. The defaults play four frames in all.
void GameTest::tapKey(engine::Key key, int held, int after) {
    engine::Input::post(engine::KeyEvent{.key = key, .down = true});
    runFrames(held);
    engine::Input::post(engine::KeyEvent{.key = key, .down = false});
    runFrames(after);
}

void GameTest::tapPad(int padId, engine::PadControl control, int held, int after) {
    engine::Input::post(engine::PadControlEvent{.padId = padId, .control = control, .value = 1});
    runFrames(held);
    engine::Input::post(engine::PadControlEvent{.padId = padId, .control = control, .value = 0});
    runFrames(after);
}

CharacterCreation& GameTest::openCharacterEditor(std::string controller, StartOptions options) {
    const Ref<Agent> player = startInArena("Soldier", std::move(options));
    // Set before the editor opens, so that it opens for this controller. The index agentCount is
    // the first one past the built-in characters, which makes it the first custom slot.
    player->controllerType = std::move(controller);
    gc->mainGUI->ShowCharacterCreation({}, player, CharacterSelect::agentCount);
    runFrames(2);
    return *gc->mainGUI->characterCreationScript;
}

std::string GameTest::selected() {
    const Ref<Selectable> cursor = gc->menuGUI->curSelected;
    return cursor ? cursor->node()->name : std::string();
}

bool GameTest::outlinedInEditor() {
    const Ref<Node> outline = gc->mainGUI->characterCreationScript->node()->findDeep("PadSelection");
    const Ref<Selectable> cursor = gc->menuGUI->curSelected;
    // The outline is attached to the control it marks, so its parent tells where it is. An outline
    // that is hidden, or a cursor on nothing, gives false.
    return outline && outline->activeInHierarchy() && cursor && outline->parent() == cursor->node();
}

void GameTest::tap(Vec2 at) {
    for (const engine::TouchPhase phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended}) {
        engine::Input::post(engine::TouchEvent{.finger = 1, .phase = phase, .position = at});
        runFrames(3);
    }
    runFor(1s);
}

Vec2 GameTest::middleOf(const Ref<Node>& node) {
    return node->get<RectNode>()->screenRect().center();
}

int GameTest::screenDrawOrder(Ref<Node> element) {
    Ref<Canvas> drawn = Canvas::rootOf(element);
    // Climbs from the element to the nearest canvas that sorts apart, since that one decides the
    // order for all below it. If none is found, the root canvas set above stands.
    for (Ref<Node> at = element; at; at = at->parent()) {
        if (const Ref<Canvas> canvas = at->get<Canvas>(); canvas && canvas->overrideSorting) {
            drawn = canvas;
            break;
        }
    }
    const std::vector<const Canvas*> order = engine::sortedCanvases(false);
    const auto found = std::ranges::find(order, drawn.get());
    // The expectation does not stop the helper: for an undrawn element it returns the number of
    // canvases, so with five canvases the result is 5, one past the last valid place.
    EXPECT_NE(found, order.end()) << element->name << " is not drawn";
    return static_cast<int>(found - order.begin());
}

Vec2 GameTest::touchControl(std::string_view name) {
    // The name must belong to an existing control, as the result of the search is used without a
    // check.
    return middleOf(MobileControllerManager::Instance()->node()->findDeep(name));
}

void GameTest::changeSettings(const std::function<void(SettingsSaveData&)>& change) {
    // The file belongs to the current save slot, whose text goes in front of its name, unlike the
    // file that startSettings writes.
    const std::string path =
        gc->MyDataPath() + "/CloudData/" + gc->sessionDataBig->GetSaveSlotText() + "GameSettings.dat";
    // A record of another type gives none here. The change is applied to what was read, so
    // settings it does not touch keep their values.
    const Shared<SettingsSaveData> settings = readRecordStream(readFile(path)).as<SettingsSaveData>();
    if (!settings) {
        fail("the settings file holds no settings");
    }
    change(*settings);
    writeFile(path, writeRecordStream(settings));
    gc->saveLoad->LoadSettings(false);
}

}  // namespace gorvanth
