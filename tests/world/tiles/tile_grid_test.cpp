/*
 * Checks the tile grid's arithmetic, record keeping and layers through the bench's shared tiles
 * object. A position or index goes into a lookup that clamps it to the 160 by 160 grid, and the
 * record that comes back is compared with the one read straight from tileArray. Lookups also write
 * posX and posY into the record they return, so those two fields tell of the latest visit and can
 * change from one call to the next.
 */
#include "agents/agent.h"
#include "tile_bench.h"
#include "world/tiles/tile_sites.h"

namespace gorvanth {
namespace {

class TileGridTest : public TileBench {};

TEST_F(TileGridTest, PositionsRoundToTilesAndStayOnTheGrid) {
    struct Row {
        Vec2 position;
        int x;
        int y;
    };
    // Positions go to the nearest tile of side 0.64: 0.31 / 0.64 is 0.48 and gives 0, while 0.33 /
    // 0.64 is 0.52 and gives 1. 102.08 would round up to 160 and is clamped to 159, and NaN lands
    // on 0.
    const Row rows[] = {
        {{-0.3F, 0}, 0, 0},
        {{0, -50}, 0, 0},
        {{102.07F, 0.31F}, 159, 0},
        {{102.08F, 0.33F}, 159, 1},
        {{3.2F, 6.4F}, 5, 10},
        {{1e9F, -1e9F}, 159, 0},
        {{std::numeric_limits<float>::quiet_NaN(), 0.64F}, 0, 1},
    };
    for (const Row& row : rows) {
        const Shared<TileData> found = tiles->GetTileData(row.position);
        EXPECT_EQ(found, (*tiles->tileArray)(row.x, row.y)) << row.position.x << ", " << row.position.y;
        EXPECT_EQ(found->posX, row.x);
        EXPECT_EQ(found->posY, row.y);
    }
    EXPECT_EQ(tiles->GetTileDataInt(-4, 170), (*tiles->tileArray)(0, 159));
    EXPECT_EQ(tiles->GetTileDataInt(-4, 170)->posY, 159);
    EXPECT_EQ(tiles->GetTileDataInt(7, 8)->posY, 8);
}

TEST_F(TileGridTest, ASquareWalkHandsOutWhatTheLookupWouldRowByRow) {
    // A square over the grid's corner: the walk clamps as the lookup does, and stamps each record with its place.
    struct Visit {
        int x;
        int y;
        TileData* tile;
        int posX;
        int posY;
    };
    std::vector<Visit> walked;
    // x runs from 157 to 161 and y from -2 to 2, so nine of the 25 visits land on the record at
    // (159, 0).
    tiles->forTilesInSquare(157, -2, 5, [&](int x, int y, const Shared<TileData>& tile) {
        walked.push_back({x, y, tile.get(), tile->posX, tile->posY});
        // A record visited again through the clamp is stamped afresh, so the next visit must not trust this.
        tile->posX = tile->posY = -1;
    });
    ASSERT_EQ(walked.size(), 25U);
    for (std::size_t i = 0; i < walked.size(); i++) {
        const int x = 157 + static_cast<int>(i % 5);
        const int y = -2 + static_cast<int>(i / 5);
        // The lookup stamps the record again, which replaces the -1 that the callback left in it.
        const Shared<TileData> looked = tiles->GetTileDataInt(x, y);
        EXPECT_EQ(walked[i].x, x);
        EXPECT_EQ(walked[i].y, y);
        EXPECT_EQ(walked[i].tile, looked.get()) << x << ", " << y;
        EXPECT_EQ(walked[i].posX, looked->posX) << x << ", " << y;
        EXPECT_EQ(walked[i].posY, looked->posY) << x << ", " << y;
    }
}

TEST_F(TileGridTest, ChunkIndicesWrap) {
    struct Row {
        int n;
        int wrapped;
        int wrapped2;
        int chunk;
    };
    // CorrectTile stays within 0 to 15 for negative input too, so -17 gives 15. CorrectTile2
    // differs at non-zero multiples of 16, where it gives 16 instead of 0. chunkOfTile rounds down
    // and not towards zero, so -17 lies in chunk -2.
    const Row rows[] = {
        {-1, 15, 15, -1}, {-16, 0, 16, -1}, {-17, 15, 15, -2}, {0, 0, 0, 0},
        {15, 15, 15, 0},  {16, 0, 16, 1},   {17, 1, 1, 1},     {33, 1, 1, 2},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(tiles->CorrectTile(row.n), row.wrapped) << row.n;
        EXPECT_EQ(tiles->CorrectTile2(row.n), row.wrapped2) << row.n;
        EXPECT_EQ(chunkOfTile(row.n), row.chunk) << row.n;
    }
    EXPECT_EQ(tiles->CorrectTile32(-1), 31);
    EXPECT_EQ(tiles->CorrectTile32(32), 0);
}

TEST_F(TileGridTest, ARevertedRecordIsNewButRemembersAJustDestroyedWall) {
    const Shared<TileData> record = tiles->GetTileDataInt(4, 4);
    record->wallJustDestroyed = true;
    record->wallTileBeforeOffsetTop = 12;
    record->wallMaterial = wallMaterialType::Steel;
    record->poisonWaterType.add("Poisoned");
    record->direction = "N";
    record->wallSize = {1, 1};
    // The record is reset in place, so its slot in tileArray still holds it afterwards.
    tiles->RevertTileData(record);
    EXPECT_TRUE(record->wallJustDestroyed);
    EXPECT_EQ(record->wallTileBeforeOffsetTop, -1);
    EXPECT_EQ(record->wallMaterial, wallMaterialType::None);
    EXPECT_TRUE(record->poisonWaterType.empty());
    EXPECT_TRUE(record->direction.empty());
    EXPECT_EQ(record->wallSize, Vec2());
    EXPECT_EQ((*tiles->tileArray)(4, 4), record);
}

TEST_F(TileGridTest, WaterNearbyCountsOnlyOnLevelsThatMayHoldIt) {
    const Ref<Node> body = Node::create("Agent");
    body->setActive(false);
    const Ref<Agent> agent = body->add<Agent>();
    tile(20, 20).water = true;
    const Vec2 beside = Vec2(21, 21) * kTileSize;

    gc->levelTheme = 0;
    EXPECT_EQ(tiles->GetTileDataAndNearWater(agent, beside), (*tiles->tileArray)(21, 21));
    EXPECT_FALSE(agent->nearWater);

    gc->levelTheme = 2;
    tiles->GetTileDataAndNearWater(agent, beside);
    EXPECT_TRUE(agent->nearWater);
    // Two columns away from the water is too far, and the call clears the flag that the previous
    // one set.
    tiles->GetTileDataAndNearWater(agent, Vec2(22, 21) * kTileSize);
    EXPECT_FALSE(agent->nearWater);

    tile(0, 0).water = true;
    const Shared<TileData> corner = tiles->GetTileDataAndNearWater(agent, {-1, -1});
    EXPECT_TRUE(agent->nearWater);
    EXPECT_EQ(corner, (*tiles->tileArray)(0, 0));
    // The clamped corner record comes back stamped with the unclamped index, unlike what
    // GetTileDataInt does.
    EXPECT_EQ(corner->posX, -1);
}

TEST_F(TileGridTest, TheLayersAreFoundByName) {
    for (const Ref<TileMap>& map :
         {tiles->tilemapWalls, tiles->tilemapWallTops, tiles->tilemapFloors, tiles->tilemapFloors2,
          tiles->tilemapFloors3, tiles->tilemapFloors4, tiles->tilemapLiquid, tiles->tilemapShadows,
          tiles->tilemapOutsideW, tiles->tilemapOutsideE, tiles->tilemapOverlays}) {
        ASSERT_TRUE(map);
        EXPECT_EQ(map->width(), 160);
    }
    EXPECT_EQ(tiles->tilemapWallTops->layerCount(), 9);
    EXPECT_EQ(tiles->tilemapWallsOriginal, tiles->tilemapWalls);
    EXPECT_EQ(tiles->tileArrayOriginal, tiles->tileArray);
    EXPECT_EQ(tiles->tileArray->width(), 160);
    EXPECT_TRUE(tiles->tileLogic);
    EXPECT_EQ(tiles->tileLogic->ti, tiles);
}

}  // namespace
}  // namespace gorvanth
