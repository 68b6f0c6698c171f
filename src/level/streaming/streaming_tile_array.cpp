/*
 * Returns a tile array to its unlinked state, with no chunk, neighbours or drawn layers. The
 * tileArray grid is left as it was, so its tiles outlive the reset.
 */
#include "level/streaming/streaming_tile_array.h"

#include "level/streaming/streaming_tilemaps.h"

namespace gorvanth {

void StreamingTileArray::RevertAllVars() {
    chunk = {};
    chunkID = 0;
    chunkShape = 0;
    chunkDirX = 0;
    chunkDirY = 0;
    chunkRotate = 0;
    pos = {};
    worldChunkPos = {};
    laidFloors = {};
    // Pointers let the loop clear the members themselves, not copies.
    for (Weak<StreamingTileArray>* link :
         {&tileArrayN, &tileArrayS, &tileArrayE, &tileArrayW, &tileArrayNE, &tileArrayNW, &tileArraySE, &tileArraySW}) {
        *link = {};
    }
    for (bool* flag : {&hasTileArrayN, &hasTileArrayS, &hasTileArrayE, &hasTileArrayW, &hasTileArrayNE, &hasTileArrayNW,
                       &hasTileArraySE, &hasTileArraySW}) {
        *flag = false;
    }
    streamingTileMaps = {};
}

}  // namespace gorvanth
