/*
 * Defines these Unlocks methods through the NOT_BUILT macro rather than with written bodies; the
 * void methods hand it no argument, the one Routine hands it {}.
 */
#include "progression/unlocks.h"

namespace gorvanth {

void Unlocks::SetAchievement(std::string achievementName) NOT_BUILT()

void Unlocks::ClearAchievement(std::string achievementName) NOT_BUILT()

void Unlocks::ClearAchievementLight(std::string achievementName) NOT_BUILT()

void Unlocks::ClearAllAchievements() NOT_BUILT()

void Unlocks::SetInitialAchievements() NOT_BUILT()

Routine Unlocks::WaitToSetInitialAchievements() NOT_BUILT({})

void Unlocks::SetPlayerStat(std::string statName, int statNum) NOT_BUILT()

}  // namespace gorvanth
