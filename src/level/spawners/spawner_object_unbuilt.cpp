/*
 * Defines SpawnerObject's two members through NOT_BUILT; onCreate passes it the base call.
 */
#include "level/spawners/spawner_object.h"
#include "level/spawners/spawner.h"

namespace gorvanth {

void SpawnerObject::onCreate() NOT_BUILT(Spawner::onCreate())

void SpawnerObject::spawn(std::string objectRealName) NOT_BUILT()

}  // namespace gorvanth
