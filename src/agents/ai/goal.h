#pragma once

#include <string>

#include "core/enums.h"
#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Something an agent is trying to do. A goal breaks down into a plan of subgoals, of which the first is the one
/// running. `Activate`, `Process` and `Terminate` are called in that order over its life.
class Goal : public Record {
public:
    Goal() = default;
    Goal(std::string name, goalType code, bool isBaseGoal = false)
        : goalName(std::move(name)), goalCode(code), baseGoal(isBaseGoal) {}

    virtual void Activate();
    virtual void Process();
    virtual void Terminate();
    /// Sets the state by name ("Inactive", "Active", "Completed" or "Failed") and its code with it. Any other text
    /// changes only the text.
    void SetGoalState(std::string myGoalState);

    Ref<Agent> agent;
    Ref<Brain> brain;
    std::string goalName;
    std::string goalState = "Inactive";
    goalType goalCode = goalType::None;
    goalStatus goalStateCode = goalStatus::Inactive;
    bool baseGoal = false;  ///< stays active when its plan runs out
    List<Shared<Goal>> SubGoals;
    Weak<Goal> parentGoal;
};

}  // namespace gorvanth
