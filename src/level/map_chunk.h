#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// One cell of the level's layout. In that grid x runs east and y runs south.
class MapChunk : public Record {
public:
    /// Left at 0: a cell's place is its index in the grid.
    int posX = 0;
    int posY = 0;
    int chunkID = 0;  ///< 0 outside the level
    bool filled = false;
    std::string special;  ///< "LevelStart", "LevelEnd" or a canal piece
    std::string functionType;
    std::string challenge;  ///< never set or read
    int sector = 0;

    // Sides: open, inside one large chunk, or already given a dividing wall
    bool exitN = false;
    bool exitS = false;
    bool exitE = false;
    bool exitW = false;
    bool blockedN = false;
    bool blockedS = false;
    bool blockedE = false;
    bool blockedW = false;
    bool doorN = false;
    bool doorS = false;
    bool doorE = false;
    bool doorW = false;

    // What a hand-made level asks for
    bool customLevelChunk = false;
    bool chunkMainTile = false;
    bool randomTile = false;
    std::string chunkName;
    int chunkShape = 0;
    std::string chunkDirX;
    std::string chunkDirY;
    int chunkRotate = 0;
    std::string specificQuest;
};

/// An older form of a cell, as a component of a scene object. It keeps its fields and nothing reads them.
class MapChunk1 : public Component {
public:
    int roomNum = 0;
    int posX = 0;
    int posY = 0;
    bool filled = false;
    bool exitN = false;
    bool exitS = false;
    bool exitE = false;
    bool exitW = false;
    bool blockedN = false;
    bool blockedS = false;
    bool blockedE = false;
    bool blockedW = false;
    int chunkID = 0;
    std::string special;
    std::string challenge;
};

}  // namespace gorvanth
