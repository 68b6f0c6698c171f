/*
 * Checks how water, oil, ooze and lakes spread over tiles, displace one another and are cleaned
 * up. A spill shows in three places that have to agree: the flags in TileData, the lists of wet
 * tiles and the picture in tilemapLiquid. The picture is a base for the liquid (576 water, 592
 * oil, 1304 ooze) plus a mask of the neighbours holding the same liquid, so a spill or a cleaning
 * also redraws the tiles beside it. The spill calls take world positions, while the lists hold
 * tile coordinates.
 */
#include "tile_bench.h"

namespace gorvanth {
namespace {

class LiquidsTest : public TileBench {
protected:
    static Vec2 centre(int x, int y) { return Vec2(static_cast<float>(x), static_cast<float>(y)) * kTileSize; }
    int liquid(int x, int y) const { return tiles->tilemapLiquid->tile(x, y); }
};

TEST_F(LiquidsTest, OilDisplacesWaterAndOozeDisplacesBoth) {
    EXPECT_TRUE(tiles->SpillLiquid(centre(10, 10), "Water", false));
    EXPECT_TRUE(tiles->SpillLiquid(centre(11, 10), "Water", false));
    // In the mask east is 8 and west is 2. The second spill also redraws the first tile, which now
    // has water to its east.
    EXPECT_EQ(liquid(10, 10), 576 + 8);
    EXPECT_EQ(liquid(11, 10), 576 + 2);

    EXPECT_TRUE(tiles->SpillLiquid(centre(11, 10), "Oil", false));
    // Displacement works one way: water on oil is refused and the tile stays oily.
    EXPECT_FALSE(tiles->SpillLiquid(centre(11, 10), "Water", false));
    EXPECT_FALSE(tile(11, 10).spillWater);
    EXPECT_EQ(tiles->waterTiles, List<Vec2>{Vec2(10, 10)});
    EXPECT_EQ(tiles->oilTiles, List<Vec2>{Vec2(11, 10)});
    // Its neighbour has turned to oil, so the 8 is gone and the tile is drawn as water on its own.
    EXPECT_EQ(liquid(10, 10), 576);
    EXPECT_EQ(liquid(11, 10), 592);

    EXPECT_TRUE(tiles->SpillOoze(centre(11, 10)));
    EXPECT_TRUE(tiles->SpillOoze(centre(10, 10)));
    EXPECT_TRUE(tiles->waterTiles.empty());
    EXPECT_TRUE(tiles->oilTiles.empty());
    EXPECT_TRUE(tile(10, 10).dangerousToWalk);
    EXPECT_EQ(liquid(10, 10), 1304 + 8);
}

TEST_F(LiquidsTest, OozeSeepsThroughBarsButNotWallsWaterOrFloors) {
    tile(20, 20).wallMaterial = wallMaterialType::Bars;
    tile(21, 20).wallMaterial = wallMaterialType::Normal;
    tile(22, 20).water = true;
    tile(23, 20).floorMaterial = floorMaterialType::OfficeFloor;
    tile(24, 20).floorMaterial = floorMaterialType::CityParkFloor;
    // In order: bars, a wall, water, an office floor and a park floor. The park floor takes ooze
    // although it is set as a floor material like the office one.
    const bool expected[] = {true, false, false, false, true};
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(tiles->SpillOoze(centre(20 + i, 20)), expected[i]) << i;
    }
    // A tile that already holds ooze refuses more.
    EXPECT_FALSE(tiles->SpillOoze(centre(20, 20)));
}

TEST_F(LiquidsTest, TheOozeFrontSpreadsFromItsSeedAtOnce) {
    // The edge added below marks a place on the front, so the ooze itself is spilled there first.
    ASSERT_TRUE(tiles->SpillOoze(centre(30, 30)));
    const auto seed = makeShared<OozeEdge>();
    seed->oozeEdgePosition = centre(30, 30);
    tiles->oozeEdges.add(seed);
    tiles->ExpandOoze();
    for (const auto& [x, y] : {std::pair{31, 30}, {29, 30}, {30, 31}, {30, 29}}) {
        EXPECT_TRUE(tile(x, y).spillOoze) << x << ", " << y;
    }
    // The seed is used up: four new edges stand in its place, one for each neighbour, with time
    // limits from 8 to 14.
    ASSERT_EQ(tiles->oozeEdges.size(), 4);
    for (const Shared<OozeEdge>& edge : tiles->oozeEdges) {
        EXPECT_GE(edge->oozeEdgeTimeLimit, 8);
        EXPECT_LE(edge->oozeEdgeTimeLimit, 14);
    }
}

TEST_F(LiquidsTest, ALargeSpillWetsItsNeighbourhoodAndNoFurther) {
    tiles->SpillLiquidLarge(centre(40, 40), "Water", false, 0, true);
    for (int x = 39; x <= 41; x++) {
        for (int y = 39; y <= 41; y++) {
            EXPECT_TRUE(tile(x, y).spillWater) << x << ", " << y;
        }
    }
    for (int x = 30; x <= 50; x++) {
        for (int y = 30; y <= 50; y++) {
            // Tiles two and three away are left unchecked, since the spill may or may not reach
            // them. From four away on, the ground has to be dry.
            if (std::abs(x - 40) > 3 || std::abs(y - 40) > 3) {
                EXPECT_FALSE(tile(x, y).spillWater) << x << ", " << y;
            }
        }
    }
}

TEST_F(LiquidsTest, LakesKeepTwoTilesFromWallsAndFloors) {
    gc->levelTheme = 2;
    tile(60, 55).wallMaterial = wallMaterialType::Normal;
    // The bounds start inside out, so a tile of this lake lies beyond each of them: 60 is above 0
    // and below 9999.
    tiles->lakeN = tiles->lakeE = 0;
    tiles->lakeS = tiles->lakeW = 9999;
    tiles->CreateLake(centre(60, 60), 0, 9, "Water");
    int tilesMade = 0;
    for (int x = 50; x <= 70; x++) {
        for (int y = 50; y <= 70; y++) {
            if (tile(x, y).lake) {
                tilesMade++;
                EXPECT_TRUE(tile(x, y).water && tile(x, y).organic);
                // The greater of the two distances counts, so the wall keeps a square of five by
                // five tiles dry: (60, 57) is 2 away and may not be lake, (60, 58) is 3 away and
                // may.
                EXPECT_GT(std::max(std::abs(x - 60), std::abs(y - 55)), 2) << x << ", " << y;
            }
        }
    }
    EXPECT_GT(tilesMade, 9);
    EXPECT_EQ(tile(60, 60).floorMaterialOffset4, 688);
    EXPECT_GE(tiles->lakeNTile, 60);
    EXPECT_TRUE(tiles->WaterNearby(centre(60, 60) + Vec2(0, -kTileSize)));
    gc->levelTheme = 1;
    // The lake is still there, but the answer also depends on the level's theme: the same place
    // gives true under 2 and false under 1.
    EXPECT_FALSE(tiles->WaterNearby(centre(60, 60) + Vec2(0, -kTileSize)));
}

TEST_F(LiquidsTest, SwimmersLearnWhereTheShoreIs) {
    for (int x = 70; x <= 72; x++) {
        for (int y = 70; y <= 72; y++) {
            tile(x, y).water = true;
        }
    }
    tiles->DetermineSwimInfo();
    // Only the middle of the three by three pool has water on all sides; the side and the corner
    // checked below both count as shore.
    EXPECT_FALSE(tile(71, 71).waterEdge);
    EXPECT_TRUE(tile(70, 71).waterEdge);
    EXPECT_TRUE(tile(72, 72).waterEdge);
}

TEST_F(LiquidsTest, CleaningOilPutsOutItsFireAndRedrawsTheOilAround) {
    for (int x = 50; x <= 52; x++) {
        ASSERT_TRUE(tiles->SpillLiquid(centre(x, 50), "Oil", false));
    }
    EXPECT_EQ(liquid(50, 50), 592 + 8);
    tile(51, 50).groundFire = true;
    // Cleaning the middle of three takes from both others their one neighbour, so (50, 50) goes
    // from 600 back to 592.
    tiles->CleanUpLiquid(centre(51, 50), "Oil");
    EXPECT_FALSE(tile(51, 50).spillOil);
    EXPECT_FALSE(tile(51, 50).groundFire);
    EXPECT_EQ(tiles->oilTiles, (List<Vec2>{Vec2(50, 50), Vec2(52, 50)}));
    EXPECT_EQ(liquid(51, 50), kNoTile);
    EXPECT_EQ(liquid(50, 50), 592);
    EXPECT_EQ(liquid(52, 50), 592);
}

TEST_F(LiquidsTest, ASplashLandsOnTheFirstDryTileOfAShortWalk) {
    // The start is dry, so the first splash stays on it. The later ones find it wet and have to
    // walk on.
    tiles->ExpandLiquid(centre(80, 80), "Water", 0);
    EXPECT_EQ(tiles->waterTiles, List<Vec2>{Vec2(80, 80)});
    for (int splash = 0; splash < 6; splash++) {
        const int before = tiles->waterTiles.size();
        tiles->ExpandLiquid(centre(80, 80), "Water", 0);
        // A walk may end without a dry tile and add nothing, so a splash adds one tile or none. A
        // landing lies at most five steps from the start, counted along x and y together.
        ASSERT_LE(tiles->waterTiles.size(), before + 1);
        if (tiles->waterTiles.size() > before) {
            const Vec2 landed = tiles->waterTiles.last();
            EXPECT_LE(std::abs(landed.x - 80) + std::abs(landed.y - 80), 5) << splash;
        }
    }
    EXPECT_GT(tiles->waterTiles.size(), 1);
}

TEST_F(LiquidsTest, TheMinimapTakesOozeInBatchesOfTwenty) {
    for (int i = 0; i < 19; i++) {
        ASSERT_TRUE(tiles->SpillOoze(centre(90 + i, 90)));
    }
    EXPECT_EQ(tiles->oozeMinimapCount, 19);
    EXPECT_EQ(tiles->minimapOozeUpdates.size(), 19);
    // The twentieth tile empties the count and the waiting list together, while oozeTiles goes on
    // holding the full 20.
    ASSERT_TRUE(tiles->SpillOoze(centre(109, 90)));
    EXPECT_EQ(tiles->oozeMinimapCount, 0);
    EXPECT_TRUE(tiles->minimapOozeUpdates.empty());
    EXPECT_EQ(tiles->oozeTiles.size(), 20);
}

}  // namespace
}  // namespace gorvanth
