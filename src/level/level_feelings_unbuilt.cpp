/*
 * Supplies the WarZone routine through NOT_BUILT, with an empty block.
 */
#include "level/level_feelings.h"

namespace gorvanth {

Routine LevelFeelings::WarZone() NOT_BUILT({})

}  // namespace gorvanth
