/*
 * Puts the NOT_BUILT() macro where the body of each GoalDetails method would stand, from onCreate
 * to JokeReal; the free function releaseAfterTask has no entry here.
 */
#include "agents/ai/goal_details.h"

namespace gorvanth {

void GoalDetails::onCreate() NOT_BUILT()

    void GoalDetails::UpdateGoalDetails() NOT_BUILT()

        void GoalDetails::RuckusReal() NOT_BUILT()

            void GoalDetails::LockpickDoorReal() NOT_BUILT()

                void GoalDetails::HackSomethingReal() NOT_BUILT()

                    void GoalDetails::BodyguardedDesireReal() NOT_BUILT()

                        void GoalDetails::JokeReal() NOT_BUILT()

}  // namespace gorvanth
