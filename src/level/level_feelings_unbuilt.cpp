#include "level/level_feelings.h"

namespace gorvanth {

Routine LevelFeelings::Ooze() NOT_BUILT({})

Routine LevelFeelings::WarZone() NOT_BUILT({})

}  // namespace gorvanth
