#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// One cell of the streaming world's grid.
class WorldChunk : public Record {
public:
    std::string chunkName;  ///< "BorderWall" where nothing was generated
    int chunkShape = 0;
    int chunkRotate = 0;
    int chunkDirX = 0;    ///< 1 when mirrored
    int chunkDirY = 0;    ///< 1 when mirrored
    int chunkCorner = 0;  ///< which cell of a large chunk this is
    int difficultyLevel = 0;
    bool spawnedOnce = false;
};

}  // namespace gorvanth
