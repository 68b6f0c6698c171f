/*
 * Groups the drawn layers of a chunk with its placement and its links to the eight chunks around
 * it. The placement fields match those of StreamingTileArray, which holds the tiles.
 */
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The drawn layers of one chunk of the streaming world that is in play.
class StreamingTilemaps : public Record {
public:
    List<Ref<Node>> tilemapStreamingObjects;
    Ref<TileMap> tilemapWalls;
    Ref<TileMap> tilemapWallTops;
    Ref<TileMap> tilemapFloors;
    Ref<TileMap> tilemapFloors2;
    Ref<TileMap> tilemapFloors3;
    Ref<TileMap> tilemapFloors4;
    Ref<TileMap> tilemapLiquid;
    Ref<TileMap> tilemapShadows;
    // This link is shared while the tile array's link back is weak; two shared links would keep
    // both records alive for ever.
    Shared<StreamingTileArray> streamingTileArray;

    // The chunk
    Ref<Chunk> chunk;
    int chunkID = 0;
    int chunkShape = 0;
    int chunkDirX = 0;
    int chunkDirY = 0;
    int chunkRotate = 0;
    Vec2 pos;
    Vec2 worldChunkPos;

    // Neighbours
    Weak<StreamingTilemaps> tilemapsN;
    // Neighbours point at each other, so these links are weak for the same reason.
    Weak<StreamingTilemaps> tilemapsS;
    Weak<StreamingTilemaps> tilemapsE;
    Weak<StreamingTilemaps> tilemapsW;
    Weak<StreamingTilemaps> tilemapsNE;
    Weak<StreamingTilemaps> tilemapsNW;
    Weak<StreamingTilemaps> tilemapsSE;
    Weak<StreamingTilemaps> tilemapsSW;
    // Each flag is stored apart from its link, so set or clear the two together.
    bool hasTilemapsN = false;
    bool hasTilemapsS = false;
    bool hasTilemapsE = false;
    bool hasTilemapsW = false;
    bool hasTilemapsNE = false;
    bool hasTilemapsNW = false;
    bool hasTilemapsSE = false;
    bool hasTilemapsSW = false;
};

}  // namespace gorvanth
