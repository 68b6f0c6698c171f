#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The timed work of an agent's task goals: making a ruckus, picking a lock, hacking, errands and jokes.
class GoalDetails : public Component {
public:
    void onCreate() override;
    void UpdateGoalDetails();
    void RuckusReal();
    void LockpickDoorReal();
    void HackSomethingReal();
    void BodyguardedDesireReal();
    void JokeReal();

    Ref<Agent> agent;
    float goalTimer = 0;   ///< seconds left of the step
    float goalTimer2 = 0;  ///< seconds until its next action
    bool gotDesire = false;
};

/// After a lockpick or a hack: a hired hand leaves its employer, while an aligned or submissive one follows on and
/// takes no more tasks.
void releaseAfterTask(Ref<Agent> agent);

}  // namespace gorvanth
