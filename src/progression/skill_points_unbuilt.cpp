#include "progression/skill_points.h"

namespace gorvanth {

void SkillPoints::onCreate() NOT_BUILT()

void SkillPoints::RevertAllVars() NOT_BUILT()

void SkillPoints::AddPoints(std::string pointsType, int extraNum) NOT_BUILT()

Routine SkillPoints::AddPointsLate(std::string pointsType, int extraNum) NOT_BUILT({})

Routine SkillPoints::CancelJustGainedLevel() NOT_BUILT({})

void SkillPoints::SpawnSkillPointsStatusText(std::string pointsType, int myPoints) NOT_BUILT()

void SkillPoints::RemoveTreasureVal(int treasureVal) NOT_BUILT()

}  // namespace gorvanth
