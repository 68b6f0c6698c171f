// Which map a level gets: a generated one, the home base, the tutorial, or one named chunk.
#include "agents/agent.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "hud/main_gui.h"
#include "input/player_control.h"
#include "level/building/build_steps.h"
#include "level/chunk.h"
#include "level/chunk_load.h"
#include "level/content/chunk_data.h"
#include "level/content/spawner_basic.h"
#include "level/level_theme.h"
#include "level/load_level.h"
#include "level/map_chunk.h"
#include "level/read_chunks.h"
#include "level/spawners/scenario.h"
#include "level/spawners/spawner.h"
#include "level/streaming/streaming_world.h"
#include "menus/widgets/non_clickable_gui.h"
#include "net/object_mult_agent.h"
#include "tutorial/arcade_gui.h"

namespace gorvanth {
namespace {

/// Chunks are drawn up at 64 units to a tile.
constexpr float kChunkScale = 0.01F;
// Shape numbers as a ChunkData record carries them. For a chunk cloned from the scene list,
// placeNamedChunk picks one of the two from the name.
constexpr int kLongShape = 5;
constexpr int kHugeShape = 6;

/// The server's -1, as it reads from a byte.
constexpr int kLevelNotSent = 0xFF;

Placement atLoader(const LoadLevel& level) {
    return {.position = level.node()->position(), .rotation = level.node()->rotation()};
}

// The lambda holds its own copy of the level's reference, since it is still polled after this
// function has returned.
Wait chunksFilled(Ref<LoadLevel> level) {
    return until([level] { return level->allChunksFilled; });
}

/// Two players split by the two-player layout, three or four by the four-player one.
void setOpeningZoom() {
    gc->cameraScript->zoomLevel = kOpeningZoom;
    const auto settings = gc->sessionDataBig;
    if (gc->coopMode && settings->splitScreenMode == "Split") {
        for (const int number : {1, 2}) {
            gc->splitCameraOf(number)->zoomLevel = 0.4F;
        }
    } else if (gc->fourPlayerMode && settings->splitScreenModeFourPlayer == "Split") {
        for (int number = 1; number <= kMaxPlayers; ++number) {
            gc->splitCameraOf(number)->zoomLevel = 0.3F;
        }
    }
}

// Overwrites the client's floor numbers and theme with those held by its own player's network
// object. layOutGeneratedLevel gets here through settleFloorNumber, which first waits for a real
// number.
void takeServerFloor(std::string_view logPrefix) {
    const auto oma = gc->playerAgent->oma;
    gc->sessionDataBig->curLevel = oma->curLevel();
    gc->sessionDataBig->curLevelEndless = oma->curLevelEndless();
    gc->levelTheme = oma->levelTheme();
    logInfo("{}{}", logPrefix, oma->curLevel());
}

void setUpAttractMode() {
    gc->playerControl->SetCantPressGameplayButtons("Attract", 1, 0);
    gc->playerControl->SetCantPressGameplayButtons("Attract", 1, 1);
    gc->mainGUI->node()->find("PressStart")->setActive(true);
    // A game for fewer players has fewer seats' interfaces.
    for (int number = 1; number <= kMaxPlayers; ++number) {
        const Ref<MainGUI> hud = gc->mainGUIOf(number);
        if (hud && hud->arcadeGUIScript && hud->arcadeGUIScript->pressStartHolder) {
            hud->arcadeGUIScript->pressStartHolder->setActive(false);
        }
        if (const Ref<NonClickableGUI> info = gc->nonClickableGUIOf(number)) {
            info->node()->setActive(false);
        }
    }
}

/// Makes the chunk the whole of the level.
void adoptStaticChunk(LoadLevel& level, Ref<Node> node, Vec2 position) {
    node->setPosition(position);
    node->name = "ChunkStatic";
    node->setParent(gc->chunksNest);
    node->setLocalScale({kChunkScale, kChunkScale, 1});
    for (const auto child : node->children()) {
        if (child->get<Scenario>()) {
            child->setActive(true);
        }
    }
    level.staticChunk = node->get<Chunk>();
    level.staticChunk->chunkID = 0;
    level.staticChunk->chunkX = 1;
    level.staticChunk->chunkY = 1;
}

/// A fixed map takes the middle four by four cells, and the extra ones.
Routine layOutFixedMap(Ref<LoadLevel> level, Ref<Node> source, List<Vec2i> extraCells) {
    // The grid is 102.4 units wide and its first tile is centred on the origin, so the middle lies
    // half a tile below 51.2.
    constexpr float kCentre = 51.2F - LoadLevel::halfTileSize;
    adoptStaticChunk(*level, source->get<Chunk>()->Instantiate(atLoader(*level)), {kCentre, kCentre});
    // One chunk covers all these cells, so they are only marked, not given chunks of their own.
    // The marks must stand before SetupBasicLevel and FillMapChunks run.
    for (int x = 3; x <= 6; ++x) {
        for (int y = 3; y <= 6; ++y) {
            level->mapChunkArray(x, y)->chunkID = 1;
        }
    }
    for (const Vec2i cell : extraCells) {
        level->mapChunkArray(cell.x, cell.y)->chunkID = 1;
    }
    level->SetupBasicLevel();
    // The filling runs as a routine of its own. This one goes on only when the flag is up, so the
    // zoom is set over a finished map.
    level->start(level->FillMapChunks(), "FillMapChunks");
    co_await chunksFilled(level);
    setOpeningZoom();
}

// An explicit "HomeBase" type wins outright. Otherwise the floor must be 0 and the mode must allow
// it: debug mode asks its own switch, and normal play refuses while a level is or was being
// edited. A normal run at floor 0 starts here, one at floor 3 doesn't.
bool startsInHomeBase() {
    if (gc->levelType == "HomeBase") {
        return true;
    }
    const bool wanted = gc->debugMode ? gc->startInHomeBase : !gc->levelEditing && !gc->wasLevelEditing;
    return wanted && gc->sessionDataBig->curLevel == 0;
}

Routine layOutHomeBase(Ref<LoadLevel> level) {
    gc->levelType = "HomeBase";
    gc->levelTheme = LevelTheme::Slums;
    // The type may only now have become the home base, whose elements are never records.
    gc->basicSpawns = false;
    // On a client this also replaces the theme set above with the server's.
    if (!gc->serverPlayer) {
        takeServerFloor("CURLEVEL CLIENT ONLY_6: ");
    }
    // This function isn't a coroutine itself: the lines above run at the call, and the caller
    // awaits the fixed map's routine. The extra cells adjoin the middle block, which makes 19
    // marked cells in all.
    return layOutFixedMap(level, gc->chunkLoad->homeBase, {{2, 4}, {7, 4}, {7, 6}});
}

// Leaves a usable floor number on either side. The server turns 0 into 1 in all three counters,
// while a client waits until its byte is something other than 255; a 0 counts as sent.
Routine settleFloorNumber() {
    const auto settings = gc->sessionDataBig;
    if (gc->serverPlayer) {
        if (settings->curLevel == 0) {
            settings->curLevel = settings->curLevelEndless = settings->curLevelActual = 1;
            logInfo("CURLEVEL SERVER ONLY_8: {}", settings->curLevel);
        }
        co_return;
    }
    const auto sent = [] { return gc->playerAgent->oma->curLevel() != kLevelNotSent; };
    if (!sent()) {
        logInfo("Waiting for proper level number from server");
        co_await until(sent);
    }
    takeServerFloor("CURLEVEL CLIENT ONLY_7: ");
}

Routine layOutGeneratedLevel(Ref<LoadLevel> level) {
    // Has to come first: on a client it writes the floor and theme that the steps below build on.
    co_await settleFloorNumber();
    if (gc->hasChallenge("QuickGame")) {
        level->quickGame = true;
    } else if (!gc->serverPlayer && gc->playerAgent->oma->quickGame()) {
        level->quickGame = true;
        gc->challenges->add("QuickGame");
        // This list hasn't been checked for the entry, unlike the challenges asked by hasChallenge
        // above, so it is added only if absent.
        gc->originalChallenges->addOnce("QuickGame");
    }

    level->SetLevelTheme();
    // Starts the draws afresh, so the map doesn't depend on how many were made before it.
    level->Reseed();
    level->CreateInitialMap();
    level->start(level->FillMapChunks(), "FillMapChunks");
    co_await chunksFilled(level);

    if (gc->levelEditing) {
        co_return;
    }
    if (gc->debugMode || gc->wasLevelEditing) {
        gc->cameraScript->zoomLevel = gc->consoleVersion ? 0.9F : 0.2F;
    } else {
        setOpeningZoom();
    }
}

/// An author trying out a chunk sees it as drawn. The draws are made either way.
void orientStaticChunk(Chunk& chunk) {
    // Returning before these three draws would shift the later ones, and the same seed would then
    // give a different result.
    const int turn = gc->Choose(0, 1);
    const std::string dirX = gc->Choose("Normal", "Reverse");
    const std::string dirY = gc->Choose("Normal", "Reverse");
    if (gc->wasLevelEditingChunk) {
        return;
    }
    const auto node = chunk.node();
    if (turn == 1) {
        node->setRotation(node->rotation() + 90);
        chunk.chunkRotate = 1;
    }
    chunk.chunkDirX = dirX;
    chunk.chunkDirY = dirY;
    // A negative scale mirrors the chunk: "Reverse" across and "Normal" up gives (-0.01, 0.01, 1).
    node->setLocalScale(
        {dirX == "Reverse" ? -kChunkScale : kChunkScale, dirY == "Reverse" ? -kChunkScale : kChunkScale, 1});
}

// Looks the name up among the records or the scene's chunks, depending on the spawn mode. If
// nothing matches, staticChunk is left alone and the caller still lays the floors.
void placeNamedChunk(LoadLevel& level) {
    Ref<Node> node;
    int shape = 0;
    if (gc->basicSpawns) {
        const auto named = [](const Shared<ChunkData>& data) { return data->chunkName == gc->staticChunk; };
        if (const auto data = level.chunkListBasic.find(named)) {
            node = level.InstantiateChunkRecord(data, 1)->node();
            shape = data->shape;
        }
    } else {
        const auto named = [](Ref<Node> source) { return source->name == gc->staticChunk; };
        if (const auto source = gc->chunkLoad->chunkList.find(named)) {
            node = source->get<Chunk>()->Instantiate(atLoader(level));
            // Must be read before adoptStaticChunk renames the node "ChunkStatic". A name without
            // "Long" counts as huge.
            shape = contains(node->name, "Long") ? kLongShape : kHugeShape;
        }
    }
    if (!node) {
        logError("There is no chunk named {}", gc->staticChunk);
        return;
    }

    // Huge chunks go to (20.16, 20.16), long ones to (16.32, 20.16), and other shapes to (16.32,
    // 11.84).
    const Vec2 position(shape == kHugeShape ? 20.16F : 16.32F,
                        oneOf(shape, {kLongShape, kHugeShape}) ? 20.16F : 11.84F);
    adoptStaticChunk(level, node, position);
    orientStaticChunk(*level.staticChunk);
}

Routine layOutNamedChunk(Ref<LoadLevel> level) {
    // "Streaming" is no chunk's name but a mode: nothing is placed here, and the streaming world
    // is set up once the floors are filled.
    if (!gc->levelEditing && gc->staticChunk != "Streaming") {
        placeNamedChunk(*level);
    }
    level->SetLevelTheme();
    level->start(level->FillFloors(), "FillFloors");
    co_await chunksFilled(level);
    if (gc->staticChunk == "Streaming") {
        co_await gc->streamingWorldController->SetUpStreamingWorld();
    }
}

/// A spawner lies directly in its chunk, or in one of the chunk's scenarios.
void linkSpawnerToChunk(Ref<Node> node) {
    const auto spawner = node->get<Spawner>();
    const auto parent = node->parent();
    auto chunk = parent ? parent->get<Chunk>() : Ref<Chunk>();
    // With a scenario in between, the chunk is the grandparent.
    if (!chunk && parent && parent->parent()) {
        chunk = parent->parent()->get<Chunk>();
    }
    if (chunk) {
        spawner->startingChunk = chunk->chunkID;
    } else {
        logError("Spawner error in LoadLevel: {}", describe(node));
    }

    const auto scenario = parent ? parent->get<Scenario>() : Ref<Scenario>();
    // Values already set on the spawner win. The choice is filled in only along with the chunk,
    // and takes the scenario node's name.
    if (scenario && spawner->scenarioChunk.empty()) {
        spawner->scenarioChunk = scenario->scenarioChunk;
        if (spawner->scenarioChoice.empty()) {
            spawner->scenarioChoice = parent->name;
        }
    }
}

}  // namespace

Ref<Chunk> LoadLevel::InstantiateChunkRecord(Shared<ChunkData> data, int startingChunk) {
    const auto node = instantiate(*gc->readChunks->chunkPrefab, atLoader(*this));
    node->name = data->chunkName;
    const auto chunk = node->get<Chunk>();
    chunk->shape = data->shape;
    chunk->description = data->description;
    chunk->functionType = data->functionType;
    chunk->spawnerList = data->spawnerList;
    chunk->userCreated = data->userCreated;
    chunk->customCharacterList = data->customCharacterList;

    for (const auto& original : data->spawnerList.items()) {
        // The number and chunk are written to a copy, so the record stays unchanged and can be
        // placed again.
        const auto copy = makeShared<SpawnerBasic>();
        gc->readChunks->CopySpawnerData(original, copy);
        // With the count at 40, three spawners get 40, 41 and 42, and the next chunk goes on from
        // 43.
        copy->spawnerID = gc->spawnerCount++;
        copy->startingChunk = startingChunk;
        gc->spawnerBasicList.add(copy);
        spawnersBasic.add(copy);
        // Added once per spawner, in step with spawnersBasic, so an index here finds the chunk of
        // the spawner added with it.
        startingChunkReals.add(chunk);
    }
    return chunk;
}

// The order of the tests matters: the special level types come before the static chunk's name,
// which is looked at only when the home base is ruled out. Attract mode lays out no map.
Routine layOutLevel(Ref<LoadLevel> level) {
    if (gameInProgress()) {
        if (gc->levelType == "Attract") {
            setUpAttractMode();
        } else if (gc->levelType == "Tutorial") {
            co_await layOutFixedMap(level, gc->chunkLoad->tutorialLevel, {});
        } else if (startsInHomeBase()) {
            co_await layOutHomeBase(level);
        } else if (gc->staticChunk.empty()) {
            co_await layOutGeneratedLevel(level);
        } else {
            co_await layOutNamedChunk(level);
        }
    }

    level->SetLevelTheme();
    level->Reseed();
    gc->findFloorName();
    // Spawners made from records got their chunk in InstantiateChunkRecord; those that are scene
    // nodes are linked here, after the chunks have their numbers.
    if (!gc->basicSpawns) {
        for (const auto node : level->spawners) {
            if (node) {
                linkSpawnerToChunk(node);
            }
        }
    }
}

}  // namespace gorvanth
