#include "level/level_feelings.h"

namespace gorvanth {

void LevelFeelings::onCreate() NOT_BUILT()

void LevelFeelings::RealAwakeB() NOT_BUILT()

std::string LevelFeelings::GetLevelFeeling() NOT_BUILT({})

bool LevelFeelings::CanceledAllLevelFeelings() NOT_BUILT(false)

bool LevelFeelings::DoesNextLevelHaveFeeling(bool alreadyNextLevel) NOT_BUILT(false)

void LevelFeelings::StartLevelFeelings() NOT_BUILT()

void LevelFeelings::RemoveOutdoorAgents(std::string removalType) NOT_BUILT()

void LevelFeelings::EndLevelFeeling() NOT_BUILT()

void LevelFeelings::Riot() NOT_BUILT()

void LevelFeelings::Riot2() NOT_BUILT()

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
