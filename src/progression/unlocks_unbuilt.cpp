#include "progression/unlocks.h"

namespace gorvanth {

std::string Unlocks::GetSpecialUnlockInfo(std::string_view unlockName, Shared<Unlock> myUnlock) NOT_BUILT({})

    std::string Unlocks::GetChallengeName(std::string_view unlockName) const NOT_BUILT({})

        void Unlocks::UnlockEverything() NOT_BUILT()

            void Unlocks::SetAchievement(std::string achievementName) NOT_BUILT()

                void Unlocks::ClearAchievement(std::string achievementName) NOT_BUILT()

                    void Unlocks::ClearAchievementLight(std::string achievementName) NOT_BUILT()

                        void Unlocks::ClearAllAchievements() NOT_BUILT()

                            void Unlocks::SetInitialAchievements() NOT_BUILT()

                                Routine Unlocks::WaitToSetInitialAchievements() NOT_BUILT({})

                                    void Unlocks::SetPlayerStat(std::string statName, int statNum) NOT_BUILT()

}  // namespace gorvanth
