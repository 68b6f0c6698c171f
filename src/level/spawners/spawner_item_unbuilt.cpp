/*
 * Defines SpawnerItem's members through NOT_BUILT, which receives empty braces for the routine.
 */
#include "level/spawners/spawner_item.h"

namespace gorvanth {

void SpawnerItem::onStart() NOT_BUILT()

void SpawnerItem::spawn(std::string itemName) NOT_BUILT()

Routine SpawnerItem::WaitToDestroy() NOT_BUILT({})

}  // namespace gorvanth
