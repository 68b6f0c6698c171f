/*
 * Defines Brain's public non-static functions with the NOT_BUILT macro in place of written bodies.
 * brain.cpp defines the same functions, so linking both into one program would give duplicate
 * definitions.
 */
#include "agents/ai/brain.h"

namespace gorvanth {

// Each signature has to match its declaration in brain.h; the two bool queries also hand false to
// the macro.
void Brain::onStart() NOT_BUILT()

void Brain::RecycleStart() NOT_BUILT()

void Brain::RevertAllVars() NOT_BUILT()

void Brain::AddSubgoal(Shared<Goal> goal, Shared<Goal> subGoal) NOT_BUILT()

void Brain::ProcessSubgoals(Shared<Goal> goal) NOT_BUILT()

void Brain::ReactivateIfFailed(Shared<Goal> goal) NOT_BUILT()

void Brain::ActivateIfInactive(Shared<Goal> goal) NOT_BUILT()

void Brain::RemoveSubgoal(Shared<Goal> goal, Shared<Goal> subGoal) NOT_BUILT()

void Brain::TerminateSubgoalType(Shared<Goal> goal, std::string type) NOT_BUILT()

void Brain::RemoveSubgoalType(Shared<Goal> goal, std::string type) NOT_BUILT()

void Brain::RemoveAllSubgoals(Shared<Goal> goal) NOT_BUILT()

void Brain::TerminateSubgoal(Shared<Goal> subGoal) NOT_BUILT()

bool Brain::HasGoal(Shared<Goal> goal, std::string_view goalName) NOT_BUILT(false)

bool Brain::HasGoalDeep(Shared<Goal> goal, std::string_view goalName) NOT_BUILT(false)

}  // namespace gorvanth
