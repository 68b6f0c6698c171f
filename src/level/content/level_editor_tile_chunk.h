#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// One cell of a hand-made level's grid. The names and the order of the fields are file format.
class LevelEditorTileChunk : public Record {
public:
    bool tileFilled = false;
    float posX = 0;
    float posY = 0;  ///< counted from the south
    std::string tileName;
    int rotation = 0;
    int directionX = 0;
    int directionY = 0;
    int chunkID = 0;
    int chunkShape = 0;
    bool chunkMainTile = false;
    std::string description;
    std::string specificQuest;
};

}  // namespace gorvanth
