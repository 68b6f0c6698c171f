/*
 * Defines SpawnerAgent's members through the NOT_BUILT macro; only onCreate hands it a base-class
 * call.
 */
#include "level/spawners/spawner_agent.h"
#include "level/spawners/spawner.h"

namespace gorvanth {

void SpawnerAgent::onCreate() NOT_BUILT(Spawner::onCreate())

void SpawnerAgent::spawn(std::string agentName) NOT_BUILT()

Routine SpawnerAgent::WaitToDestroy() NOT_BUILT({})

}  // namespace gorvanth
