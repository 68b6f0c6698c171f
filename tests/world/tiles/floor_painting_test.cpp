/*
 * Checks how floors, lakes and belts are drawn from what lies around them. Most tests write
 * TileData and a placeholder tile by hand, run SetupFloorTiles over the level and then read the
 * piece code kept before the offset, the index drawn in the tile map, or both. The drawn index is
 * the base offset of the layer plus a piece. Marking has to be finished before painting, because
 * the piece of a tile depends on its neighbours. The belt animation is checked apart, by stepping
 * SetConveyorBelt by hand.
 */
#include "tile_bench.h"

namespace gorvanth {
namespace {

class FloorPaintingTest : public TileBench {
protected:
    static constexpr int kFloorBase = 100;
    static constexpr int kLakeBase = 500;

    // Writes through the reference that tile() gives, so it changes the level although it is
    // const. The placeholder stays until SetupFloorTiles draws the chosen piece over it.
    void markFloor(int x, int y, floorMaterialType material = floorMaterialType::Normal) const {
        tile(x, y).floorMaterial = material;
        tile(x, y).floorMaterialOffset = kFloorBase;
        tiles->tilemapFloors->setTile(x, y, 0, kPlaceholder);
    }

    void markLake(int x, int y) const {
        TileData& lake = tile(x, y);
        lake.organic = lake.water = lake.lake = true;
        lake.floorMaterial4 = floorMaterialType::Water;
        lake.floorMaterialOffset4 = kLakeBase;
        tiles->tilemapFloors4->setTile(x, y, 0, kPlaceholder);
    }

    // Takes the base off again, so a tile drawn as 110 reads as piece 10.
    int floorTile(int x, int y) const { return tiles->tilemapFloors->tile(x, y) - kFloorBase; }
    // Keeps kLakeBase in the result, so that a dried tile can be compared with kNoTile.
    int lakeTile(int x, int y) const { return tiles->tilemapFloors4->tile(x, y); }
};

TEST_F(FloorPaintingTest, ABlockHasCornersEdgesAndAVariedMiddle) {
    for (int x = 50; x <= 52; x++) {
        for (int y = 50; y <= 52; y++) {
            markFloor(x, y);
        }
    }
    tiles->SetupFloorTiles(false, {});

    // North is up in y, so (52, 52) is the north-east corner. Codes 10 to 13 are the corners
    // north-east, north-west, south-east and south-west; 2 to 5 are the edges north, south, east
    // and west.
    const int codes[][3] = {{52, 52, 10}, {50, 52, 11}, {52, 50, 12}, {50, 50, 13},
                            {51, 52, 2},  {51, 50, 3},  {52, 51, 4},  {50, 51, 5}};
    for (const auto& [x, y, code] : codes) {
        EXPECT_EQ(tile(x, y).floorTileBeforeOffset, code) << x << ", " << y;
        EXPECT_EQ(floorTile(x, y), code) << x << ", " << y;
    }
    // The middle keeps the plain code 1 whichever variant is drawn; the variation goes into the
    // tile map alone, as 101 or 116 to 119.
    EXPECT_EQ(tile(51, 51).floorTileBeforeOffset, 1);
    const int middle = floorTile(51, 51);
    EXPECT_TRUE(middle == 1 || (middle >= 16 && middle <= 19)) << middle;
}

TEST_F(FloorPaintingTest, AnotherMaterialToTheNorthMakesANorthEdge) {
    for (int x = 60; x <= 62; x++) {
        for (int y = 60; y <= 62; y++) {
            markFloor(x, y, y == 62 && x == 61 ? floorMaterialType::BlueRug : floorMaterialType::Normal);
        }
    }
    tiles->SetupFloorTiles(false, {});
    // The rug at (61, 62) ends the material for the tile south of it, which gets the same code 2
    // as a tile with nothing to its north.
    EXPECT_EQ(tile(61, 61).floorTileBeforeOffset, 2);
}

TEST_F(FloorPaintingTest, WaterIsPlainOnTheThirdLayerAndVariedOnTheFirst) {
    tile(70, 70).water = true;
    tile(70, 70).floorMaterialOffset = tile(70, 70).floorMaterialOffset3 = kFloorBase;
    // A single draw may come out plain, so the first layer is painted twenty times from a fixed
    // seed and has to differ from piece 1 at least once. The third layer has to stay plain in each
    // round.
    rng::seed(3);
    bool varied = false;
    for (int round = 0; round < 20; round++) {
        tiles->setFloor(70, 70, 1, 3);
        EXPECT_EQ(tiles->tilemapFloors3->tile(70, 70), kFloorBase + 1);
        tiles->setFloor(70, 70, 1, 0);
        varied = varied || floorTile(70, 70) != 1;
    }
    EXPECT_TRUE(varied);
    EXPECT_EQ(tile(70, 70).floorTileBeforeOffset3, 1);
}

TEST_F(FloorPaintingTest, BeltsOfOneMaterialRunningDifferentWaysAreNotAlike) {
    for (int x = 80; x <= 82; x++) {
        for (int y = 80; y <= 82; y++) {
            tile(x, y).floorMaterial4 = floorMaterialType::ConveyorBelt;
            tile(x, y).direction = x == 82 ? "N" : "E";
            tiles->tilemapFloors4->setTile(x, y, 0, kPlaceholder);
        }
    }
    tiles->SetupFloorTiles(false, {});
    // The column at x 82 runs north and the rest runs east, so (81, 81) has an unlike neighbour to
    // its east and gets the east edge, 4. The test sets no offset for layer 4, so it compares the
    // code before the offset.
    EXPECT_EQ(tile(81, 81).floorTileBeforeOffset4, 4);
}

TEST_F(FloorPaintingTest, ALoneLakeTileDriesUp) {
    markLake(90, 90);
    tiles->SetupFloorTiles(false, {});
    const TileData& dry = tile(90, 90);
    // Data and drawing have to go together: flags left on an undrawn tile would still mark it as
    // water.
    EXPECT_FALSE(dry.organic || dry.water || dry.lake || dry.ice);
    EXPECT_EQ(lakeTile(90, 90), kNoTile);
}

TEST_F(FloorPaintingTest, AShoreGetsItsMaskAndAnInnerCornerItsPiece) {
    // A thick lake with a notch: the tile in the notch's corner has lake east, south and south-east of it.
    for (int x = 100; x <= 105; x++) {
        for (int y = 94; y <= 105; y++) {
            if (x != 100 || y < 100) {
                markLake(x, y);
            }
        }
    }
    tiles->SetupFloorTiles(false, {});
    // The notch's corner was not marked, yet it gets piece 20 on the lake layer. In its data it
    // stays land, as organic remains false.
    EXPECT_EQ(lakeTile(100, 100), kLakeBase + 20);
    EXPECT_FALSE(tile(100, 100).organic);
    // Lake east and south of it (mask 12), and the corner piece to its north counts as lake.
    EXPECT_EQ(lakeTile(100, 99), kLakeBase + 13);
    // A middle: four lake neighbours.
    const int middle = lakeTile(103, 97) - kLakeBase;
    // Lake on four sides is 15; 16 to 19 pass as well because a middle is varied.
    EXPECT_TRUE(middle >= 15 && middle <= 19) << middle;
}

TEST_F(FloorPaintingTest, LakesAtOppositeCornersOfTheLevelAreBothSmoothed) {
    // Lake only on the unpainted edge ring around (0, 0): the first painted tile still gets its inner corner piece.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 0}, std::pair{0, 2}, std::pair{2, 0}}) {
        markLake(x, y);
    }
    // A lone lake tile at the far end of the painted range dries up.
    markLake(158, 158);
    tiles->SetupFloorTiles(false, {});
    // Here the lake lies west, south and south-west, the mirror image of the notch in the test
    // above, hence 21 and not 20.
    EXPECT_EQ(lakeTile(1, 1), kLakeBase + 21);
    EXPECT_FALSE(tile(1, 1).organic);
    EXPECT_FALSE(tile(158, 158).organic);
    EXPECT_EQ(lakeTile(158, 158), kNoTile);
    // The ring counts as a neighbour but is not painted itself, so its tiles keep their flags.
    EXPECT_TRUE(tile(0, 1).organic);
}

TEST_F(FloorPaintingTest, BeltsRunThroughEightFramesAndStartAgain) {
    tile(10, 10).conveyorBelt = true;
    tile(10, 10).direction = "N";
    tile(12, 10).conveyorBelt = true;
    tile(12, 10).direction = "W";
    // A belt in the last column is not taken into the list, hence the count of two below.
    tile(159, 10).conveyorBelt = true;
    gc->loadComplete = true;
    runFrames(2);
    ASSERT_EQ(tiles->conveyorBeltList.size(), 2);

    // Nine steps over eight frames: the ninth shows 608 again and leaves the position at 9 - 8 =
    // 1, the frame for the next step.
    const int north[] = {608, 609, 610, 611, 612, 613, 614, 615, 608};
    for (const int expected : north) {
        tiles->SetConveyorBelt();
        EXPECT_EQ(tiles->tilemapFloors3->tile(10, 10), expected);
    }
    // The west frames start at 616, and this belt is back at its first frame in the same step as
    // the north one.
    EXPECT_EQ(tiles->tilemapFloors3->tile(12, 10), 616);
    EXPECT_EQ(tiles->conveyorBeltPosition, 1);
}

}  // namespace
}  // namespace gorvanth
