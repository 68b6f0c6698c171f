/*
 * Lays out the cell grid of a level from a seed, often fills it with chunks, and checks the
 * outcome over many floors, districts and seeds. A test usually calls layOut, which clears the
 * loader and draws a new grid, then fill, which places the chunks, and reads the result from the
 * cells and from the loader's lists. Some tests skip these steps and put their question straight
 * to the shape chooser, the cell filler or CanUseChunk. Settings such as levelShape, basicSpawns,
 * customLevel and holeLevel live on the shared gc and are not reset by layOut, so a test sets them
 * before the step that reads them.
 */
#include "level/content/level_data.h"
#include "level/content/level_editor_tile_chunk.h"
#include "level/content/spawner_basic.h"
#include "level/layout/cell_filling.h"
#include "level/layout/cell_plan.h"
#include "level_bench.h"

namespace gorvanth {
namespace {

class LayoutTest : public LevelBench {
protected:
    // Matches by prefix, so "LevelStart" counts the start alone while "Level" counts start and
    // exit together.
    int cellsWith(std::string_view special) const {
        return cells().places().count([&](Vec2i at) { return cells()[at].special.starts_with(special); });
    }

    // Compares the whole description, unlike the prefix match for cells.
    int chunksOfKind(std::string_view kind) const {
        return loader->levelChunks.count([&](Ref<Chunk> chunk) { return chunk->description == kind; });
    }

    // Joins name, mirroring and turn for each chunk, in list order. Two levels compare equal only
    // if the same chunks were placed in the same order and turned the same way; positions are not
    // part of it.
    List<std::string> chunkNames() const {
        List<std::string> names;
        for (const Ref<Chunk> chunk : loader->levelChunks) {
            names.add(chunk->node()->name + chunk->chunkDirX + chunk->chunkDirY + std::to_string(chunk->chunkRotate));
        }
        return names;
    }

    // Has to run before layOut, which reads the hand-made level. It sets the flag on every call
    // because a refused level leaves customLevel false.
    void useCustomLevel(const List<std::tuple<std::string, Vec2, int>>& tiles) {
        gc->customLevel = true;
        loader->customLevel = makeShared<LevelData>();
        for (const auto& [name, position, shape] : tiles) {
            const auto tile = makeShared<LevelEditorTileChunk>();
            tile->tileFilled = tile->chunkMainTile = true;
            tile->tileName = name;
            tile->posX = position.x;
            tile->posY = position.y;
            tile->chunkShape = shape;
            loader->customLevel->chunkTiles.add(tile);
        }
    }
};

TEST_F(LayoutTest, SizeAndMissionsFollowFloorAndDistrict) {
    // Each row is floor, district, levelSizeMax and mission tries.
    const std::array<int, 4> rows[] = {{1, 0, 20, 2}, {3, 3, 44, 2},  {1, 2, 24, 2},
                                       {2, 2, 30, 4}, {12, 4, 34, 3}, {16, 5, 30, 3}};
    for (const auto& [floor, theme, size, missions] : rows) {
        layOut(floor, theme, 7);
        EXPECT_EQ(loader->levelSizeMax, size) << floor;
        EXPECT_EQ(gc->quests->questTriesTotal, missions) << floor;
        // The start and the exit come on top of the maximum: 20 becomes 22. The mayor's village
        // has no exit cell, so only one is added there.
        EXPECT_EQ(loader->levelSize, size + (theme == LevelTheme::MayorVillage ? 1 : 2));
    }
}

TEST_F(LayoutTest, EveryLayoutIsOnePieceWithItsStartAndExit) {
    for (int seed = 1; seed <= 600; seed++) {
        // Even seeds all go to Downtown, the district with canal bridges; odd ones take the
        // districts in turn, so seeds 1, 3 and 5 give 0, 1 and 2.
        const int theme = seed % 2 == 0 ? LevelTheme::Downtown : seed / 2 % LevelTheme::Count;
        layOut(1 + seed % 15, theme, seed);
        ASSERT_EQ(cellsWith("LevelStart"), 1) << seed;
        ASSERT_EQ(cellsWith("LevelEnd"), theme == LevelTheme::MayorVillage ? 0 : 1) << seed;
        ASSERT_EQ(cellsWith("CanalBridge"), theme == LevelTheme::Downtown ? 4 : 0) << seed;
        // A flood fill that starts at the cell with the highest number. The list is also the
        // queue: it grows while the loop walks it, and addOnce keeps a known cell from coming
        // back, which is what ends the loop.
        List<Vec2i> reached = cells().placesNumbered(loader->levelSize);
        for (const Vec2i at : reached) {
            for (const CellSide& side : kCellSides) {
                if (cells().used(at + side.step)) {
                    reached.addOnce(at + side.step);
                }
            }
        }
        // The grid has 100 cells and the unused ones are numbered 0, so the right side is the
        // count of used cells. A cut-off group would leave the reached list shorter.
        ASSERT_EQ(reached.size(), 100 - cells().placesNumbered(0).size()) << seed;
    }
}

TEST_F(LayoutTest, SingleChunksOpenExactlyWhereTheirCellsDo) {
    // The ways out of each shape as drawn, before any mirroring or turning. The rows are indexed
    // by plan.shape, so their order must follow the shape numbers.
    const List<Vec2> drawnOpenings[] = {{{0, 1}, {0, -1}, {1, 0}, {-1, 0}},
                                        {{0, -1}, {1, 0}, {-1, 0}},
                                        {{0, 1}, {0, -1}},
                                        {{0, -1}, {1, 0}},
                                        {{0, -1}}};
    const Ref<Chunk> chunk = Node::create("Chunk")->add<Chunk>();
    for (int round = 0; round < 1500; round++) {
        gc->levelShape = round % 2 == 0 ? kOpenLayout : kSectorLayout;
        // A bit mask of the wanted sides, from 1 to 15, since no shape is without an opening. Mask
        // 5 asks for sides 0 and 2. As 2 and 15 share no factor, each mask meets both layouts, 50
        // times each.
        const int exits = 1 + round % 15;
        MapChunk cell;
        for (int i = 0; i < 4; i++) {
            cell.*kCellSides[i].exit = (exits >> i & 1) != 0;
        }
        CellPlan plan;
        chooseSingleShape(loader->squareMap, cell, plan);
        // toLevel turns a drawn way by the chunk's own settings, so the plan's orientation has to
        // be copied onto the chunk first.
        chunk->chunkDirX = plan.orientation.reverseX ? "Reverse" : "Normal";
        chunk->chunkDirY = plan.orientation.reverseY ? "Reverse" : "Normal";
        chunk->chunkRotate = plan.orientation.rotate;
        for (int i = 0; i < 4; i++) {
            const bool open =
                drawnOpenings[plan.shape].any([&](Vec2 way) { return chunk->toLevel(way) == kCellSides[i].outward(); });
            ASSERT_EQ(open, cell.*kCellSides[i].exit) << exits << " shape " << plan.shape;
            // The check above reads the cell as it is after the choice. This one goes back to the
            // mask: a side that was asked for must stay open, while an extra one may have been
            // opened.
            ASSERT_TRUE(open || (exits >> i & 1) == 0);
        }
    }
}

TEST_F(LayoutTest, EveryFloorGetsAChunkOnEachCellAndItsLandmarks) {
    // Floors 1 to 16 come round three times, twice with basicSpawns on and once with it off. Three
    // floors share a district, so floor 16 is the first of district 5.
    for (int round = 0; round < 48; round++) {
        const int floor = 1 + round % 16;
        const int theme = (floor - 1) / 3;
        SCOPED_TRACE(round);
        gc->basicSpawns = round < 32;
        layOut(floor, theme, 1000 + round);
        fill();
        for (const Vec2i at : cells().places()) {
            // Counts chunks by ID and not by position, because a large chunk covers several cells
            // that carry the same ID.
            const int covering =
                loader->levelChunks.count([&](Ref<Chunk> chunk) { return chunk->chunkID == cells()[at].chunkID; });
            ASSERT_EQ(covering, cells().used(at) ? 1 : 0);
        }
        for (const char* kind : {"PodiumPark", "MayorOffice", "MayorHouse"}) {
            EXPECT_EQ(chunksOfKind(kind), theme == LevelTheme::MayorVillage ? 1 : 0) << kind;
        }
        EXPECT_EQ(chunksOfKind("DeportationCenter"), theme == LevelTheme::Uptown ? 1 : 0);
    }
}

TEST_F(LayoutTest, OneSeedGivesOneLevelEvenAtTheEndOfTheRange) {
    const auto build = [&](int seed) {
        layOut(5, LevelTheme::Industrial, seed);
        fill();
        return chunkNames();
    };
    // Nothing positive can be added to this seed within an int, so the test covers seed arithmetic
    // at its limit.
    const int seed = std::numeric_limits<int>::max();
    const List<std::string> first = build(seed);
    // The build in between shows that the names do depend on the seed, and leaves another level's
    // state behind for the repeat to overcome.
    EXPECT_NE(build(12), first);
    EXPECT_EQ(build(seed), first);
}

TEST_F(LayoutTest, DistrictsRefuseStrangersRepeatsAndCrowds) {
    const auto record = [](std::string kind) {
        const auto data = makeShared<ChunkData>();
        data->description = std::move(kind);
        return data;
    };
    // The defaults ask for a choosy pick of shape 0 at the origin. The 3 is the number that the
    // last check of this test adds to usedChunks.
    const auto allowed = [&](Shared<ChunkData> data, bool choosy = true, int shape = 0, Vec2 position = {}) {
        return loader->CanUseChunk(nullptr, data, choosy, 3, shape, position);
    };
    const auto armory = record("Armory");
    loader->usedChunksThisLevelBasic = {armory, record("Armory"), record("Bank")};
    gc->sessionDataBig->curLevelEndless = 1;
    EXPECT_TRUE(allowed(record("Apartments")));
    EXPECT_FALSE(allowed(record("Armory")));
    EXPECT_TRUE(allowed(record("Armory"), false));
    // The very record already used is refused even without choosy, whereas another record of the
    // same kind passed just above.
    EXPECT_FALSE(allowed(armory, false));
    EXPECT_FALSE(allowed(record("PoliceStation"), false));
    EXPECT_FALSE(allowed(record("Cave"), false));

    gc->levelTheme = LevelTheme::Uptown;
    EXPECT_FALSE(allowed(record("Bank")));
    // Nothing else changes between the two Bank checks, so squareMap alone lifts the refusal.
    loader->squareMap = true;
    EXPECT_TRUE(allowed(record("Bank")));

    gc->levelTheme = LevelTheme::Park;
    loader->levelChunks = {Node::create("Cabin")->add<Chunk>()};
    loader->levelChunks.first()->description = "Cabin";
    // The Cabin stands at the origin. A distance of exactly 20.48 still counts as too near, and
    // 20.49 is the first that passes.
    EXPECT_FALSE(allowed(record("Shop"), true, 0, {20.48f, 0}));
    EXPECT_TRUE(allowed(record("Shop"), true, 0, {20.49f, 0}));
    EXPECT_FALSE(allowed(record("Generic"), true, ChunkShape::Long));
    // Passes at the Cabin's own position, so the distance that held back the Shop does not hold
    // back this kind.
    EXPECT_TRUE(allowed(record("Generic")));
    gc->sessionData->usedChunks.add(3);
    EXPECT_FALSE(allowed(record("Generic")));
}

TEST_F(LayoutTest, SectorsAreFilledAndWalledThoughNoChunkHasTheirRoles) {
    gc->levelShape = kSectorLayout;
    int keys = 0;
    for (int seed = 1; seed <= 5; seed++) {
        // layOut leaves these three flags alone, so without this line a key placed for one seed
        // would still count as placed for the next.
        loader->placedKey1 = loader->placedKey2 = loader->placedKey3 = false;
        layOut(1, LevelTheme::Slums, seed);
        fill();
        EXPECT_EQ(cellsWith("Level"), 2);
        for (const Vec2i at : cells().places()) {
            const MapChunk& cell = cells()[at];
            keys += cell.functionType == "Key" ? 1 : 0;
            EXPECT_EQ(cells().used(at),
                      loader->levelChunks.any([&](Ref<Chunk> chunk) { return chunk->chunkID == cell.chunkID; }));
        }
        EXPECT_TRUE(loader->spawnersBasic.any(
            [](const auto& element) { return element->skipRotations && element->myScaleX == 16; }));
    }
    // A sum over five seeds, so it asks for one key per level on average and not in each.
    EXPECT_GE(keys, 5);
}

TEST_F(LayoutTest, NeighbouringRoomsShareOneOpeningAndNoneIsCutInsideAChunk) {
    gc->levelShape = kSectorLayout;
    // With basicSpawns off the walls are looked for as nodes below the chunks, which the count of
    // split pieces at the end needs.
    gc->basicSpawns = false;
    int sharedSides = 0;
    for (int seed = 1; seed <= 8; seed++) {
        SCOPED_TRACE(seed);
        layOut(1, LevelTheme::Slums, seed);
        fill();
        int openings = 0;
        for (const Vec2i at : cells().places()) {
            const MapChunk& cell = cells()[at];
            for (const CellSide& side : kCellSides) {
                if (!(cell.*side.door)) {
                    continue;
                }
                openings++;
                EXPECT_TRUE(cell.*side.exit && !(cell.*side.blocked));
                // A side on the rim of the grid has no neighbour to compare with.
                if (cells().contains(at + side.step)) {
                    const MapChunk& other = cells()[at + side.step];
                    // Only one of two neighbours may own the door in their common wall, or the
                    // opening would be cut twice.
                    EXPECT_FALSE(other.*side.opposite().door);
                    sharedSides += other.*side.opposite().exit ? 1 : 0;
                }
            }
        }
        // A piece with an opening is two stretches of wall, a whole one is one.
        int splitPieces = 0;
        for (const Ref<Chunk> chunk : loader->levelChunks) {
            for (const Ref<Node> piece : chunk->node()->children()) {
                splitPieces += piece->name == "TestWall" && piece->childCount() == 2 ? 1 : 0;
            }
        }
        // Equality works both ways: a door without a gap lowers the left side, and a gap that
        // belongs to no door raises it.
        EXPECT_EQ(splitPieces, openings);
    }
    // Makes sure that the case of two exits facing each other came up at all.
    EXPECT_GT(sharedSides, 0);
}

TEST_F(LayoutTest, MissionSlotsGoInOrderToChunksThatHoldTheDrawnScenario) {
    gc->basicSpawns = false;
    gc->quests->totalQuests = 3;
    int given = 0;
    for (int seed = 1; seed <= 12; seed++) {
        SCOPED_TRACE(seed);
        layOut(2 + seed % 12, seed % LevelTheme::Count, seed);
        fill();
        int slot = 0;
        for (const Ref<Chunk> chunk : loader->levelChunks) {
            if (chunk->giveQuest == 0) {
                continue;
            }
            // Slots must read 1, 2, 3 along the chunk list, with no gap or repeat; chunks without
            // a mission hold 0 and are skipped.
            EXPECT_EQ(chunk->giveQuest, ++slot);
            EXPECT_FALSE(oneOf(chunk->description, {"Generic", "Graveyard", "Bathroom"}));
            const Ref<Node> scenario = chunk->node()->find(fmt::format("ScenarioDifficulty{}", chunk->difficultyLevel));
            ASSERT_TRUE(scenario);
            EXPECT_GT(scenario->childCount(), 0);
        }
        EXPECT_LE(slot, gc->quests->totalQuests);
        given += slot;
    }
    // A single seed may give no mission, but if none did, the checks inside the loop would never
    // have run.
    EXPECT_GT(given, 0);
}

TEST_F(LayoutTest, HandMadeLevelsKeepTheirChunksAndBadOnesAreRefused) {
    useCustomLevel({{"Plaza", {0, 0}, 0},
                    {"Empty11", {4, 4}, 0},
                    {"NoSuchChunk", {5, 4}, 0},
                    {"Randomized11", {4, 3}, 0},
                    {"Plaza", {5, 3}, 0}});
    layOut(1, LevelTheme::Slums, 3);
    fill();
    // The tile was given at row 0 and lands in row 9, so hand-made levels count their rows from
    // the opposite end of the grid.
    EXPECT_EQ((cells()[{0, 9}].chunkID), 1);
    EXPECT_EQ(loader->levelChunks.size(), 4);

    // Columns run from 0 to 9: the first lies past the end, the second has a negative row, and the
    // third starts a huge chunk in the last column.
    for (const auto& [position, shape] : {std::pair<Vec2, int>{{10, 0}, 0}, {{0, -3}, 0}, {{9, 4}, ChunkShape::Huge}}) {
        useCustomLevel({{"Plaza", position, shape}});
        layOut(1, LevelTheme::Slums, 3);
        EXPECT_FALSE(gc->customLevel);
        // After a refusal the usual layout takes over: 20 cells for floor 1 of the slums, plus
        // start and exit.
        EXPECT_EQ(loader->levelSize, 22);
    }
}

TEST_F(LayoutTest, LargeChunksStayWithinWhatTheDistrictAllowsAndJoinOnlyFreeInnerCells) {
    struct Row {
        int theme;
        int mostHuge;
        int mostLong;
    };
    for (const auto& [theme, mostHuge, mostLong] :
         {Row{LevelTheme::Slums, 2, 3}, Row{LevelTheme::Downtown, 2, 3}, Row{LevelTheme::Uptown, 4, 4},
          Row{LevelTheme::MayorVillage, 2, 3}}) {
        int fullestHuge = 0;
        for (int seed = 1; seed <= 40; seed++) {
            SCOPED_TRACE(testing::Message() << theme << " seed " << seed);
            layOut(1 + seed % 15, theme, seed);
            // Drives the planning by itself, without placing chunks, so that each plan can be
            // checked as it is made.
            CellFilling filler({.cells = loader->mapChunkArray, .side = loader->levelSizeAxis});
            while (filler.anyCellOpen()) {
                const std::optional<CellPlan> plan = filler.visitRandomCell();
                // A visit may yield no plan, or one for a single cell. One joined cell makes a
                // long chunk, more make a huge one.
                if (!plan || plan->joined.empty()) {
                    continue;
                }
                const int last = loader->levelSizeAxis - 1;
                ASSERT_TRUE(plan->at.x > 0 && plan->at.y > 0 && plan->at.x < last && plan->at.y < last);
                // Downtown opens up every chunk on a canal's bank, large ones too.
                const int shape = plan->joined.size() == 1 ? ChunkShape::Long : ChunkShape::Huge;
                ASSERT_TRUE(plan->shape == shape || (theme == LevelTheme::Downtown && plan->shape == ChunkShape::Open));
                for (const Vec2i at : plan->joined) {
                    ASSERT_EQ(cells()[at].sector, cells()[plan->at].sector);
                    // The shared ID is what marks the cells as one chunk.
                    ASSERT_EQ(cells()[at].chunkID, cells()[plan->at].chunkID);
                }
            }
            const LargeChunkCounts& counts = filler.counts();
            ASSERT_LE(counts.hugeChunks, mostHuge);
            ASSERT_LE(counts.longChunks, mostLong);
            ASSERT_LE(counts.hugeTries, 50);
            ASSERT_LE(counts.longTries, 50);
            ASSERT_GE(counts.hugeTries, 1);
            fullestHuge = std::max(fullestHuge, counts.hugeChunks);
        }
        // The largest count over 40 seeds has to meet the limit exactly, so the test also fails if
        // huge chunks become rarer than allowed.
        EXPECT_EQ(fullestHuge, mostHuge) << theme;
    }
}

TEST_F(LayoutTest, TheOutsideIsWalledUpOrBecomesPitFillers) {
    layOut(4, LevelTheme::Industrial, 9);
    gc->levelType = "Tutorial";
    // Starts FillMapChunks itself, where fill() starts FillMapChunks2.
    gc->basicSpawn->start(loader->FillMapChunks());
    EXPECT_EQ(tile(1, 1).wallMaterialOffset, 244);
    EXPECT_EQ(tile(0, 1).wallMaterial, wallMaterialType::None);
    // With 160 tiles over ten cells, a cell is 16 tiles wide, so tile 80, 64 is the corner of cell
    // 5, 4. It belongs to chunk 1 and must have floor but no wall.
    EXPECT_EQ(tile(80, 64).chunkID, 1);
    EXPECT_EQ(loader->tilemapWalls->tile(80, 64), kNoTile);
    EXPECT_NE(loader->tilemapFloors2->tile(80, 64), kNoTile);

    gc->holeLevel = true;
    layOut(4, LevelTheme::Industrial, 9);
    fill();
    const auto isFiller = [](const Shared<SpawnerBasic>& element) { return element->startingChunk == 0; };
    // Fillers are told apart by a startingChunk of 0. layOut has emptied spawnersBasic, so the
    // count holds this second layout alone.
    EXPECT_EQ(loader->spawnersBasic.count(isFiller), 78);
    EXPECT_TRUE(loader->spawnersBasic.any([&](const auto& element) { return isFiller(element) && element->chunkE; }));
}

}  // namespace
}  // namespace gorvanth
