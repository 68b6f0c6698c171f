#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// An element of a chunk template, which decides whether and what to spawn and then removes itself.
class Spawner : public Component {
public:
    void onCreate() override;
    void DetermineSpawnType();
    virtual void spawn(std::string spawnName) = 0;
    /// Removes the spawner once the level's elements have all been placed.
    Routine WaitToDestroy();

    // Identity
    std::string spawnerType;
    std::string spawnerName;
    int spawnerID = 0;
    int startingChunk = 0;
    bool skipRotations = false;
    bool spawned = false;

    // The choice
    std::string type;  ///< the random list to draw from
    std::string mustSpawn;
    int spawnChance = 0;

    // Groups within the chunk and across the level. A decision is 0 while open, 1 for yes and 2 for no.
    int multipleInChunk = 0;
    int oneOfEachChunk = 0;
    int allOrNothingChunk = 0;
    std::string multipleInScene;
    std::string oneOfEachScene;
    std::string allOrNothingScene;
    std::string scenarioChunk;
    std::string scenarioScene;
    std::string scenarioChoice;
    int allOrNothingYes = 0;
    int allOrNothingYes2 = 0;
    int scenarioYes = 0;
    int scenarioYes2 = 0;

    // Handed on to what is spawned
    bool important = false;
    int ownerID = 0;
    int ownedByID = 0;
    int extraVar = 0;
    std::string extraVarString;
    std::string extraVarString2;
    std::string extraVarString3;
    std::string extraVarString4;

protected:
    /// For what only the server places: the spawner takes no part, and goes when the others have.
    void standDown();
};

}  // namespace gorvanth
