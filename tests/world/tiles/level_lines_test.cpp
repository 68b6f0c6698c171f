/*
 * Checks the tracks and lockdown zones laid across a whole level, the test for gaps between walls,
 * and the flag that makes wanderers plan anew. The tests on tracks, zones and gaps prepare the
 * tile grid or the level features, call one TileInfo method and read its result. PlaceTracks
 * follows levelFeatures when gc->customLevel is set, so the flag and the loader with its LevelData
 * are put in place before that call.
 */
#include "level/content/level_data.h"
#include "level/load_level.h"
#include "tile_bench.h"

namespace gorvanth {
namespace {

class LevelLinesTest : public TileBench {
protected:
    // Tile (20, 20) is asked for at 20 * kTileSize both ways, with no half tile added.
    static Vec2 centre(int x, int y) { return Vec2(static_cast<float>(x), static_cast<float>(y)) * kTileSize; }

    // A track runs along a row, so column 5 alone tells which rows have one.
    List<int> trackRows() const {
        List<int> rows;
        for (int y = 0; y < 160; y++) {
            if (tile(5, y).tracks) {
                rows.add(y);
            }
        }
        return rows;
    }
};

TEST_F(LevelLinesTest, AGeneratedLevelGetsTwoTracksOnChunkEdgesApart) {
    // Every row but 47 and 48 crosses a wall.
    for (int y = 0; y < 160; y++) {
        // The rows left free of wall are 31, 47 and 48, and the tracks are expected on these.
        if (y != 47 && y != 48 && y != 31) {
            tile(70, y).wallMaterial = wallMaterialType::Normal;
        }
    }
    rng::seed(11);
    tiles->PlaceTracks();
    const List<int> rows = trackRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows.contains(31));
    // 47 and 48 are the two sides of one chunk edge, at 3 * 16, and a track takes one side, not
    // both.
    EXPECT_TRUE(rows.contains(47) != rows.contains(48));
    for (const int row : rows) {
        EXPECT_EQ(tile(70, row).wallMaterial, wallMaterialType::None);
        // The danger reaches one row to either side of a track.
        EXPECT_TRUE(tile(3, row + 1).dangerousToWalk && tile(3, row - 1).dangerousToWalk);
        EXPECT_EQ(tiles->tilemapOutsideE->tile(3, row), 669);
    }
}

TEST_F(LevelLinesTest, AHandMadeLevelLaysTheTracksItsFeaturesAskFor) {
    gc->customLevel = true;
    const Ref<Node> loader = Node::create("Loader");
    tiles->loadLevel = loader->add<LoadLevel>();
    tiles->loadLevel->customLevel = makeShared<LevelData>();
    // A number asks for the row at that many times 16: Tracks3 is 48, Tracks9 is 144. Plain Tracks
    // adds two rows that the test leaves open, so the first case counts 3 but requires 48 alone.
    const struct {
        List<std::string> features;
        List<int> required;
        int tracks;
    } cases[] = {
        {{"Tracks", "Tracks3"}, {48}, 3}, {{"Tracks3"}, {48}, 1}, {{"Tracks9", "Tracks2"}, {32, 144}, 2},
        {{"Tracks1"}, {16}, 1},           {{"Lake"}, {}, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.features.size() > 0 ? row.features.first() : "");
        // Tracks of the case before are still in the grid, so the column that trackRows reads is
        // wiped first.
        for (int y = 0; y < 160; y++) {
            tile(5, y).tracks = false;
        }
        tiles->loadLevel->customLevel->levelFeatures = row.features;
        tiles->PlaceTracks();
        const List<int> rows = trackRows();
        EXPECT_EQ(rows.size(), row.tracks);
        for (const int required : row.required) {
            EXPECT_TRUE(rows.contains(required)) << required;
        }
    }
}

TEST_F(LevelLinesTest, WithoutLinesTheLevelIsOneZone) {
    for (int x = 0; x < 160; x++) {
        for (int y = 0; y < 160; y++) {
            tile(x, y).floorMaterial = floorMaterialType::Normal;
        }
    }
    tiles->PlaceLockdownWalls();
    EXPECT_EQ(tiles->lockdownZones, List<int>{1});
    // Column 0 and row 0 keep zone 0, while the far edge at 159 is numbered with the rest.
    EXPECT_EQ(tile(0, 50).lockdownZone, 0);
    EXPECT_EQ(tile(50, 0).lockdownZone, 0);
    EXPECT_EQ(tile(1, 1).lockdownZone, 1);
    EXPECT_EQ(tile(159, 159).lockdownZone, 1);
}

TEST_F(LevelLinesTest, AGapBetweenWallsIsNoPlaceToStand) {
    tile(20, 21).wallMaterial = wallMaterialType::Normal;
    tile(20, 19).wallMaterial = wallMaterialType::Normal;
    tile(30, 31).wallMaterial = wallMaterialType::Normal;
    tile(40, 41).wallMaterial = wallMaterialType::Normal;
    tile(39, 39).wallMaterial = wallMaterialType::Normal;
    // Walls north and south make a gap, and so do a wall north and one diagonally south-west, as
    // at (40, 40). One wall alone does not. The edge column x 0 counts as a gap with no wall near.
    EXPECT_TRUE(tiles->DestroyIfBetweenWalls(centre(20, 20)));
    EXPECT_FALSE(tiles->DestroyIfBetweenWalls(centre(30, 30)));
    EXPECT_TRUE(tiles->DestroyIfBetweenWalls(centre(40, 40)));
    EXPECT_TRUE(tiles->DestroyIfBetweenWalls(centre(0, 30)));
    EXPECT_FALSE(tiles->DestroyIfBetweenWalls(centre(10, 10)));
}

TEST_F(LevelLinesTest, WanderersReplanForAMoment) {
    tiles->DoWandererRepath();
    EXPECT_TRUE(gc->wanderersNeedRepath);
    runFor(0.5s);
    EXPECT_FALSE(gc->wanderersNeedRepath);
}

}  // namespace
}  // namespace gorvanth
