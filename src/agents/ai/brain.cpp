// The goal stack: the brain's start, its reset, and the operations that run a goal's plan of subgoals.
#include "agents/ai/brain.h"

#include "agents/ai/goal.h"

namespace gorvanth {

namespace {

// Drives goals as trees in which the first entry of SubGoals is the step being run. The base
// Process activates an inactive goal, while ProcessSubgoals clears a finished first step, runs the
// one now in front and sets the parent's state from what remains. A state is held twice, as a code
// and as text, and this helper writes both so that they agree. The functions ending in 2 work on a
// plain list and run none of its goals.
void setState(Goal& goal, goalStatus code, std::string_view text) {
    goal.goalStateCode = code;
    goal.goalState = text;
}

bool hasCode(const Goal& goal, goalStatus code) {
    return goal.goalStateCode == code;
}

}  // namespace

// The goal base

void Goal::Activate() {
    setState(*this, goalStatus::Active, "Active");
}

void Goal::Process() {
    // A goal without a brain makes the same test itself, so it can still start. Either way a goal
    // that is already active, completed or failed is left alone.
    if (brain) {
        brain->ActivateIfInactive(this);
    } else if (hasCode(*this, goalStatus::Inactive)) {
        Activate();
    }
}

void Goal::Terminate() {}

void Goal::SetGoalState(std::string myGoalState) {
    constexpr std::pair<std::string_view, goalStatus> kStates[] = {
        {"Inactive", goalStatus::Inactive},
        {"Active", goalStatus::Active},
        {"Completed", goalStatus::Completed},
        {"Failed", goalStatus::Failed},
    };
    // Text that matches no name leaves the code as it was: "Paused" on an active goal keeps the
    // code Active while goalState reads "Paused".
    for (const auto& [name, code] : kStates) {
        if (myGoalState == name) {
            goalStateCode = code;
        }
    }
    goalState = std::move(myGoalState);
}

// Life of the brain

void Brain::onStart() {
    AddInitialGoal();
}

void Brain::RecycleStart() {
    AddInitialGoal();
}

void Brain::AddInitialGoal() {
    // The goal is appended, so it becomes entry 0 only if Goals is empty, as RevertAllVars leaves
    // it.
    const Shared<Goal> initial = makeShared<Goal>("InitialGoal", goalType::InitialGoal);
    initial->brain = this;
    Goals.add(initial);
}

void Brain::RevertAllVars() {
    Goals = {};
    active = false;
    stopAllRoutines();
    cancelAllCalls();
}

// Plans

void Brain::AddSubgoal(Shared<Goal> goal, Shared<Goal> subGoal) {
    goal->SubGoals.add(subGoal);
    // A goal used before may still be marked Completed, and ProcessSubgoals would then remove it
    // without running it.
    setState(*subGoal, goalStatus::Inactive, "Inactive");
    subGoal->parentGoal = goal;
    // Agent and brain are copied once, at this moment, so the parent must have its own before
    // steps are added to it.
    subGoal->agent = goal->agent;
    subGoal->brain = goal->brain;
}

// At most one finished step is cleared per call. With the plan [A Completed, B Inactive], A is
// terminated and removed, then B is processed in the same call and the parent stays Active.
void Brain::ProcessSubgoals(Shared<Goal> goal) {
    if (goal->SubGoals.size() > 0) {
        // Held here, since a step may take itself out of the plan while it runs.
        const Shared<Goal> first = goal->SubGoals[0];
        if (hasCode(*first, goalStatus::Completed) || hasCode(*first, goalStatus::Failed)) {
            first->Terminate();
            goal->SubGoals.remove(first);
        }
    }
    if (goal->SubGoals.size() > 0) {
        const Shared<Goal> running = goal->SubGoals[0];
        running->Process();
    }
    // A last step that completes during Process is still in the list here, so the parent turns
    // Completed on the next call at the earliest. A baseGoal stays Active even with an empty plan.
    if (goal->SubGoals.size() > 0 || goal->baseGoal) {
        setState(*goal, goalStatus::Active, "Active");
    } else {
        setState(*goal, goalStatus::Completed, "Completed");
    }
}

void Brain::ReactivateIfFailed(Shared<Goal> goal) {
    // ProcessSubgoals removes a failed first step, so this has to run before it to notice the
    // failure.
    if (goal->SubGoals.size() > 0 && hasCode(*goal->SubGoals[0], goalStatus::Failed)) {
        goal->Activate();
    }
}

void Brain::ActivateIfInactive(Shared<Goal> goal) {
    if (hasCode(*goal, goalStatus::Inactive)) {
        goal->Activate();
    }
}

void Brain::RemoveSubgoal(Shared<Goal> goal, Shared<Goal> subGoal) {
    goal->SubGoals.remove(subGoal);
}

void Brain::TerminateSubgoalType(Shared<Goal> goal, std::string type) {
    // The type text is compared with goalName, not with the goalType value. Matching steps are
    // terminated but stay in the plan.
    for (int index = 0; index < goal->SubGoals.size(); ++index) {
        const Shared<Goal> subGoal = goal->SubGoals[index];
        if (subGoal->goalName == type) {
            subGoal->Terminate();
        }
    }
}

void Brain::RemoveSubgoalType(Shared<Goal> goal, std::string type) {
    for (int index = 0; index < goal->SubGoals.size(); ++index) {
        if (goal->SubGoals[index]->goalName == type) {
            // Only the first match goes, without a call to Terminate; a second step of the same
            // name stays.
            goal->SubGoals.removeAt(index);
            return;
        }
    }
}

void Brain::RemoveAllSubgoals(Shared<Goal> goal) {
    if (goal->SubGoals.size() == 0) {
        return;
    }
    // Only the step in front is terminated; those waiting behind it are dropped without that call.
    const Shared<Goal> running = goal->SubGoals[0];
    running->Terminate();
    goal->SubGoals = {};
}

void Brain::TerminateSubgoal(Shared<Goal> subGoal) {
    subGoal->Terminate();
}

bool Brain::HasGoal(Shared<Goal> goal, std::string_view goalName) {
    // Follows the running steps down and ignores the waiting ones: for a goal with steps [A, B], B
    // is not found here but HasGoalDeep finds it. A null goal gives false.
    for (Shared<Goal> step = goal; step; step = step->SubGoals.size() > 0 ? step->SubGoals[0] : Shared<Goal>()) {
        if (step->goalName == goalName) {
            return true;
        }
    }
    return false;
}

bool Brain::HasGoalDeep(Shared<Goal> goal, std::string_view goalName) {
    // The goal is read at once, so unlike HasGoal this needs one that is not null.
    if (goal->goalName == goalName) {
        return true;
    }
    for (const Shared<Goal> subGoal : goal->SubGoals) {
        if (HasGoalDeep(subGoal, goalName)) {
            return true;
        }
    }
    return false;
}

// Plans kept as bare lists of goals

std::string Brain::ProcessSubgoals2(const List<Shared<Goal>>& goals) {
    // The answer rests on the size alone; the states of the goals are not read.
    return goals.size() > 0 ? "Active" : "Completed";
}

void Brain::AddSubgoal2(List<Shared<Goal>>& goals, std::string goalName) {
    goals.add(makeShared<Goal>(std::move(goalName), goalType::None));
}

void Brain::RemoveSubgoal2(List<Shared<Goal>>& goals, std::string_view goalName) {
    for (int index = 0; index < goals.size(); ++index) {
        if (goals[index]->goalName == goalName) {
            // Returning at once keeps later goals of the same name in the list.
            goals.removeAt(index);
            return;
        }
    }
}

void Brain::RemoveAllSubgoals2(List<Shared<Goal>>& goals) {
    static_cast<void>(goals[0]);
    goals = {};
}

std::string Brain::GetSubgoal2(const List<Shared<Goal>>& goals) {
    return goals[0]->goalName;
}

bool Brain::HasGoal2(const List<Shared<Goal>>& goals, std::string_view goalName) {
    return goals[0]->goalName == goalName;
}

// These look at the first goal and leave it as it is.

void Brain::ReactivateIfFailed2(const List<Shared<Goal>>& goals) {
    static_cast<void>(goals[0]->goalStateCode == goalStatus::Failed);
}

void Brain::ActivateIfInactive2(const List<Shared<Goal>>& goals) {
    static_cast<void>(goals[0]->goalStateCode == goalStatus::Inactive);
}

// These have nothing to do for a bare list.

void Brain::TerminateSubgoal2(const List<Shared<Goal>>& goals) {
    static_cast<void>(goals);
}

void Brain::CreateSubgoalArray2(const List<Shared<Goal>>& goals) {
    static_cast<void>(goals);
}

void Brain::DestroySubgoalArray2(const List<Shared<Goal>>& goals) {
    static_cast<void>(goals);
}

}  // namespace gorvanth
