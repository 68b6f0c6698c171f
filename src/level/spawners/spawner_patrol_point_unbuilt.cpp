/*
 * Defines SpawnerPatrolPoint's members through NOT_BUILT, with the base call for onCreate and
 * empty braces for the routine.
 */
#include "level/spawners/spawner_patrol_point.h"
#include "level/spawners/spawner.h"

namespace gorvanth {

void SpawnerPatrolPoint::onCreate() NOT_BUILT(Spawner::onCreate())

void SpawnerPatrolPoint::spawn(std::string spawnName) NOT_BUILT()

Routine SpawnerPatrolPoint::WaitToDestroy() NOT_BUILT({})

}  // namespace gorvanth
