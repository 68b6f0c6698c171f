#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/tiles/tile_enums.h"

namespace gorvanth {

/// The tiles of one chunk of the streaming world that is in play.
class StreamingTileArray : public Record {
public:
    void RevertAllVars();

    Shared<Grid<Shared<TileData>>> tileArray;
    Weak<StreamingTilemaps> streamingTileMaps;

    // The chunk
    Ref<Chunk> chunk;
    int chunkID = 0;
    int chunkShape = 0;
    int chunkDirX = 0;
    int chunkDirY = 0;
    int chunkRotate = 0;
    Vec2 pos;
    Vec2 worldChunkPos;
    /// The floors that the chunk's design laid, by tile x * 16 + y, to tell what play has changed since.
    List<floorMaterialType> laidFloors;

    // Neighbours
    Weak<StreamingTileArray> tileArrayN;
    Weak<StreamingTileArray> tileArrayS;
    Weak<StreamingTileArray> tileArrayE;
    Weak<StreamingTileArray> tileArrayW;
    Weak<StreamingTileArray> tileArrayNE;
    Weak<StreamingTileArray> tileArrayNW;
    Weak<StreamingTileArray> tileArraySE;
    Weak<StreamingTileArray> tileArraySW;
    bool hasTileArrayN = false;
    bool hasTileArrayS = false;
    bool hasTileArrayE = false;
    bool hasTileArrayW = false;
    bool hasTileArrayNE = false;
    bool hasTileArrayNW = false;
    bool hasTileArraySE = false;
    bool hasTileArraySW = false;
};

}  // namespace gorvanth
