// The phase that readies the built map for people: it finishes the walls, puts the players in their places and sorts
// out prisons and property.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/pools_scene.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "core/timer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tiles/tile_map.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "level/building/build_pace.h"
#include "level/building/build_steps.h"
#include "level/chunk.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "menus/menu_gui.h"
#include "net/mult_fail_safes.h"
#include "net/object_mult.h"
#include "save/save_game.h"
#include "world/objects/furniture/door.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

constexpr float kCameraDepth = -10;
constexpr int kFacingWest = 180;

constexpr Vec2 kTutorialStart(56.3F, 31.6F);
constexpr Vec2 kAfterTutorialStart(kHalfTileSize + 58.3F, kHalfTileSize + 32.6F);
constexpr Vec2 kHomeBaseStart(kHalfTileSize + 51.2F, kHalfTileSize + 51.2F);

// By player
constexpr Array<Vec2, kMaxPlayers> kHomeBaseOffsets = {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
// Indexed by `isPlayer - 1` and added to the starting point, so player 4 stands at (1.28, 2.56)
// from it and no two players share a spot.
constexpr Array<Vec2, kMaxPlayers> kStartOffsets = {{{0, 1.28F}, {1.28F, 1.28F}, {0, 2.56F}, {1.28F, 2.56F}}};

Wait gameStarted() {
    return until([] { return gc->RealStartDone(); });
}

// `pace` lives in the frame of SetupMore2_2, which awaits this routine, so the pointer stays valid
// across the pauses. The local handle to the grid keeps the loop on one grid even if `tileArray`
// is replaced meanwhile.
Routine buildClientWalls(BuildPace* pace) {
    paintWallsAndFloors();
    const Shared<TileGrid> tiles = gc->tileInfo->tileArray;
    for (int x = 0; x < tiles->width(); ++x) {
        for (int y = 0; y < tiles->height(); ++y) {
            gc->tileInfo->BuildWallObject((*tiles)(x, y), {}, false);
            co_await pace->breathe();
        }
    }
}

/// Breaking a wall during play reshapes its neighbours, so the common pieces get spares now.
Routine topUpWallPool(BuildPace* pace) {
    constexpr int kRecycledWallsWanted = 70;
    constexpr int kCommonPieceCount = 6;
    constexpr Vec3 kSpawnWallPosition(-100, -100, 0);
    const auto pools = gc->poolsScene;
    for (int kind = 0; kind < PoolsScene::bigNumWalls; ++kind) {
        if (pools->wallCount[kind] < kCommonPieceCount) {
            continue;
        }
        // Worked out once, before pieces are made, so the loop's length is fixed. With a
        // `wallIterator` of 12 and a `wallCount` of 20, 62 pieces are made; if the count is ahead
        // by 70 or more, the result is zero or negative and none are.
        const int missing = kRecycledWallsWanted + pools->wallIterator[kind] - pools->wallCount[kind];
        for (int i = 0; i < missing; ++i) {
            pools->MakeWallPiece(kind, kSpawnWallPosition)->setActive(false);
            co_await pace->finishItem(kind + i);
        }
    }
}

// The server sets the flag on its own agent directly. A client has to ask by command, and starts a
// retry routine in case that is needed. It also sets `setupInitialWalls` here, which the server
// already did in SetupMore.
void reportReadyForObjects(LoadLevel& level) {
    if (gc->serverPlayer) {
        gc->playerAgent->readyForObjects = true;
        return;
    }
    level.setupInitialWalls = true;
    gc->playerAgent->objectMult->CmdReadyForObjects();
    gc->multFailSafes->start(gc->multFailSafes->RetryReadyForObjects(gc->playerAgent));
}

// In a streamed world only the second floor layer is built here. Otherwise all ten layers are,
// with a pause after each, and on a client this must follow buildClientWalls, which fills in the
// walls.
Routine rebuildTileLayers(Ref<LoadLevel> level, BuildPace* pace) {
    List<Ref<TileMap>> layers = {level->tilemapFloors2};
    if (!gc->streamingWorld) {
        layers.addAll({level->tilemapWalls, level->tilemapWallTops, level->tilemapFloors, level->tilemapFloors3,
                       level->tilemapFloors4, level->tilemapLiquid, level->tilemapShadows, level->tilemapOutsideW,
                       level->tilemapOutsideE});
    }
    for (const auto layer : layers) {
        layer->build();
        co_await pace->breathe();
    }
}

// `number` counts from 1 to kMaxPlayers. The result is a reference into the session settings, so
// callers both read the choice and clear it through this.
std::string& newCharacterOf(int number) {
    SessionDataBig& settings = *gc->sessionDataBig;
    const Array<std::string*, kMaxPlayers> characters = {
        {&settings.newCharacter, &settings.newCharacter2, &settings.newCharacter3, &settings.newCharacter4}};
    return *characters[number - 1];
}

void clearCustomData(int number) {
    SessionDataBig& settings = *gc->sessionDataBig;
    if (number == 1) {
        settings.setCustomData1({});
        return;
    }
    // The array starts at player 2, hence the index `number - 2`: player 3 uses entry 1, which is
    // `customData3`. Player 1 has returned above, because that data goes through a setter.
    const Array<Shared<SaveCharacterData>*, 3> guests = {
        {&settings.customData2, &settings.customData3, &settings.customData4}};
    *guests[number - 2] = {};
}

/// Applies the characters chosen between levels. Online, the network does that.
void changeCharacters() {
    const auto settings = gc->sessionDataBig;
    // Player 1's choice decides for everybody: while it is empty, the guests' choices are neither
    // applied nor cleared.
    if (settings->newCharacter.empty() || gc->multiplayerMode) {
        return;
    }
    gc->spawnerMain->TransformAgent(gc->playerAgent, settings->newCharacter,
                                    {.skin = true, .agentSkinName = settings->newCharacterSkin});
    for (int number = 2; number <= gc->localPlayerSlots(); ++number) {
        // The seat left empty in a game of three has no character chosen, and its agent keeps the one it has.
        if (!newCharacterOf(number).empty()) {
            gc->spawnerMain->TransformAgent(gc->player(number), newCharacterOf(number));
        }
    }
    // Custom data outlives the change only in a custom campaign or around level editing. The names
    // are cleared for all four slots, played or not, so that a choice is not applied a second time
    // on a later level.
    const bool keepsCustomData = gc->customCampaign || gc->levelEditing || gc->wasLevelEditing;
    for (int number = 1; number <= kMaxPlayers; ++number) {
        newCharacterOf(number).clear();
        if (!keepsCustomData) {
            clearCustomData(number);
        }
    }
}

Routine showTitleScreen(Ref<LoadLevel> level, BuildPace* pace) {
    gc->menuGUI->titleScreen = true;
    gc->playerControl->SetInGameControllers();
    co_await pace->breathe();
    gc->mainGUI->ShowMainMenu();
    co_await pace->breathe();

    gc->timer->myTimerOn = false;
    gc->timer->timeTakenLevel = 0;
    gc->timer->speedRunDeath = false;
    gc->timer->myText->text.clear();
    gc->menuGUI->OpenReadThis();
    if (!gc->coopMode) {
        level->start(gc->playerControl->analogNEWSUpdate(1));
    }
    gc->loadComplete = true;
    gc->loadCompleteReally = true;
    gc->saveGame->loadingSavedGame = false;

    // changeCharacters does not run on the way to the title screen, so the guests' choices are
    // applied here. Player 1's choice is left as it is, and a guest's custom data goes together
    // with the name.
    for (int number = 2; number <= gc->localPlayerSlots(); ++number) {
        if (!newCharacterOf(number).empty()) {
            gc->spawnerMain->TransformAgent(gc->player(number), newCharacterOf(number));
            newCharacterOf(number).clear();
            clearCustomData(number);
        }
    }
}

// The main camera container moves in every mode. The per-player containers follow only in local
// co-op with the "Split" setting: two of them in `coopMode`, otherwise all four.
void placeCameras(Vec2 position) {
    const Vec3 view(position, kCameraDepth);
    gc->cameraContainer->setPosition(view);
    if (!gc->localCoop() || gc->sessionDataBig->splitScreenMode != "Split") {
        return;
    }
    const Array<Ref<Node>, kMaxPlayers> containers = {
        {gc->cameraContainerS1, gc->cameraContainerS2, gc->cameraContainerS3, gc->cameraContainerS4}};
    for (int i = 0; i < (gc->coopMode ? 2 : kMaxPlayers); ++i) {
        containers[i]->setPosition(view);
    }
}

/// The two panels of first hints stand on either side of player 1.
void placeStartingInfo(bool wanted) {
    const auto gui = gc->worldSpaceGUI;
    if (!wanted) {
        gui->DestroyStartingInfo();
    } else if (gui->startingInfo && gui->startingInfo2) {
        // The second panel is measured from the first, not from the player. With the player at x =
        // 50 the panels stand at 44 and 57.5, both one unit higher than the player.
        const Vec3 first = gc->playerAgent->tr->position() + Vec3(-6, 1, 0);
        gui->startingInfo->setPosition(first);
        gui->startingInfo2->setPosition(first + Vec3(13.5F, 0, 0));
    }
}

void placeInTutorial(Agent& player) {
    if (player.isPlayer == 1) {
        player.tr->setPositionXY(kTutorialStart);
    }
    gc->cameraContainer->setPosition({player.tr->position().xy(), kCameraDepth});
}

/// The player walks out of the tutorial looking the same as in it.
void placeAfterTutorial(Agent& player) {
    player.tr->setPositionXY(kAfterTutorialStart);
    player.startingAngle = kFacingWest;
    gc->cameraContainer->setPosition({kAfterTutorialStart, kCameraDepth});

    // Entry 1 of each array in the session data is read, which suits the caller: placeInHomeBase
    // sends only player 1 here. All fields are set before the refresh is asked for, so it sees the
    // complete look.
    AgentHitbox& body = *player.agentHitboxScript;
    const SessionData& run = *gc->sessionData;
    showFacialHair(body, false);
    body.facialHairType = "None";
    body.hairType = run.hairType[1];
    body.hairColorName = run.hairColorName[1];
    body.skinColorName = run.skinColorName[1];
    body.hairColor = run.hairColor[1];
    body.skinColor = run.skinColor[1];
    body.MustRefresh();
    body.UpdateAnim();
}

// Right after the tutorial only player 1 is moved, and the others stay where they are. On other
// visits the players stand in a two by two block, and the cameras go to each player in turn as
// they are placed.
void placeInHomeBase(Agent& player) {
    if (gc->sessionDataBig->justFinishedTutorial) {
        if (player.isPlayer == 1) {
            placeAfterTutorial(player);
        }
        return;
    }
    // Guards the index into the offsets, which hold one entry per possible player.
    if (player.isPlayer <= kMaxPlayers) {
        player.tr->setPositionXY(kHomeBaseStart + kHomeBaseOffsets[player.isPlayer - 1]);
    }
    player.startingAngle = kFacingWest;
    placeCameras(player.tr->position());
}

Ref<ObjectReal> findStartingPoint() {
    return gc->objectRealList.find([](Ref<ObjectReal> object) { return object->objectName() == "StartingPoint"; });
}

// Objects may register late, so a failed search is repeated once after two seconds. If there is
// still no starting point, the player, the cameras and the hints are all left as they were. The
// point is looked up again after the wait instead of being kept across it.
Routine placeAtStartingPoint(Ref<Agent> player) {
    co_await gameStarted();
    if (!findStartingPoint()) {
        co_await seconds(2);
    }
    const auto startingPoint = findStartingPoint();
    if (!startingPoint) {
        co_return;
    }
    const Vec2 start = startingPoint->tr->position();
    // The bound follows the mode: up to four players in `fourPlayerMode`, otherwise two. A player
    // beyond it is not moved, though the cameras and hints are still set.
    if (player->isPlayer <= (gc->fourPlayerMode ? kMaxPlayers : 2)) {
        player->tr->setPositionXY(start + kStartOffsets[player->isPlayer - 1]);
    }
    placeCameras(start);
    placeStartingInfo(!gc->sessionData->gotData || gc->demoMode);
}

// The order of the tests decides when several hold: the home base wins over a static chunk, and a
// static chunk wins over debug mode and level editing. Only the last branch can suspend.
Routine placePlayer(Ref<LoadLevel> level, Ref<Agent> player) {
    if (gc->levelType == "Tutorial") {
        placeInTutorial(*player);
    } else if (gc->levelType == "HomeBase" || (gc->debugMode && gc->startInHomeBase)) {
        placeInHomeBase(*player);
    } else if (!gc->staticChunk.empty()) {
        player->tr->setPosition(gc->staticChunk == "Streaming" ? Vec2(48, 48) : Vec2(9.6F, 9.6F));
    } else if (gc->debugMode || gc->levelEditing || gc->wasLevelEditingChunk) {
        const Vec2 middle(level->levelSizePixels / 2, level->levelSizePixels / 2);
        player->tr->setPosition(middle);
        placeCameras(middle);
        gc->worldSpaceGUI->DestroyStartingInfo();
    } else {
        co_await placeAtStartingPoint(player);
    }
}

// Someone who came along from the previous level goes to where player 1 stands at that moment and
// skips the setup of interests. Everybody else keeps the position they were given.
void settleNPC(Agent& agent) {
    if (agent.npcFromPreviousLevel > 0) {
        agent.tr->setPosition(gc->playerAgent->tr->position());
        return;
    }
    agent.relationships->SetupInterests();
    if (const auto helper = agent.tr->find("InteractionHelper")) {
        helper->setActive(false);
    }
}

Routine settleAgents(Ref<LoadLevel> level, BuildPace* pace) {
    // Goes by index and reads the size anew each turn, because the body suspends: an iterator held
    // over a pause would break if the list grew in the meantime. On an ordinary level the first
    // player reached holds up the whole loop until the game has started.
    for (int i = 0; i < gc->agentListWithBackups.size(); ++i) {
        const auto agent = gc->agentListWithBackups[i];
        if (agent->isPlayer > 0) {
            co_await placePlayer(level, agent);
        } else {
            settleNPC(*agent);
        }
        agent->relationships->SetupRelationshipList();
        co_await pace->finishItem(i);
    }
}

void spawnFixedMapAgents(LoadLevel& level) {
    const bool homeBase = gc->levelType == "HomeBase";
    if (homeBase) {
        level.HomeBaseAgentSpawns();
    } else if (gc->levelType == "Tutorial") {
        level.TutorialAgentSpawns();
    }
    // Exactly one of the two listener lists is called on each level. The tutorial counts as not
    // being the home base.
    for (const auto& listener : homeBase ? level._on_level_is_homebase : level._on_level_is_not_homebase) {
        listener();
    }
}

void openUnlockedPrisons() {
    for (const auto object : gc->objectRealList) {
        const auto door = object.as<Door>();
        // Doors with a `prisonObject` of zero or less belong to no prison here, and locked ones
        // keep their prisoners.
        if (door && door->prisonObject() > 0 && !door->locked()) {
            door->FreeFromPrison("Door");
        }
    }
}

// The chunk's own list is filled only for things that have a starting chunk; the global list gets
// them regardless.
void listAsImportant(Ref<PlayfieldObject> thing) {
    gc->importantObjectList.add(thing);
    if (thing->startingChunkReal) {
        thing->startingChunkReal->importantObjects.add(thing);
    }
}

/// Missions are about important things, and an object is only that while somebody owns it.
void listImportantThings() {
    for (const auto object : gc->objectRealList) {
        const auto owns = [&](Ref<Agent> agent) {
            return agent->ownerID == object->owner() && agent->startingChunk() == object->startingChunk();
        };
        // The flag can only be taken away here, never given. An owner counts only if both the
        // owner number and the starting chunk match: an object of owner 3 loses its importance
        // when the agent numbered 3 started in another chunk.
        object->important = object->important && gc->agentList.any(owns);
        if (object->important) {
            listAsImportant(object);
        }
    }
    for (const auto agent : gc->agentList) {
        if (agent->important) {
            listAsImportant(agent);
        }
    }
}

}  // namespace

void showFacialHair(AgentHitbox& body, bool shown) {
    body.canHaveFacialHair = shown;
    body.facialHair->node()->setActive(shown);
    body.facialHairWB->node()->setActive(shown);
}

// The order carries the phase: walls and spare pieces come before the report that the player is
// ready for objects, and characters are changed before anybody is placed. The last step schedules
// SetupMore3, so the chain goes on only when every awaited step has finished.
Routine LoadLevel::SetupMore2_2() {
    BuildPace pace(*this);
    if (!gc->serverPlayer && !gc->streamingWorld) {
        co_await buildClientWalls(&pace);
    }
    co_await topUpWallPool(&pace);
    reportReadyForObjects(*this);
    co_await rebuildTileLayers(this, &pace);
    if (gc->serverPlayer && !gc->streamingWorld) {
        tileInfo->DeterminePrivateProperty(0);
        tileInfo->DeterminePrisons(0);
    }

    if (gameInProgress()) {
        changeCharacters();
    } else {
        co_await showTitleScreen(this, &pace);
    }
    // Only the server places agents and sets up their relationships. A client just settles the
    // hint panels, and leaves even those alone in the home base.
    if (gc->serverPlayer) {
        co_await settleAgents(this, &pace);
    } else if (gc->levelType != "HomeBase") {
        placeStartingInfo(!gc->sessionData->gotData);
    }
    spawnFixedMapAgents(*this);
    // Comes after the character change and the placing, since both can alter how a player looks.
    for (int number = 1; number <= gc->localPlayerSlots(); ++number) {
        gc->player(number)->agentHitboxScript->SetupFeatures();
        gc->player(number)->agentHitboxScript->MustRefresh();
    }

    // Prisons and ownership are looked at only once the game has really started, and only by the
    // server.
    if (gc->serverPlayer) {
        co_await gameStarted();
        openUnlockedPrisons();
        listImportantThings();
    }
    callLater("SetupMore3", INVOKE_TIME, [this] { SetupMore3(); });
}

}  // namespace gorvanth
