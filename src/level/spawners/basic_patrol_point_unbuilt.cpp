/*
 * Gives BasicPatrolPoint's GetInfo and Spawn the NOT_BUILT macro as their whole body.
 */
#include "level/spawners/basic_patrol_point.h"

namespace gorvanth {

void BasicPatrolPoint::GetInfo() NOT_BUILT()

void BasicPatrolPoint::Spawn(Shared<SpawnerBasic> spawner, std::string spawnName, Vec2 myPos, Vec2 myScale,
    Ref<Chunk> startingChunkReal) NOT_BUILT()

}  // namespace gorvanth
