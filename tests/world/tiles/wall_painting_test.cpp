/*
 * Each test marks walls on a grid, runs the painting code and reads back what it left on the tiles
 * and in the maps for walls, wall tops and shadows. A wall at (x, y) has its face and box on its
 * own tile, while its top lies one tile north, at (x, y + 1), and its shadows are looked for to
 * the east, north-east and north. So the marking has to come before the painting, and the expected
 * coordinates are often not those of the marked wall. Two later tests paint the same input in two
 * ways and compare the results.
 */
#include <algorithm>
#include <vector>

#include "core/random_list.h"
#include "tile_bench.h"
#include "world/tiles/tile_sites.h"

namespace gorvanth {
namespace {

class WallPaintingTest : public TileBench {};

// Layers of the wall-top map, one per piece.
constexpr int kN = 1;
constexpr int kS = 2;
constexpr int kE = 3;
constexpr int kW = 4;
// Layer 6 has no name here: the door test reaches it as kSideE + 1, and the comparisons of whole
// tiles run over layers 0 to 8.
constexpr int kSideE = 5;
constexpr int kOverN = 7;
constexpr int kOverS = 8;

TEST_F(WallPaintingTest, ARunOfThreeHasTwoEndsAndAMiddle) {
    for (int x = 10; x <= 12; x++) {
        markWall(x, 10);
    }
    tiles->SetupWallTiles(false, {});

    EXPECT_EQ(tile(10, 10).wallTileBeforeOffset, 2);
    EXPECT_EQ(tile(11, 10).wallTileBeforeOffset, 1);
    EXPECT_EQ(tile(12, 10).wallTileBeforeOffset, 3);
    EXPECT_EQ(tiles->tilemapWalls->tile(10, 10), kWallBase + 2);
    EXPECT_EQ(tiles->tilemapWalls->tile(12, 10), kWallBase + 3);
    // A middle may get one of several faces at random, so only the set is fixed: base + 1, or base
    // + 4 to base + 7. The index before the offset stays 1 whichever face is drawn.
    const int middle = tiles->tilemapWalls->tile(11, 10) - kWallBase;
    EXPECT_TRUE(middle == 1 || (middle >= 4 && middle <= 7)) << middle;

    // An end is narrower on its open side only. The west end reaches from 0.06 - 0.26 = -0.20 to
    // 0.06 + 0.26 = 0.32, so its inner edge still lies where a full width of 0.641 ends, and the
    // east end mirrors it.
    const float widths[] = {0.52F, 0.641F, 0.52F};
    const float offsets[] = {0.06F, 0, -0.06F};
    for (int i = 0; i < 3; i++) {
        const TileData& wall = tile(10 + i, 10);
        EXPECT_EQ(wall.wallSide, wallSideType::Front);
        EXPECT_FLOAT_EQ(wall.wallSize.x, widths[i]) << i;
        EXPECT_FLOAT_EQ(wall.wallOffset.x, offsets[i]) << i;
        EXPECT_FLOAT_EQ(wall.wallSize.y, 0.44F);
        EXPECT_FLOAT_EQ(wall.wallOffset.y, 0.1F);
    }

    // The tops: the west end's, the middle's, and the shadows that fall north and east of the run.
    EXPECT_EQ(tile(10, 11).wallTileBeforeOffsetTop, 2);
    EXPECT_EQ(piece(10, 11, kN), 2);
    EXPECT_EQ(piece(10, 11, kE), kNoTile);
    EXPECT_EQ(piece(10, 11, kOverS), 44);
    EXPECT_EQ(piece(11, 11, kN), 0);
    EXPECT_EQ(piece(11, 11, kS), 7);
    EXPECT_EQ(piece(11, 11, kOverS), 42);
    // Rows are x, y and the expected shadow. The last row is the middle wall itself: its western
    // neighbour is of the same kind, so no shadow falls on it.
    const int shadows[][3] = {{10, 11, 11}, {11, 11, 5}, {12, 11, 5}, {13, 11, 10}, {13, 10, 9}, {11, 10, kNoTile}};
    for (const auto& [x, y, expected] : shadows) {
        EXPECT_EQ(shadow(x, y), expected) << x << ", " << y;
    }
}

TEST_F(WallPaintingTest, ALoneWallIsAPostWithFourBordersAndThreeShadows) {
    markWall(20, 20);
    tiles->SetupWallTiles(false, {});

    EXPECT_EQ(tile(20, 20).wallTileBeforeOffset, 0);
    EXPECT_EQ(tiles->tilemapWalls->tile(20, 20), kWallBase);
    EXPECT_EQ(tile(20, 21).wallTileBeforeOffsetTop, 0);
    EXPECT_EQ(piece(20, 21, kN), 1);
    EXPECT_EQ(piece(20, 21, kS), 8);
    EXPECT_EQ(piece(20, 21, kE), 16);
    EXPECT_EQ(piece(20, 21, kW), 23);
    EXPECT_EQ(piece(20, 21, kOverN), kNoTile);
    EXPECT_EQ(piece(20, 21, kOverS), 43);
    // Open on both sides, the post loses width on both: it reaches 0.20 each way, as far as a
    // run's end does on its open side.
    EXPECT_FLOAT_EQ(tile(20, 20).wallSize.x, 0.4F);
    EXPECT_EQ(shadow(21, 20), 9);
    EXPECT_EQ(shadow(21, 21), 10);
    EXPECT_EQ(shadow(20, 21), 11);
}

TEST_F(WallPaintingTest, AWallInsideABlockKeepsOnlyItsOverhangs) {
    for (int x = 30; x <= 32; x++) {
        for (int y = 30; y <= 32; y++) {
            markWall(x, y);
        }
    }
    tiles->SetupWallTiles(false, {});

    EXPECT_EQ(tile(31, 31).wallTileBeforeOffset, 5);
    // This index is not counted from kWallBase as those of the front faces are: 5 before the
    // offset becomes 9 in the map, just as 4 becomes 8 for the wall that goes on south.
    EXPECT_EQ(tiles->tilemapWalls->tile(31, 31), 9);
    EXPECT_EQ(tile(31, 32).wallTileBeforeOffsetTop, 29);
    // The centre of the block has a wall of its own kind on all four sides, so no border is drawn
    // on any of them.
    for (const int layer : {kN, kS, kE, kW}) {
        EXPECT_EQ(piece(31, 32, layer), kNoTile) << layer;
    }
    EXPECT_EQ(piece(31, 32, kOverN), 35);
    EXPECT_EQ(piece(31, 32, kOverS), 42);
}

TEST_F(WallPaintingTest, WallsOfAnotherKindOrOnTheRimAreNotNeighbours) {
    markWall(60, 60, wallMaterialType::Steel);
    markWall(61, 60, wallMaterialType::Wood);
    markWall(0, 80);
    markWall(159, 80);
    tiles->SetupWallTiles(false, {});

    EXPECT_EQ(tile(60, 60).wallTileBeforeOffset, 0);
    EXPECT_EQ(tile(61, 60).wallTileBeforeOffset, 0);
    // The shadow east of the steel post falls on the wooden one, which is another wall.
    EXPECT_EQ(shadow(61, 60), 34);
    // Columns 0 and 159 are the rim of a grid 160 tiles wide. Walls there stay unpainted: no top,
    // no border and a box without width.
    for (const int x : {0, 159}) {
        EXPECT_EQ(tile(x, 81).wallTileBeforeOffsetTop, -1);
        EXPECT_EQ(piece(x, 81, kN), kNoTile);
        EXPECT_FLOAT_EQ(tile(x, 80).wallSize.x, 0);
    }
}

TEST_F(WallPaintingTest, AWallEndBesideADoorTurnsItsSide) {
    markWall(50, 50);
    // The values are 1 for a door to the east, 2 for one to the west and 3 for both, as the
    // level-wide test below sets them. No door tile stands beside this wall, so the flag alone
    // turns its index from a post's 0 into 2.
    tile(50, 50).isNearDoor = 1;
    markWall(55, 50);
    tile(56, 50).wallMaterial = wallMaterialType::Door;
    // Only the east tile is a door, yet the index follows the flag and becomes 1, as in the middle
    // of a run. With both sides flagged, layer 6 gets a piece as well as layer 5.
    tile(55, 50).isNearDoor = 3;
    tiles->SetupWallTiles(false, {});

    EXPECT_EQ(tile(50, 50).wallTileBeforeOffset, 2);
    EXPECT_EQ(tile(50, 51).wallTileBeforeOffsetTop, 40);
    EXPECT_EQ(piece(50, 51, kN), 2);
    EXPECT_EQ(piece(50, 51, kW), 23);
    EXPECT_EQ(piece(50, 51, kSideE), 29);
    EXPECT_EQ(piece(50, 51, kOverS), 44);

    EXPECT_EQ(tile(55, 50).wallTileBeforeOffset, 1);
    EXPECT_EQ(tile(55, 51).wallTileBeforeOffsetTop, 40);
    EXPECT_EQ(piece(55, 51, kN), 0);
    EXPECT_EQ(piece(55, 51, kSideE), 29);
    EXPECT_EQ(piece(55, 51, kSideE + 1), 28);
}

TEST_F(WallPaintingTest, AnEndNextToADoorKeepsTheFullWidth) {
    markWall(40, 40);
    markWall(41, 40);
    tile(39, 40).wallMaterial = wallMaterialType::Door;
    tiles->SetupWallTiles(false, {});

    // The door does not count as a wall for the face, which stays that of a west end, but it does
    // for the box: the full 0.641 leaves no gap towards the door, while the open end at (41, 40)
    // still narrows to 0.52.
    EXPECT_EQ(tile(40, 40).wallTileBeforeOffset, 2);
    EXPECT_FLOAT_EQ(tile(40, 40).wallSize.x, 0.641F);
    EXPECT_FLOAT_EQ(tile(40, 40).wallOffset.x, 0);
    EXPECT_FLOAT_EQ(tile(41, 40).wallSize.x, 0.52F);
}

TEST_F(WallPaintingTest, AWallThatGoesOnSouthShowsItsTop) {
    markWall(70, 70);
    markWall(70, 71);
    tiles->SetupWallTiles(false, {});

    const TileData& top = tile(70, 71);
    EXPECT_EQ(top.wallTileBeforeOffset, 4);
    EXPECT_EQ(tiles->tilemapWalls->tile(70, 71), 8);
    EXPECT_EQ(top.wallSide, wallSideType::Top);
    // The box of a top reaches from 0.04 - 0.36 = -0.32 to 0.40, where a front's reaches only from
    // 0.10 - 0.22 = -0.12 to 0.32.
    EXPECT_FLOAT_EQ(top.wallSize.y, 0.72F);
    EXPECT_FLOAT_EQ(top.wallOffset.y, 0.04F);
    EXPECT_FLOAT_EQ(top.wallSize.x, 0.4F);
    EXPECT_EQ(tile(70, 70).wallSide, wallSideType::Front);
    // This is the top of the wall at (70, 70), kept on the tile north of it. That tile is a wall
    // too, so one tile can hold its own face and its southern neighbour's top.
    EXPECT_EQ(tile(70, 71).wallTileBeforeOffsetTop, 8);
}

TEST_F(WallPaintingTest, AWallBesideAnotherToTheNorthEastShadesThatCorner) {
    markWall(80, 80);
    markWall(81, 80);
    markWall(81, 81);
    tiles->SetupWallTiles(false, {});
    // The tile lies north of one wall and north-east of another and is a wall itself, so it gets
    // 30 and not the 5 that open floor gets above the end of a run.
    EXPECT_EQ(shadow(81, 81), 30);
}

/// Everything that painting writes in the south-west corner of the level, rim included.
struct PaintedCorner {
    static constexpr int kSide = 48;
    static constexpr int kWallTopLayers = 9;

    // Each tile adds 14 numbers: five of its own and nine layers. A mismatch at index i belongs to
    // tile i / 14, counted up each column: index 700 is tile 50, at x = 1 and y = 2.
    std::vector<int> drawn;
    std::vector<float> boxes;

    explicit PaintedCorner(const TileInfo& tiles) {
        for (int x = 0; x < kSide; x++) {
            for (int y = 0; y < kSide; y++) {
                const TileData& tile = *(*tiles.tileArray)(x, y);
                drawn.insert(drawn.end(), {tiles.tilemapWalls->tile(x, y), tiles.tilemapShadows->tile(x, y),
                                           tile.wallTileBeforeOffset, tile.wallTileBeforeOffsetTop,
                                           static_cast<int>(tile.wallSide)});
                for (int layer = 0; layer < kWallTopLayers; layer++) {
                    drawn.push_back(tiles.tilemapWallTops->tile(x, y, layer));
                }
                boxes.insert(boxes.end(), {tile.wallSize.x, tile.wallSize.y, tile.wallOffset.x, tile.wallOffset.y});
            }
        }
    }
};

// The pass over the whole level reads every tile's wall once before it starts; a wall painted alone, as the edits
// during play do, reads its neighbours as they stand. Both must paint the same walls.
TEST_F(WallPaintingTest, ThePassOverTheLevelPaintsAsEachWallPaintedAlone) {
    const auto markCorner = [&] {
        // New tiles and empty maps keep the first painting out of the second snapshot. Otherwise a
        // wall that the second way skipped would still seem to match.
        tiles->tileArray = makeShared<TileGrid>(160, 160);
        for (int x = 0; x < 160; x++) {
            for (int y = 0; y < 160; y++) {
                (*tiles->tileArray)(x, y) = makeShared<TileData>();
                tile(x, y).posX = x;
                tile(x, y).posY = y;
            }
        }
        for (const Ref<TileMap>& map : {tiles->tilemapWalls, tiles->tilemapWallTops, tiles->tilemapShadows}) {
            map->clear();
        }
        // Runs, blocks and posts of three kinds with doors and windows among them, the same each time.
        const wallMaterialType kinds[] = {wallMaterialType::None,   wallMaterialType::Normal, wallMaterialType::Normal,
                                          wallMaterialType::Normal, wallMaterialType::Steel,  wallMaterialType::Wood,
                                          wallMaterialType::Door,   wallMaterialType::Window};
        for (int x = 0; x < PaintedCorner::kSide; x++) {
            for (int y = 0; y < PaintedCorner::kSide; y++) {
                // Halving x gives columns in pairs the same hash, which makes runs. For (2, 1) the
                // low three bits are 5 ^ 7 = 2, so the kind is kinds[2], Normal, and (3, 1) gets
                // the same. Every fifth diagonal stays empty and cuts the runs into ends and
                // posts.
                const unsigned hash =
                    (static_cast<unsigned>(x / 2) * 73856093U) ^ (static_cast<unsigned>(y) * 19349663U);
                const wallMaterialType kind = (x + y) % 5 == 0 ? wallMaterialType::None : kinds[hash % 8];
                if (kind == wallMaterialType::Door || kind == wallMaterialType::Window) {
                    tile(x, y).wallMaterial = kind;
                } else if (kind != wallMaterialType::None) {
                    markWall(x, y, kind);
                }
            }
        }
        // A second walk, because a tile's flag needs the doors on both sides to be placed already.
        // The bounds keep x - 1 and x + 1 inside the corner.
        for (int x = 1; x + 1 < PaintedCorner::kSide; x++) {
            for (int y = 0; y < PaintedCorner::kSide; y++) {
                const bool doorEast = tile(x + 1, y).wallMaterial == wallMaterialType::Door;
                const bool doorWest = tile(x - 1, y).wallMaterial == wallMaterialType::Door;
                tile(x, y).isNearDoor = doorEast && doorWest ? 3 : doorEast ? 1 : doorWest ? 2 : 0;
            }
        }
    };
    // The middle of a run draws its face from a bag of the random lists, refilled in a random order: both paint from
    // the same bag and the same numbers.
    RandomList& faces = *gc->rnd->randomListTable["WallTiles"];
    const List<Shared<RandomElement>> fullBag = faces.elementList;

    markCorner();
    rng::seed(26);
    tiles->SetupWallTiles(false, {});
    const PaintedCorner inOnePass(*tiles);

    markCorner();
    // The seed alone would not do: the first painting has drawn from the bag, so without this the
    // second would start from what was left and could draw other faces.
    faces.elementList = fullBag;
    rng::seed(26);
    // Starts at 1 because the rim is not painted. The order matters too: faces come from one
    // random sequence, so the middles must be met in the same order as in the pass.
    for (int x = 1; x < PaintedCorner::kSide; x++) {
        for (int y = 1; y < PaintedCorner::kSide; y++) {
            const wallMaterialType material = tile(x, y).wallMaterial;
            if (tiles->WallExist(x, y) || material == wallMaterialType::Door || material == wallMaterialType::Window) {
                tiles->SetupWallTile(x, y, false);
            }
        }
    }
    const PaintedCorner oneByOne(*tiles);

    EXPECT_EQ(inOnePass.drawn, oneByOne.drawn);
    EXPECT_EQ(inOnePass.boxes, oneByOne.boxes);
    EXPECT_GT(std::ranges::count(inOnePass.drawn, kNoTile), 0);
}

TEST_F(WallPaintingTest, TheSixPiecesWrittenTogetherAreThoseWrittenOneByOne) {
    constexpr int kBorderTypes = 12;
    constexpr int kLayers = 9;
    // Wraps round, so that over the twelve rounds each of the six pieces takes every type once: k
    // = 11 gives 11, 0, 1, 2, 3 and 4.
    const auto type = [](int k) { return static_cast<borderType>(k % kBorderTypes); };
    for (int k = 0; k < kBorderTypes; k++) {
        const int x = 10 + 2 * k;
        const int together = 40;
        const int oneByOne = 50;
        for (const int y : {together, oneByOne}) {
            markWall(x, y - 1);
            // With 5 in the layers beforehand, a piece that one way clears and the other leaves
            // alone shows up as a difference.
            for (int layer = 1; layer < kLayers; layer++) {
                tiles->tilemapWallTops->setTile(x, y, layer, 5);
            }
        }
        writeTopPieces(*tiles, x, together, {type(k), type(k + 1), type(k + 2), type(k + 3), type(k + 4), type(k + 5)});
        tiles->setWallBorderN(x, oneByOne, type(k));
        tiles->setWallBorderS(x, oneByOne, type(k + 1));
        tiles->setWallBorderE(x, oneByOne, type(k + 2));
        tiles->setWallBorderW(x, oneByOne, type(k + 3));
        tiles->setWallOverN(x, oneByOne, type(k + 4));
        tiles->setWallOverS(x, oneByOne, type(k + 5));
        for (int layer = 0; layer < kLayers; layer++) {
            EXPECT_EQ(piece(x, together, layer), piece(x, oneByOne, layer)) << k << " layer " << layer;
        }
    }
}

TEST_F(WallPaintingTest, LightObstaclesAreRememberedByTheirPairOfIndices) {
    tiles->DetermineDoorLightObstacle(11, 123, {});
    // Written one after the other, 11 and 123 give the same digits as 111 and 23, so a key of
    // joined digits would merge the two pairs. The third call repeats the first and must add
    // nothing.
    tiles->DetermineDoorLightObstacle(111, 23, {});
    tiles->DetermineDoorLightObstacle(11, 123, {});
    EXPECT_EQ(tiles->doorLightObstacles.size(), 2);
}

TEST_F(WallPaintingTest, TheShadowEastFallsOnAnotherKindOfWallUnlessThisIsADoor) {
    struct Case {
        const char* what;
        wallMaterialType here;
        bool sameBelow;
        bool otherSouthEast;
        int expected;
    };
    const Case cases[] = {
        {"another kind east, none below", wallMaterialType::Steel, false, false, 34},
        {"another kind east, the same below", wallMaterialType::Steel, true, false, 32},
        {"another kind east and south-east, the same below", wallMaterialType::Steel, true, true, 33},
        {"a door beside another kind", wallMaterialType::Door, false, false, kNoTile},
    };
    // All cases share one painting, ten columns apart so that none is another's neighbour. The
    // second loop has to start at 20 again to match each row to its walls.
    int x = 20;
    for (const Case& row : cases) {
        markWall(x, 60, row.here);
        markWall(x + 1, 60, wallMaterialType::Wood);
        if (row.sameBelow) {
            markWall(x, 59, row.here);
        }
        if (row.otherSouthEast) {
            markWall(x + 1, 59, wallMaterialType::Wood);
        }
        x += 10;
    }
    tiles->SetupWallTiles(false, {});
    x = 20;
    for (const Case& row : cases) {
        EXPECT_EQ(shadow(x + 1, 60), row.expected) << row.what;
        x += 10;
    }
}

}  // namespace
}  // namespace gorvanth
