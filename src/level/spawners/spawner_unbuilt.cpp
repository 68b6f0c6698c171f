/*
 * Defines Spawner's onCreate and DetermineSpawnType through NOT_BUILT without an argument.
 */
#include "level/spawners/spawner.h"

namespace gorvanth {

void Spawner::onCreate() NOT_BUILT()

void Spawner::DetermineSpawnType() NOT_BUILT()

}  // namespace gorvanth
