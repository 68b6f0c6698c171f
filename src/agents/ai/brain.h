#pragma once

#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Holds an agent's current goal and runs the plans that goals make.
class Brain : public Component {
public:
    void onStart() override;
    void RecycleStart();
    void RevertAllVars();

    // Plans
    void AddSubgoal(Shared<Goal> goal, Shared<Goal> subGoal);
    void ProcessSubgoals(Shared<Goal> goal);
    void ReactivateIfFailed(Shared<Goal> goal);
    void ActivateIfInactive(Shared<Goal> goal);
    void RemoveSubgoal(Shared<Goal> goal, Shared<Goal> subGoal);
    void TerminateSubgoalType(Shared<Goal> goal, std::string type);
    void RemoveSubgoalType(Shared<Goal> goal, std::string type);
    void RemoveAllSubgoals(Shared<Goal> goal);
    void TerminateSubgoal(Shared<Goal> subGoal);
    bool HasGoal(Shared<Goal> goal, std::string_view goalName);
    bool HasGoalDeep(Shared<Goal> goal, std::string_view goalName);

    // Plans kept as bare lists of goals by name. The first goal of the list is the one that counts. Emptying the
    // list and the five that read its first goal need a list that is not empty; the last three do nothing.
    static std::string ProcessSubgoals2(const List<Shared<Goal>>& goals);
    static void AddSubgoal2(List<Shared<Goal>>& goals, std::string goalName);
    static void RemoveSubgoal2(List<Shared<Goal>>& goals, std::string_view goalName);
    static void RemoveAllSubgoals2(List<Shared<Goal>>& goals);
    static std::string GetSubgoal2(const List<Shared<Goal>>& goals);
    static bool HasGoal2(const List<Shared<Goal>>& goals, std::string_view goalName);
    static void ReactivateIfFailed2(const List<Shared<Goal>>& goals);
    static void ActivateIfInactive2(const List<Shared<Goal>>& goals);
    static void TerminateSubgoal2(const List<Shared<Goal>>& goals);
    static void CreateSubgoalArray2(const List<Shared<Goal>>& goals);
    static void DestroySubgoalArray2(const List<Shared<Goal>>& goals);

    List<Shared<Goal>> Goals;  ///< entry 0 is the current top-level goal
    bool active = false;       ///< write through Agent::SetBrainActive

private:
    void AddInitialGoal();
};

}  // namespace gorvanth
