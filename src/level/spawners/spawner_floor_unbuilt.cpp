/*
 * Defines SpawnerFloor's members through NOT_BUILT, which receives the base call in onCreate and
 * nothing in the others.
 */
#include "level/spawners/spawner_floor.h"
#include "level/spawners/spawner.h"

namespace gorvanth {

void SpawnerFloor::onCreate() NOT_BUILT(Spawner::onCreate())

void SpawnerFloor::spawn(std::string floorName) NOT_BUILT()

void SpawnerFloor::SetExtraFloorParams(int xPosition, int yPosition, floorMaterialType floorType) NOT_BUILT()

}  // namespace gorvanth
