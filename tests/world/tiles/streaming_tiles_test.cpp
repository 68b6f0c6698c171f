/*
 * Checks that tile lookups and wall painting work across the border between two streamed chunks.
 * The fixture builds each chunk as a tile array and a set of tilemaps that refer to each other,
 * registers both with the streaming controller and links east to west. Tests then ask for
 * positions or indices beyond a chunk's edge, or paint the east chunk and read its maps. The
 * chunks must be added and linked before a test runs, since the edge lookups follow those links.
 */
#include "level/streaming/streaming_tile_array.h"
#include "level/streaming/streaming_tilemaps.h"
#include "level/streaming/streaming_world.h"
#include "tile_bench.h"

namespace gorvanth {
namespace {

/// Two chunks of the open world side by side, chunk -1 west of chunk 0, with their own tiles and walls map.
class StreamingTilesTest : public TileBench {
protected:
    StreamingTilesTest() {
        const Ref<Node> node = Node::create("Streaming");
        node->setActive(false);
        gc->streamingWorldController = node->add<StreamingWorld>();
        gc->streamingWorld = true;
        // The order fixes the indices that the tests use: ownMaps[0] is the west chunk and
        // ownMaps[1] the east one.
        west = addChunk({-1, 0});
        east = addChunk({0, 0});
        link(*east, *west);
        gc->streamingWorldController->curStreamingTilemaps = east->streamingTileMaps.lock();
    }

    Shared<StreamingTileArray> addChunk(Vec2 pos) {
        const auto tiles = makeShared<StreamingTileArray>();
        tiles->pos = pos;
        tiles->tileArray = makeShared<TileGrid>(kTilesPerChunk, kTilesPerChunk);
        for (Shared<TileData>& tile : *tiles->tileArray) {
            tile = makeShared<TileData>();
        }
        const auto maps = makeShared<StreamingTilemaps>();
        maps->pos = pos;
        maps->streamingTileArray = tiles;
        maps->tilemapWalls = Node::create("Walls")->add<TileMap>();
        maps->tilemapWalls->resize(kTilesPerChunk, kTilesPerChunk);
        maps->tilemapWallTops = Node::create("WallTops")->add<TileMap>();
        maps->tilemapWallTops->resize(kTilesPerChunk, kTilesPerChunk, 9);
        // A chunk's shadows reach one tile past each edge.
        maps->tilemapShadows = Node::create("Shadows")->add<TileMap>();
        maps->tilemapShadows->resize(kTilesPerChunk + 2, kTilesPerChunk + 2);
        tiles->streamingTileMaps = maps;
        ownMaps.add(maps);
        gc->streamingWorldController->tileArrays.add(tiles);
        gc->streamingWorldController->tilemaps.add(maps);
        return tiles;
    }

    /// Makes `west` the western neighbour of `eastern`.
    static void link(StreamingTileArray& eastern, StreamingTileArray& western) {
        // The link runs one way, so west knows no eastern neighbour. The reference is weak, and
        // the fixture's own `west` keeps the array alive. The pointer and its flag are set
        // together, for the arrays and for the maps.
        eastern.tileArrayW = Weak<StreamingTileArray>(&western);
        eastern.hasTileArrayW = true;
        const Shared<StreamingTilemaps> maps = eastern.streamingTileMaps.lock();
        maps->tilemapsW = western.streamingTileMaps;
        maps->hasTilemapsW = true;
    }

    // A tile array refers to its tilemaps weakly, so this list keeps them alive for the length of
    // a test.
    List<Shared<StreamingTilemaps>> ownMaps;
    Shared<StreamingTileArray> west;
    Shared<StreamingTileArray> east;
};

TEST_F(StreamingTilesTest, PositionsFindTheirChunkAndWrapIntoIt) {
    const Shared<TileData> justWest = tiles->GetTileData({-0.1F, 0});
    EXPECT_EQ(justWest, (*west->tileArray)(15, 0));
    EXPECT_EQ(justWest->posX, 15);
    EXPECT_EQ(tiles->GetTileData({0, 0}), (*east->tileArray)(0, 0));
    // Chunk 1 is not loaded: the lookup falls back to the chunk in use.
    EXPECT_EQ(tiles->GetTileData({10.24F, 0.64F}), (*east->tileArray)(0, 1));
    // The index wraps by the chunk's 16 tiles: -3 + 16 = 13 in the chunk to the west.
    EXPECT_EQ(tiles->GetTileDataInt(-3, 2), (*west->tileArray)(13, 2));
    // With no chunk loaded there, the array lookup answers with tileArrayOriginal, whereas the
    // tile lookup above fell back to the chunk in use.
    EXPECT_EQ(tiles->GetTileArray(20, 0), tiles->tileArrayOriginal);
}

// GetEdgeMaps leaves its results in members of the tile info, and each call replaces them, so they
// are read before the next call.
TEST_F(StreamingTilesTest, AnIndexPastTheEdgeReachesTheNeighbour) {
    tiles->GetEdgeMaps(-1, 4, east->streamingTileMaps.lock(), east);
    EXPECT_FALSE(tiles->curNoArray);
    EXPECT_EQ(tiles->curMyTileArray, west->tileArray);
    EXPECT_EQ(tiles->curMyTilemapWalls, ownMaps[0]->tilemapWalls);

    // Tiles run from 0 to 15, so 16 lies past the eastern edge, where no neighbour is linked.
    tiles->GetEdgeMaps(16, 4, east->streamingTileMaps.lock(), east);
    EXPECT_TRUE(tiles->curNoArray);

    tiles->GetEdgeMaps(0, 4, east->streamingTileMaps.lock(), east);
    EXPECT_FALSE(tiles->curNoArray);
    EXPECT_EQ(tiles->curMyTileArray, east->tileArray);
    // Column 0 is still inside the chunk, but its shadow lookup already needs the neighbour to the
    // west.
    EXPECT_EQ(tiles->curMyTileArrayShadowSpecial, west->tileArray);
}

TEST_F(StreamingTilesTest, AWallOnAChunkEdgeJoinsTheWallAcrossIt) {
    gc->loadComplete = true;
    // Column 15 of west and column 0 of east touch in the world, so these two walls form one.
    for (const auto& [chunk, x] : {std::pair{west, 15}, std::pair{east, 0}}) {
        TileData& wall = *(*chunk->tileArray)(x, 5);
        wall.wallMaterial = wallMaterialType::Normal;
        wall.wallMaterialOffset = kWallBase;
        wall.wallMaterialOffsetTop = kWallTopBase;
        chunk->streamingTileMaps.lock()->tilemapWalls->setTile(x, 5, 0, kPlaceholder);
    }
    tiles->SetupWallTiles(true, east);
    // The 3 comes from the neighbour across the border; a wall standing alone gets 0. The drawn
    // tile adds the base, 36 + 3 = 39, and the top goes one row up on layer 1 as 70 + 3 = 73.
    EXPECT_EQ((*east->tileArray)(0, 5)->wallTileBeforeOffset, 3);
    EXPECT_EQ(ownMaps[1]->tilemapWalls->tile(0, 5), kWallBase + 3);
    EXPECT_EQ((*east->tileArray)(0, 6)->wallTileBeforeOffsetTop, 3);
    EXPECT_EQ(ownMaps[1]->tilemapWallTops->tile(0, 6, 1), kWallTopBase + 3);
    // Its shadow to the north lies on the chunk's shadow map one cell in.
    EXPECT_EQ(ownMaps[1]->tilemapShadows->tile(1, 7), 5);
}

// The bench's own grid has neither material at these places, so a pass that read it instead of the
// chunk's array would leave the lists empty.
TEST_F(StreamingTilesTest, BarsAndBarbedWireOfAChunkAreToldApartByTheChunksOwnTiles) {
    (*east->tileArray)(3, 4)->wallMaterial = wallMaterialType::Bars;
    (*east->tileArray)(5, 4)->wallMaterial = wallMaterialType::BarbedWire;
    tiles->SetupWallTiles(true, east);
    const StreamingWorld& world = *gc->streamingWorldController;
    // After one chunk the current list and the full list agree. East is chunk 0, so a position
    // reads the same counted from the chunk or from the world.
    EXPECT_EQ(world.curBarsList, List<Vec2>{Vec2(3, 4)});
    EXPECT_EQ(world.barsList, List<Vec2>{Vec2(3, 4)});
    EXPECT_EQ(world.curBarbedWireList, List<Vec2>{Vec2(5, 4)});
    EXPECT_EQ(world.barbedWireList, List<Vec2>{Vec2(5, 4)});
}

}  // namespace
}  // namespace gorvanth
