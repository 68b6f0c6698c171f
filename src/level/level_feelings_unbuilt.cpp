#include "level/level_feelings.h"

namespace gorvanth {











Routine LevelFeelings::LockDoors() NOT_BUILT({})

void LevelFeelings::HarmAtInterval() NOT_BUILT()

Routine LevelFeelings::HarmAtIntervalEffect() NOT_BUILT({})

void LevelFeelings::DropBomb() NOT_BUILT()

void LevelFeelings::FindBombsExplode() NOT_BUILT()

void LevelFeelings::PlayGiantBombAnimation() NOT_BUILT()

Routine LevelFeelings::Ooze() NOT_BUILT({})

Routine LevelFeelings::WarZone() NOT_BUILT({})

Routine LevelFeelings::StatusEffectChange() NOT_BUILT({})

Routine LevelFeelings::StatusEffectChangeEffect() NOT_BUILT({})

}  // namespace gorvanth
