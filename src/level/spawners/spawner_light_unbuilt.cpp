/*
 * Defines SpawnerLight's members through NOT_BUILT, with the base call for onCreate and empty
 * braces for the routine.
 */
#include "level/spawners/spawner_light.h"
#include "level/spawners/spawner.h"

namespace gorvanth {

void SpawnerLight::onCreate() NOT_BUILT(Spawner::onCreate())

void SpawnerLight::spawn(std::string lightRealName) NOT_BUILT()

Routine SpawnerLight::WaitToDestroy() NOT_BUILT({})

}  // namespace gorvanth
