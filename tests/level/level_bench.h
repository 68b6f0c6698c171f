// Just the managers that lay out a level, with none of their hooks run, so that a test can do hundreds of layouts.
#pragma once

#include "core/consts.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/random_selection.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/tiles/tile_map.h"
#include "level/chunk.h"
#include "level/chunk_load.h"
#include "level/chunks/chunk_library.h"
#include "level/layout/cells.h"
#include "level/level_theme.h"
#include "level/load_level.h"
#include "level/read_chunks.h"
#include "level/spawner_main.h"
#include "level/spawners/basic_floor.h"
#include "level/spawners/basic_spawn.h"
#include "level/spawners/basic_wall.h"
#include "quests/quests.h"
#include "support/engine_test.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

// The constructor builds all the managers, and the test framework makes a new fixture for each
// test, so changes to gc last for one test only. Within a test, layOut may be called again and
// again, each time followed by fill() if the chunks are needed.
class LevelBench : public EngineTest {
protected:
    // Tiles along each side, used for the tile grid and the tile maps alike, so that one pair of
    // coordinates fits both.
    static constexpr int kLevelTiles = 160;

    LevelBench() {
        const Ref<Node> managers = Node::create("Managers");
        // Comes before the first add, so that the managers join a node that is already switched
        // off and their hooks stay quiet.
        managers->setActive(false);
        gc = managers->add<GameController>();
        gc->serverPlayer = true;
        gc->basicSpawns = true;
        gc->levelType = "Normal";
        gc->loadLevel = loader = managers->add<LoadLevel>();
        gc->rnd = gc->randomSelection = managers->add<RandomSelection>();
        gc->quests = managers->add<Quests>();
        gc->tileInfo = managers->add<TileInfo>();
        gc->sessionData = managers->add<SessionData>();
        gc->sessionDataBig = managers->add<SessionDataBig>();
        gc->gameResources = managers->add<GameResources>();
        // The element spawners take some of their templates from the spawn service.
        gc->spawnerMain = managers->add<SpawnerMain>();
        gc->chunksNest = Node::create("Chunks");
        gc->floorPenaltiesNest = Node::create("FloorPenalties");
        gc->rnd->LoadRandomnessEarly();
        addTiles();

        const Ref<Node> library = instantiate("ChunkLoadBasic");
        gc->readChunks = library->get<ReadChunks>();
        gc->basicSpawn = library->get<BasicSpawn>();
        // Called by hand, once gc holds its managers and the tile maps exist.
        gc->basicSpawn->GetInfo();
        library->get<BasicWall>()->GetInfo();
        library->get<BasicFloor>()->GetInfo();
        gc->chunkLoad = instantiate("ChunkLoad")->get<ChunkLoad>();
        loader->chunkListBasic = builtInChunks();
        loader->chunkList = gc->chunkLoad->chunkList;
    }

    /// Forgets the last level and lays out the grid of another.
    void layOut(int floor, int theme, int seed) {
        gc->sessionDataBig->curLevelEndless = floor;
        gc->levelTheme = theme;
        gc->sessionData->usedChunks.clear();
        gc->spawnerBasicList.clear();
        gc->spawnerDic.clear();
        LoadLevel& level = *loader;
        // cells() hands out a view of mapChunkArray, so resetting the temporary clears the
        // loader's own grid.
        cells().reset(level.levelSizeAxis);
        level.levelSize = 0;
        level.levelNorth = level.levelSouth = level.levelEast = level.levelWest = 5;
        level.levelContainsMayor = level.allChunksFilled = false;
        level.placedPodiumPark = level.placedMayorOffice = level.placedMayorHouse = false;
        level.placedDeportationCenter = level.placedConfiscationCenter = false;
        level.levelChunks.clear();
        level.usedChunksThisLevel.clear();
        level.usedChunksThisLevelBasic.clear();
        level.spawners.clear();
        level.spawnersBasic.clear();
        level.startingChunkReals.clear();
        level.randomSeedNum = seed;
        // Seeded last, right before the map is drawn, so that no draw made earlier can shift the
        // result.
        rng::seed(seed);
        level.CreateInitialMap();
    }

    void fill() {
        // Nothing is waited for here: the placing has to be finished when start returns, which the
        // next line checks. A failed ASSERT leaves only this helper, and the calling test goes on.
        gc->basicSpawn->start(loader->FillMapChunks2());
        ASSERT_TRUE(loader->allChunksFilled);
    }

    CellGrid cells() const { return CellGrid(loader->mapChunkArray); }
    static TileData& tile(int x, int y) { return *(*gc->tileInfo->tileArray)(x, y); }

    // Gives each place a TileData of its own, which tile() relies on when it dereferences. layOut
    // does not call this.
    static void clearTiles() {
        gc->tileInfo->tileArray = makeShared<TileGrid>(kLevelTiles, kLevelTiles);
        for (Shared<TileData>& data : *gc->tileInfo->tileArray) {
            data = makeShared<TileData>();
        }
    }

    // The same object as gc->loadLevel.
    Ref<LoadLevel> loader;

private:
    void addTiles() {
        TileInfo& tiles = *gc->tileInfo;
        clearTiles();
        for (Ref<TileMap>* map : {&tiles.tilemapWalls, &tiles.tilemapFloors, &tiles.tilemapFloors2,
                                  &tiles.tilemapFloors3, &tiles.tilemapFloors4}) {
            *map = Node::create("Tiles")->add<TileMap>();
            (*map)->node()->setPosition({-kHalfTileSize, -kHalfTileSize});
            (*map)->resize(kLevelTiles, kLevelTiles);
        }
        // The loader holds its own references to two of the maps, so what it draws shows up in
        // tileInfo as well.
        loader->tilemapWalls = tiles.tilemapWalls;
        loader->tilemapFloors2 = tiles.tilemapFloors2;
    }
};

}  // namespace gorvanth
