/*
 * Defines SpawnerWall's members through NOT_BUILT, with the base call for onCreate and empty
 * braces where a value is returned.
 */
#include "level/spawners/spawner_wall.h"
#include "level/spawners/spawner.h"

namespace gorvanth {

void SpawnerWall::onCreate() NOT_BUILT(Spawner::onCreate())

void SpawnerWall::spawn(std::string wallName) NOT_BUILT()

Ref<Hole> SpawnerWall::CreateHole() NOT_BUILT({})

Routine SpawnerWall::WaitToDestroy() NOT_BUILT({})

}  // namespace gorvanth
