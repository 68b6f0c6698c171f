/*
 * Checks edits made to the grid after it is painted: walls broken, floors built and removed, doors
 * toggled, and the collider records and dirty flag that go with such edits. Most tests mark tiles,
 * run SetupWallTiles once and then edit by world position. They compare the tile records with the
 * drawn maps, because an edit has to change both and repaint the neighbours as well. Painting must
 * come before breaking, since marking a wall lays only a placeholder.
 */
#include <limits>

#include "tile_bench.h"

namespace gorvanth {
namespace {

class TileEditsTest : public TileBench {
protected:
    static Vec2 centre(int x, int y) { return Vec2(static_cast<float>(x), static_cast<float>(y)) * kTileSize; }

    void breakWall(int x, int y, DestroyWallOptions options = {}) const {
        const Vec2 spot = centre(x, y);
        tiles->DestroyWallTileAtPosition(spot.x, spot.y, options);
    }
};

// The broken tile keeps its wallMaterial, so code that asks whether a wall stands must also read
// destroyedWall.
TEST_F(TileEditsTest, ABrokenWallLeavesItsNeighboursAsEnds) {
    for (int x = 10; x <= 12; x++) {
        markWall(x, 10);
    }
    tiles->SetupWallTiles(false, {});
    breakWall(11, 10);

    const TileData& broken = tile(11, 10);
    EXPECT_TRUE(broken.destroyedWall);
    EXPECT_EQ(broken.wallMaterial, wallMaterialType::Normal);
    EXPECT_EQ(broken.wallSide, wallSideType::None);
    EXPECT_EQ(tiles->tilemapWalls->tile(11, 10), kNoTile);
    // The top of a wall is drawn one row above it, so the wall at (11, 10) has to clear row 11 on
    // each layer.
    for (int layer = 0; layer < tiles->tilemapWallTops->layerCount(); layer++) {
        EXPECT_EQ(tiles->tilemapWallTops->tile(11, 11, layer), kNoTile) << layer;
    }
    // Both outer walls have lost their only neighbour and return to 0, the offset of a wall that
    // stands alone.
    EXPECT_EQ(tile(10, 10).wallTileBeforeOffset, 0);
    EXPECT_EQ(tile(12, 10).wallTileBeforeOffset, 0);
    EXPECT_FLOAT_EQ(tile(10, 10).wallSize.x, 0.4F);
    EXPECT_EQ(shadow(11, 10), 9);
    // Not yet in play: no particles, wreckage or report, and nothing for a joining client.
    EXPECT_TRUE(tiles->destroyedWalls.empty());

    // Breaking the same wall again must change nothing.
    breakWall(11, 10);
    EXPECT_EQ(tile(10, 10).wallTileBeforeOffset, 0);
    EXPECT_TRUE(tiles->destroyedWalls.empty());
}

// Dropping the collected records in one pass must leave the same records, in the same order, as
// removing the first match for each name in turn.
TEST_F(TileEditsTest, WaitingColliderRecordsLeaveAsTheyWouldOneByOne) {
    // Objects a and b have two records each; d has none.
    const Ref<Node> a = Node::create("a");
    const Ref<Node> b = Node::create("b");
    const Ref<Node> c = Node::create("c");
    const Ref<Node> d = Node::create("d");
    const List<Ref<Node>> held = {a, b, c, a, b};
    struct Row {
        List<Ref<Node>> dropped;
    };
    // Positions number the records: a is 0 and 3, b is 1 and 4, c is 2. Dropping b, a, b leaves 2
    // and 3. Dropping d, c, a, a, a leaves 1 and 4, as d and the third a match nothing. The last
    // row drops nothing.
    const Row rows[] = {{{a}}, {{a, a}}, {{b, a, b}}, {{d, c, a, a, a}}, {{}}};
    for (const Row& row : rows) {
        const auto fill = [&] {
            gc->collidersList.clear();
            for (int i = 0; i < held.size(); i++) {
                const auto record = makeShared<ColliderInfo>();
                record->go = held[i];
                record->pos = Vec2(static_cast<float>(i), 0);
                gc->collidersList.add(record);
            }
        };
        const auto positions = [] {
            List<float> left;
            for (const Shared<ColliderInfo>& record : gc->collidersList) {
                left.add(record->pos.x);
            }
            return left;
        };
        fill();
        // The plain way, kept as the yardstick: each name removes at most one record, the earliest
        // left, and a name without a record is passed over.
        for (const Ref<Node>& object : row.dropped) {
            const int index =
                gc->collidersList.findIndex([&](const Shared<ColliderInfo>& record) { return record->go == object; });
            if (index >= 0) {
                gc->collidersList.removeAt(index);
            }
        }
        const List<float> oneByOne = positions();
        fill();
        // Set by hand to the state of a pass that is still collecting; the drop has to end that
        // state and empty its list.
        tiles->collectingColliderRecords = true;
        tiles->colliderRecordsToDrop = row.dropped;
        tiles->dropWaitingColliderRecords();
        EXPECT_EQ(positions(), oneByOne) << row.dropped.size();
        EXPECT_FALSE(tiles->collectingColliderRecords);
        EXPECT_TRUE(tiles->colliderRecordsToDrop.empty());
    }
    gc->collidersList.clear();
}

TEST_F(TileEditsTest, EditsOffTheGridAreRefused) {
    // NaN compares false with any bound, so a check that asks only whether a value is too low or
    // too high lets it through, and converting it to an int is undefined.
    const float nowhere = std::numeric_limits<float>::quiet_NaN();
    tiles->DestroyWallTileAtPosition(nowhere, 3, {});
    // The grid's 160 tiles of 0.64 end near 102, so -40, 200 and 1e9 all lie outside it.
    tiles->DestroyWallTileAtPosition(-40, 3, {});
    tiles->BuildFloorTileAtPosition(200, nowhere, floorMaterialType::Normal);
    tiles->DestroyFloorTileAtPosition(1e9F, 1e9F);
    EXPECT_FALSE(tile(0, 4).destroyedWall);
    EXPECT_EQ(tile(159, 159).floorMaterial, floorMaterialType::None);
}

TEST_F(TileEditsTest, ABreachOpensAPrisonOnceAndACornerNever) {
    gc->serverPlayer = true;
    for (int x = 20; x <= 24; x++) {
        markWall(x, 20);
        tile(x, 20).prison = 3;
        tile(x, 20).chunkID = 7;
    }
    // Turns the row's east end at (24, 20) into a corner, with one wall to its west and one to its
    // north.
    markWall(24, 21);
    tiles->SetupWallTiles(false, {});

    breakWall(24, 20, {.checkPrisonWallDown = true});
    EXPECT_TRUE(tiles->prisonsBroken.empty());
    // The middle wall has neighbours on both sides, so breaking it opens the prison and records
    // its number and chunk. The later break at (20, 20) belongs to the same prison 3 and adds no
    // second entry.
    breakWall(22, 20, {.checkPrisonWallDown = true});
    ASSERT_EQ(tiles->prisonsBroken.size(), 1);
    EXPECT_EQ(tiles->prisonsBroken[0].prisonID, 3);
    EXPECT_EQ(tiles->prisonsBroken[0].chunkID, 7);
    breakWall(20, 20, {.checkPrisonWallDown = true});
    EXPECT_EQ(tiles->prisonsBroken.size(), 1);
}

// The first call would run out at 100 ms and the second, made at 50 ms, at 150 ms. At 130 ms one
// call is still counted and the walls stay dirty; by 180 ms both have run out.
TEST_F(TileEditsTest, DirtyWallsLastUntilTheLastCallRunsOut) {
    tiles->DirtyWalls(0.1F);
    runFor(50ms);
    tiles->DirtyWalls(0.1F);
    runFor(80ms);
    EXPECT_TRUE(tiles->wallsDirtied);
    EXPECT_EQ(tiles->numWallsDirtied, 1);
    runFor(50ms);
    EXPECT_FALSE(tiles->wallsDirtied);
    EXPECT_EQ(tiles->numWallsDirtied, 0);
}

TEST_F(TileEditsTest, BuiltAndRemovedFloorsRepaintTheirNeighbours) {
    for (int x = 40; x <= 41; x++) {
        const Vec2 spot = centre(x, 40);
        tiles->BuildFloorTileAtPosition(spot.x, spot.y, floorMaterialType::Normal);
    }
    EXPECT_EQ(tile(40, 40).floorMaterial, floorMaterialType::Normal);
    EXPECT_EQ(tile(40, 40).floorMaterialOffset, 110);
    // The second build repaints the first tile from 10 to 11, as it now has a neighbour to the
    // east. A floor alone and a floor with only a western neighbour both get 10, so tile 41 is
    // drawn as 110 + 10 = 120.
    EXPECT_EQ(tile(40, 40).floorTileBeforeOffset, 11);
    EXPECT_EQ(tile(41, 40).floorTileBeforeOffset, 10);
    EXPECT_EQ(tiles->tilemapFloors->tile(41, 40), 120);
    // The bare ground around stays bare, and outdoors.
    for (const auto& [x, y] : {std::pair{39, 40}, {42, 40}, {40, 41}, {41, 39}, {39, 39}, {42, 41}}) {
        EXPECT_EQ(tiles->tilemapFloors->tile(x, y), kNoTile) << x << ", " << y;
        EXPECT_FALSE(tiles->IsIndoors(centre(x, y))) << x << ", " << y;
    }
    EXPECT_TRUE(tiles->IsIndoors(centre(41, 40)));

    const Vec2 spot = centre(41, 40);
    tiles->DestroyFloorTileAtPosition(spot.x, spot.y);
    EXPECT_EQ(tile(41, 40).floorMaterial, floorMaterialType::None);
    EXPECT_EQ(tiles->tilemapFloors->tile(41, 40), kNoTile);
    EXPECT_FALSE(tiles->IsIndoors(spot));
    // Alone again, the remaining floor falls back from 11 to 10.
    EXPECT_EQ(tile(40, 40).floorTileBeforeOffset, 10);
    EXPECT_EQ(tiles->tilemapFloors->tile(39, 40), kNoTile);
}

TEST_F(TileEditsTest, ADoorThatGoesTakesItsShadowsAlong) {
    tile(30, 30).wallMaterial = wallMaterialType::Door;
    tiles->SetupWallTiles(false, {});
    EXPECT_EQ(shadow(31, 30), 9);

    tiles->ToggleDoor(30, 30, true, false);
    EXPECT_EQ(tile(30, 30).wallMaterial, wallMaterialType::None);
    // The door's shadows can lie on its own cell and on those to the east, north and north-east,
    // so all four must be empty.
    for (const auto& [x, y] : {std::pair{30, 30}, {31, 30}, {30, 31}, {31, 31}}) {
        EXPECT_EQ(shadow(x, y), kNoTile) << x << ", " << y;
    }
    // The tile's material is None by now, so opening does not depend on finding a closed door
    // there.
    tiles->ToggleDoor(30, 30, false, true);
    EXPECT_EQ(tile(30, 30).wallMaterial, wallMaterialType::DoorOpen);
}

}  // namespace
}  // namespace gorvanth
