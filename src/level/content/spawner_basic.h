#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// One element of a chunk: a rectangle of wall or floor, an agent, an object, an item, a light or a patrol point.
/// The names and the order of the fields are file format.
class SpawnerBasic : public Record {
public:
    std::string spawnerName;  ///< an element, or a random list to draw one from
    std::string spawnerType;  ///< "Wall", "Floor", "Agent", "Object", "Item", "Light" or "PatrolPoint"
    int spawnerID = 0;
    std::string type;
    bool levelEditorSpawner = false;
    int startingChunk = 0;

    // Groups within the chunk and across the level. A decision is 0 while open, 1 for yes and 2 for no.
    int oneOfEachChunk = 0;
    std::string oneOfEachScene;
    int allOrNothingChunk = 0;
    std::string allOrNothingScene;
    int multipleInChunk = 0;
    std::string multipleInScene;
    std::string scenarioChunk;
    std::string scenarioChoice;
    std::string scenarioScene;
    int scenarioYes = 0;
    int scenarioYes2 = 0;
    int allOrNothingYes = 0;
    int allOrNothingYes2 = 0;
    std::string mustSpawn;

    // Place
    bool skipRotations = false;
    int totalNum = 0;  ///< index of the editor's cell
    float simplePosX = 0;
    float simplePosY = 0;
    float myPosX = 0;    ///< within the chunk, 64 to a tile
    float myPosY = 0;    ///< within the chunk, 64 to a tile
    float myScaleX = 0;  ///< in tiles
    float myScaleY = 0;  ///< in tiles
    int leftPos = 0;
    int rightPos = 0;
    int topPos = 0;
    int bottomPos = 0;

    // Percent chance, by difficulty scenario
    int spawnChance = 100;
    int spawnChance2 = 0;
    int spawnChance3 = 0;

    // Handed on to what is spawned
    bool important = false;
    int ownerID = 0;
    int ownedByID = 0;
    int extraVar = 0;
    std::string extraVarString;
    std::string extraVarString2;
    std::string extraVarString3;
    std::string extraVarString4;
    bool spawned = false;

    // Settings of particular kinds
    bool chunkN = false;
    bool chunkS = false;
    bool chunkE = false;
    bool chunkW = false;
    bool chunkNE = false;
    bool chunkNW = false;
    bool chunkSE = false;
    bool chunkSW = false;
    int prison = 0;
    int floorLayer = 0;
    std::string direction;
    std::string defaultGoal;
    int protectsProperty = 0;
    int patrolNum = 0;
    int itemCount = 1;
    int lightSize = 0;
    int lightSizeMedX = 0;
    int lightSizeMedY = 0;
    bool onlyFull = false;
    bool onlyMed = false;
    int pointNum = 0;
};

}  // namespace gorvanth
