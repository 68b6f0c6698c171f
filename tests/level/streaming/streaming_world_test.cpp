/*
 * Tests the streaming open world by driving its components directly on the level bench. One
 * fixture puts the world grid, the region generator and the save store on a single node and
 * publishes them through gc; a second adds a path finder and the component that moves its grids. A
 * region is made in two steps, layout and then fill, and the fill and the grid moves both finish
 * over later frames, so tests wait on their flags before reading results. Many tests set pools,
 * lists, theme or host flags by hand first, because the calls under test read that shared state.
 */
#include "level/streaming/streaming_world.h"

#include "core/layers.h"
#include "engine/paths/path_finder.h"
#include "engine/paths/path_grid.h"
#include "engine/physics/collider.h"
#include "level/chunk.h"
#include "level/content/chunk_data.h"
#include "level/level_bench.h"
#include "level/map_chunk.h"
#include "level/streaming/path_streaming.h"
#include "level/streaming/save_load_streaming.h"
#include "level/streaming/streaming_gen.h"
#include "level/streaming/streaming_tile_array.h"
#include "level/streaming/world_chunk.h"
#include "level/streaming/world_data_object.h"
#include "level/streaming/world_data_wall.h"

namespace gorvanth {
namespace {

/// The layout managers with the streaming world's components beside them.
class StreamingWorldTest : public LevelBench {
protected:
    StreamingWorldTest() {
        const Ref<Node> node = Node::create("StreamingScript");
        gc->streamingWorld = true;
        world = gc->streamingWorldController = node->add<StreamingWorld>();
        gen = gc->streamingGen = node->add<StreamingGen>();
        store = gc->saveLoadStreaming = node->add<SaveLoadStreaming>();
        // Stays the same for the whole test, so the layout test below varies just the state of the
        // rng between its two calls.
        loader->randomSeedNum = 4321;
    }

    /// Lays out and fills a region, and waits for it to reach the world's grid.
    void fillRegion(std::string fillType) {
        // The layout has to exist before the fill, and both steps get the same fillType. The
        // helper returns void because ASSERT_TRUE cannot be used in a function that returns a
        // value.
        gen->CreateInitialMap(fillType);
        gen->FillMapChunks(fillType);
        ASSERT_TRUE(runUntil([&] { return !gen->fillingMapChunks; }));
    }

    // Sets just the cell and the loaded flag, the two things the StreamingLoaded test varies
    // between chunks.
    static Ref<Chunk> chunkAt(Vec2 worldCell, bool loaded) {
        const Ref<Chunk> chunk = Node::create("Chunk")->add<Chunk>();
        chunk->worldChunkPos = worldCell;
        chunk->streamingLoaded = loaded;
        return chunk;
    }

    Ref<StreamingWorld> world;
    Ref<StreamingGen> gen;
    Ref<SaveLoadStreaming> store;
};

TEST_F(StreamingWorldTest, AResetGivesEveryCellItsOwnRecordAndEmptiesThePools) {
    // The pool and its count are separate fields, so both are dirtied here to show that the reset
    // clears each of them.
    world->tileArrayPool.add(makeShared<StreamingTileArray>());
    world->streamingTileArrayPoolCount = 1;
    world->chunkIDTotal = 40;
    EXPECT_EQ(world->GetStreamingChunkObjectIDScattered(), -1);
    EXPECT_EQ(world->GetStreamingChunkObjectIDScattered(), -2);
    world->RevertAllVars();

    EXPECT_EQ(world->worldChunks.width(), 160);
    EXPECT_EQ(world->worldChunks(0, 0)->chunkName, "BorderWall");
    // Changes one cell and reads another. If the reset had put one shared record in every cell,
    // (4, 3) would now read "Bank" as well.
    world->worldChunks(3, 4)->chunkName = "Bank";
    EXPECT_EQ(world->worldChunks(4, 3)->chunkName, "BorderWall");
    EXPECT_TRUE(world->tileArrayPool.empty());
    EXPECT_EQ(world->streamingTileArrayPoolCount, 0);
    EXPECT_EQ(world->chunkIDTotal, 1);
    // -99999 lies far outside the 160 by 160 grid, so it cannot be mistaken for a real cell.
    EXPECT_EQ(world->playerMostRecentChunkX, (List<int>{-99999, -99999, -99999, -99999}));
    EXPECT_EQ(world->playerPrevPosY, (List<int>{4, 4, 4, 4}));
    EXPECT_EQ(world->loadingChunk, Vec2(-99999, -99999));
    EXPECT_EQ(world->streamingNoChunkObjectID, 100000000);
    // Identities keep falling across levels.
    EXPECT_EQ(world->GetStreamingChunkObjectIDScattered(), -3);

    // Both results fit an offset of 4: 4 + 4 = 8 and -4 + 4 = 0.
    EXPECT_EQ(world->GetWorldChunkPos(4), 8);
    EXPECT_EQ(world->GetWorldChunkPos(-4), 0);
    EXPECT_FLOAT_EQ(world->AdjustZ({5, 1000}), -1);
}

TEST_F(StreamingWorldTest, BoundedFloorsHoldNoWorldCellsAndTheOpenWorldsResetLaysThemAgain) {
    // With the flag off, the reset leaves a grid of width 0, where even (0, 0) is not contained.
    // Code that runs on bounded floors has to ask contains before it reads a cell.
    gc->streamingWorld = false;
    world->RevertAllVars();
    EXPECT_EQ(world->worldChunks.width(), 0);
    EXPECT_FALSE(world->worldChunks.contains(0, 0));

    gc->streamingWorld = true;
    world->RevertAllVars();
    ASSERT_EQ(world->worldChunks.width(), 160);
    EXPECT_EQ(world->worldChunks.height(), 160);
    // The last index on both axes, which shows that the cells are filled again to the far corner
    // and not just sized.
    EXPECT_EQ(world->worldChunks(159, 159)->chunkName, "BorderWall");
}

TEST_F(StreamingWorldTest, AChunkCountsAsLoadedOnlyOnceTheLevelIsAndItsChunkIs) {
    const Ref<Chunk> loaded = chunkAt({8, 9}, true);
    const Ref<Chunk> notYet = chunkAt({8, 9}, false);
    // notYet comes before loaded at the same cell (8, 9), so a client's search that stopped at the
    // first chunk found there would wrongly answer no.
    world->chunksLoaded = {notYet, loaded, chunkAt({3, 3}, false)};
    // Parallel lists: the id at an index belongs to the position at the same index. Id 5 leads to
    // (8, 9), which has a loaded chunk; 6 leads to (3, 3), where the chunk is not loaded; 7 leads
    // to (1, 1), where there is no chunk; 42 is not listed.
    world->clientLoadedChunkIDs = {5, 6, 7};
    world->clientLoadedChunkPositions = {{8, 9}, {3, 3}, {1, 1}};
    struct Case {
        bool levelLoaded;
        bool host;
        int chunkID;
        Ref<Chunk> chunk;
        bool answer;
    };
    // The host judges the chunk it is handed, so the unlisted id 99 passes and an empty chunk
    // fails. A client judges by id, so 5 passes with no chunk and 6 fails even with a loaded one.
    // Before the level is loaded the answer is no, even for a loaded chunk.
    for (const Case& row : {
             Case{false, true, 5, loaded, false},
             Case{true, true, 5, {}, false},
             Case{true, true, 99, loaded, true},
             Case{true, true, 5, notYet, false},
             // A client goes by the host's list: the id's place is shared by one loaded chunk.
             Case{true, false, 5, {}, true},
             Case{true, false, 6, loaded, false},
             Case{true, false, 7, loaded, false},
             Case{true, false, 42, loaded, false},
         }) {
        gc->loadCompleteReally = row.levelLoaded;
        gc->serverPlayer = row.host;
        EXPECT_EQ(world->StreamingLoaded(row.chunkID, row.chunk), row.answer) << row.chunkID << " " << row.host;
    }
}

TEST_F(StreamingWorldTest, TheTestMapIsTheSameWhateverCameBefore) {
    // Flattens the grid into a list of ids in iteration order, so comparing two lists compares the
    // layouts cell by cell.
    const auto layout = [&] {
        List<int> ids;
        for (const Shared<MapChunk>& cell : gen->mapChunkArray) {
            ids.add(cell->chunkID);
        }
        return ids;
    };
    rng::seed(1);
    gen->CreateInitialMap("Building");
    const List<int> first = layout();
    // A different seed from the first call: equal layouts then mean that the state the rng was
    // left in does not reach the test map.
    rng::seed(99);
    gen->CreateInitialMap("Building");
    EXPECT_EQ(layout(), first);

    EXPECT_EQ(gen->levelSize, 22);
    int starts = 0;
    int ends = 0;
    for (int x = 0; x < 10; x++) {
        for (int y = 0; y < 10; y++) {
            const MapChunk& cell = *gen->mapChunkArray(x, y);
            if (cell.special == "LevelEnd") {
                ends++;
                // Rows count southward in this grid. The end cell lies one row north of
                // levelNorth, and its south exit meets the north exit of the cell at y + 1, which
                // is levelNorth itself. The start lies one row beyond levelSouth in the same way.
                EXPECT_EQ(y, gen->levelNorth - 1);
                EXPECT_TRUE(cell.exitS);
                EXPECT_TRUE(gen->mapChunkArray(x, y + 1)->exitN);
            } else if (cell.special == "LevelStart") {
                starts++;
                EXPECT_EQ(y, gen->levelSouth + 1);
            }
        }
    }
    // The checks inside the loop would pass unseen if no cell were marked, so the counts prove
    // that they ran.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(StreamingWorldTest, AFilledRegionLandsUpsideDownInTheWorldsGrid) {
    gc->levelTheme = 1;
    // Must come before the fill: cells that the layout leaves out are expected to keep the
    // "BorderWall" record laid by this reset.
    world->RevertAllVars();
    fillRegion("Main");
    int named = 0;
    for (int x = 0; x < 10; x++) {
        for (int y = 0; y < 10; y++) {
            const MapChunk& cell = *gen->mapChunkArray(x, y);
            // The region is placed 3 cells in and its rows are turned over: map cell (0, 0) lands
            // at (3, 12) and (9, 9) at (12, 3). It therefore covers 3 to 12 on both axes.
            const Shared<WorldChunk>& placed = world->worldChunks(x + 3, 9 - y + 3);
            if (cell.chunkID == 0) {
                EXPECT_EQ(placed->chunkName, "BorderWall");
                continue;
            }
            // The generator's own grid is already turned over, so it needs the flipped row but not
            // the offset of 3.
            EXPECT_EQ(placed, gen->worldChunks(x, 9 - y));
            named++;
            const int index = loader->chunkListBasic.findIndex(
                [&](const Shared<ChunkData>& record) { return record->chunkName == placed->chunkName; });
            // Stops the test before a negative index is used to read the list on the next line.
            ASSERT_GE(index, 0) << placed->chunkName;
            EXPECT_EQ(loader->chunkListBasic[index]->shape, placed->chunkShape);
            if (cell.special == "LevelStart") {
                EXPECT_EQ(placed->chunkShape, 10);
            }
        }
    }
    EXPECT_EQ(named, 22);
    // Outside the region nothing changed.
    EXPECT_EQ(world->worldChunks(2, 2)->chunkName, "BorderWall");
    // (2, 2) and (13, 13) touch the region's corners diagonally, so an offset wrong by one would
    // show here.
    EXPECT_EQ(world->worldChunks(13, 13)->chunkName, "BorderWall");

    // The cells of one large chunk agree on everything but their corner.
    for (int x = 0; x < 10; x++) {
        for (int y = 0; y < 10; y++) {
            const WorldChunk& cell = *gen->worldChunks(x, y);
            // Starting from corner 2 visits each block of four once. With corner 2 at (x, y),
            // corner 3 is at x + 1, and corners 0 and 1 are the same two columns at y - 1.
            if (cell.chunkShape == 6 && cell.chunkCorner == 2) {
                const WorldChunk& east = *gen->worldChunks(x + 1, y);
                EXPECT_EQ(east.chunkCorner, 3);
                EXPECT_EQ(east.chunkName, cell.chunkName);
                EXPECT_EQ(east.chunkRotate, cell.chunkRotate);
                EXPECT_EQ(gen->worldChunks(x, y - 1)->chunkCorner, 0);
                EXPECT_EQ(gen->worldChunks(x + 1, y - 1)->chunkCorner, 1);
            }
        }
    }
}

TEST_F(StreamingWorldTest, SlumRegionsLimitTheirKinds) {
    gc->levelTheme = 0;
    // Makes a new record on each call, so a refusal below comes from the description and not from
    // the same record being offered again.
    const auto record = [](std::string kind) {
        const auto data = makeShared<ChunkData>();
        data->description = std::move(kind);
        return data;
    };
    const auto allowed = [&](const Shared<ChunkData>& candidate) {
        return gen->CanUseChunk(nullptr, candidate, true, 900, 0, {});
    };
    // Three apartments are accepted and each is entered as used; the fourth is refused. A bank is
    // refused after one, and an island at once.
    for (int i = 0; i < 3; i++) {
        EXPECT_TRUE(allowed(record("Apartments")));
        gen->usedChunksThisLevelBasic.add(record("Apartments"));
    }
    EXPECT_FALSE(allowed(record("Apartments")));
    EXPECT_TRUE(allowed(record("Bank")));
    gen->usedChunksThisLevelBasic.add(record("Bank"));
    EXPECT_FALSE(allowed(record("Bank")));
    EXPECT_FALSE(allowed(record("Island")));
    EXPECT_TRUE(allowed(record("Generic")));

    // A chunk once used is never used twice, and the run's used chunks are left alone after enough tries.
    const Shared<ChunkData> bar = record("Bar");
    gen->usedChunksThisLevelBasic.add(bar);
    EXPECT_FALSE(allowed(bar));
    // 900 is the id that allowed passes. Once it is on the session's list it is refused while the
    // third argument is true, and accepted when that is false.
    gc->sessionData->usedChunks.add(900);
    EXPECT_FALSE(allowed(record("Generic")));
    EXPECT_TRUE(gen->CanUseChunk(nullptr, record("Generic"), false, 900, 0, {}));

    // The ban on islands belongs to theme 0: the same kind passes under theme 1.
    gc->levelTheme = 1;
    EXPECT_TRUE(gen->CanUseChunk(nullptr, record("Island"), false, 1, 0, {}));
}

TEST_F(StreamingWorldTest, TheStoreKeysCellsByTheirCoordinatesAndFindsTheFirstElementAtAPlace) {
    EXPECT_EQ(SaveLoadStreaming::cellKey(-3, 12), "-3,12");
    // Without the comma both cells would give "123" and share one entry.
    EXPECT_NE(SaveLoadStreaming::cellKey(1, 23), SaveLoadStreaming::cellKey(12, 3));

    const auto objects = makeShared<WorldDataObject>();
    EXPECT_EQ(store->GetObjectElementInWorldDataObject(objects, 1, 2), -99);
    // xList and yList are read in pairs. Elements 1 and 2 stand at the same place, and the lower
    // index is the answer; -99 means that nothing matches.
    objects->xList = {1.5F, 2.25F, 2.25F};
    objects->yList = {0.5F, 3.0F, 3.0F};
    EXPECT_EQ(store->GetObjectElementInWorldDataObject(objects, 2.25F, 3.0F), 1);
    // The match is exact: even the next float above 2.25 finds nothing. A lookup has to use the
    // very value that was stored.
    EXPECT_EQ(store->GetObjectElementInWorldDataObject(objects, std::nextafter(2.25F, 3.0F), 3.0F), -99);
    EXPECT_FALSE(store->GetChunkWorldDataObject(12, 7));
    store->allWorldDataObject.add(SaveLoadStreaming::cellKey(12, 7), objects);
    EXPECT_EQ(store->GetChunkWorldDataObject(12, 7), objects);

    const auto walls = makeShared<WorldDataWall>();
    walls->xList = {4, 5};
    walls->yList = {6, 6};
    EXPECT_EQ(store->GetObjectElementInWorldDataWall(walls, 5, 6), 1);
    // Both walls have y = 6, so x tells them apart, and swapped coordinates must not match.
    EXPECT_EQ(store->GetObjectElementInWorldDataWall(walls, 6, 5), -99);
}

/// Path grids on their own, for the moves that follow the players.
class PathStreamingTest : public StreamingWorldTest {
protected:
    PathStreamingTest() {
        finder = Node::create("A*")->add<PathFinder>();
        paths = gc->pathStreaming = Node::create("Paths")->add<PathStreaming>();
    }

    // Grids are numbered in the order they are added, and further calls continue the numbering.
    void addGrids(int count) const {
        for (int i = 0; i < count; i++) {
            finder->addGrid({.width = 20, .height = 20});
        }
    }

    Ref<PathFinder> finder;
    Ref<PathStreaming> paths;
};

TEST_F(PathStreamingTest, PlayerSlotsKeepTheirGridsAsTheGameNeedsThem) {
    addGrids(1);
    paths->SetAstarGraphs(false);
    EXPECT_EQ(paths->updatingGraph.size(), 1);
    EXPECT_TRUE(paths->gridGraphList.empty());

    // Makes four grids with the one added above. Passing true then keeps grid 0 alone and removes
    // 1 to 3, while the flag list still grows to four entries.
    addGrids(3);
    gc->multiplayerMode = true;
    paths->SetAstarGraphs(true);
    EXPECT_EQ(paths->updatingGraph.size(), 4);
    EXPECT_EQ(paths->gridGraphList, (List<int>{0}));
    for (int grid = 1; grid < 4; grid++) {
        EXPECT_FALSE(finder->grid(grid)) << grid;
    }
}

TEST_F(PathStreamingTest, TheHostKeepsAllFourGrids) {
    addGrids(4);
    gc->multiplayerMode = true;
    paths->SetAstarGraphs(false);
    EXPECT_EQ(paths->gridGraphList, (List<int>{0, 1, 2, 3}));
    // Each grid has its own bit, 1 shifted left by its index, so grid 3 has 8 and masks can be
    // combined.
    EXPECT_EQ(paths->graphMaskList, (List<int>{1, 2, 4, 8}));
}

TEST_F(PathStreamingTest, AGridMovesByWholeNodesTowardItsPlayer) {
    addGrids(1);
    // UpdateGraph marks its grid busy in this list, and SetAstarGraphs, which would size it, is
    // not called here.
    paths->updatingGraph = {false};
    const Shared<PathGrid> grid = finder->grid(0);
    struct Case {
        float nodes;
        int moved;
    };
    // Offsets round to the nearest node with halves going to the even one, so 1.5 and 2.5 both
    // move 2. The move of 21 exceeds the grid's width of 20 and must still land exactly.
    for (const Case& row : {Case{0.4F, 0}, Case{1.5F, 2}, Case{2.5F, 2}, Case{-3.0F, -3}, Case{21.0F, 21}}) {
        // Read anew for each row, because the grid stays where the previous row left it.
        const Vec2 before = grid->center();
        const Vec2 target = before + Vec2(row.nodes * kPathNodeSize, 0);
        paths->UpdateGraph(0, {target.x, target.y, 0});
        EXPECT_TRUE(paths->updatingGraph[0]);
        // A second request while the first runs is dropped.
        paths->UpdateGraph(0, {target.x + 5, target.y, 0});
        ASSERT_TRUE(runUntil([&] { return !paths->updatingGraph[0]; }));
        EXPECT_NEAR(grid->center().x - before.x, row.moved * kPathNodeSize, 0.001F) << row.nodes;
        EXPECT_FLOAT_EQ(grid->center().y, before.y);
    }
}

TEST_F(PathStreamingTest, AMoveReadsTheGroundThatComesIntoViewOverSeveralFramesAndAJumpRebuildsTheWholeGrid) {
    // 97 by 97 is 9409 nodes. A twentieth of that is about 470, so the minimum of 1000 decides the
    // pace, and a full rebuild needs at least nine frames.
    finder->addGrid({.obstacles = Mask::PathObstacles, .width = 97, .height = 97});
    paths->updatingGraph = {false};
    const Shared<PathGrid> grid = finder->grid(0);
    // A wall just beyond the east edge, where a move of 40 nodes east brings it into view.
    const Vec2 east = grid->positionOf({grid->width() + 5, 48});
    const Ref<Node> wall = Node::create("Wall");
    wall->setLayer(Layer::Wall);
    wall->setPosition(east);
    addSolidBox(wall, {0.64F, 0.64F});
    runFrames(1);

    // Counts the frames until the busy flag clears. The cap of 100 ends the loop if a move does
    // not finish.
    const auto framesToMove = [&](Vec2 by) {
        const Vec2 target = grid->center() + by * kPathNodeSize;
        paths->UpdateGraph(0, {target.x, target.y, 0});
        int frames = 0;
        while (paths->updatingGraph[0] && frames < 100) {
            runFrames(1);
            ++frames;
        }
        return frames;
    };
    // 40 columns of 97 nodes, at least 1000 nodes between pauses; then a frame for the agents on their way.
    EXPECT_GE(framesToMove({40, 0}), 5);
    EXPECT_FALSE(grid->walkable(grid->nodeAt(east))) << "the wall that came into view blocks";
    // Guards against a pass in which all the newly read ground was marked as blocked.
    EXPECT_TRUE(grid->walkable(grid->nodeAt(east + Vec2(0, 2)))) << "the ground beside it is open";

    // Beyond the grid's own width everything is read anew, a twentieth of it at a time but never under 1000 nodes.
    EXPECT_GE(framesToMove({98, 0}), 9);
    // The move of 98 takes the wall from column 62 to -36, off the west side.
    EXPECT_FALSE(grid->bounds().contains(east));
    // One node is read between two frames.
    EXPECT_LE(framesToMove({1, 0}), 3);
}

}  // namespace
}  // namespace gorvanth
