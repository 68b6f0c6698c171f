#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class LevelEditorSprites;

/// What one cell of one editor layer holds: the element drawn there and every property it is saved with. On the
/// "Level" layer a cell stands for a chunk placed on the level.
class LevelEditorTile : public Record {
public:
    // Parts of a list cell that the canvas never sets
    Ref<Image> icon;
    Ref<Image> selectionBox;
    Ref<Image> selectionIcon;
    Ref<Label> text1;
    Ref<Label> text2;

    // Where the cell is
    bool tileFilled = false;
    std::string tileType;          ///< the layer's kind: "Floors" for all three floor layers
    std::string tileTypeSpecific;  ///< the layer's own name
    float posX = 0;
    float posY = 0;
    int totalNum = 0;  ///< row * columns + column: the record's index in its layer's list
    Ref<TileMap> tileMap;
    const LevelEditorSprites* spriteCollectionData = nullptr;

    // The element
    std::string tileName;
    int spawnChance = 0;  ///< percent, for difficulties 1, 2 and 3
    int spawnChance2 = 0;
    int spawnChance3 = 0;
    int important = 0;
    int ownedByID = 0;
    int ownerID = 0;
    int extraVar = 0;
    std::string extraVarString;
    std::string extraVarString2;
    std::string extraVarString3;
    std::string extraVarString4;
    int multipleInChunk = 0;
    int prison = 0;
    int floorLayer = 0;
    int protectsProperty = 0;
    int patrolNum = 0;
    int pointNum = 0;
    int objectCount = 0;
    std::string oneOfEachScene;
    std::string direction;  ///< a compass letter
    std::string defaultGoal;
    int lightSize = 0;
    int lightSizeMedX = 0;
    int lightSizeMedY = 0;
    int onlyFull = 0;
    int onlyMed = 0;

    // A chunk placed on the level
    int rotation = 0;
    int directionX = 0;
    int directionY = 0;
    std::string scenarioChunk;
    std::string scenarioChoice;
    bool spawnDifficulty1 = false;
    int chunkID = 0;  ///< 0 for none
    int chunkShape = 0;
    bool chunkMainTile = false;
    std::string description;
    std::string specificQuest;

    /// For the chunk saver's merging of like neighbours.
    int groupNum = 0;
};

}  // namespace gorvanth
