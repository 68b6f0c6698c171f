/*
 * Defines DoEnable and DropBomb through NOT_BUILT, DropBomb with an empty Routine.
 */
#include "world/objects/hazards/bomb_falling.h"

namespace gorvanth {

void BombFalling::DoEnable() NOT_BUILT()

Routine BombFalling::DropBomb() NOT_BUILT({})

}  // namespace gorvanth
