#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Decides whether and what an element record of a chunk spawns, and hands it to the placer of its kind.
class BasicSpawn : public Component {
public:
    void GetInfo();
    void DetermineSpawnType(Shared<SpawnerBasic> spawnerBasic, Ref<Chunk> startingChunkReal);
    void Spawn(Shared<SpawnerBasic> spawnerBasic, std::string spawnerName, Ref<Chunk> startingChunkReal);

    Ref<BasicWall> basicWall;
    Ref<BasicFloor> basicFloor;
    Ref<BasicAgent> basicAgent;
    Ref<BasicObject> basicObject;
    Ref<BasicItem> basicItem;
    Ref<BasicLight> basicLight;
    Ref<BasicPatrolPoint> basicPatrolPoint;
};

/// Lives while a pass of the build places the level's element records, which nothing adds to or takes from meanwhile:
/// the choices made in it find the records of a chunk from one index, and the pass checks as it ends that the records
/// stayed the same.
class RecordsPass {
public:
    RecordsPass();
    RecordsPass(const RecordsPass&) = delete;
    RecordsPass& operator=(const RecordsPass&) = delete;
    ~RecordsPass();

    void checkUnchanged() const;
};

}  // namespace gorvanth
