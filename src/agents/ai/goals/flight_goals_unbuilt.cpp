/*
 * Gives the eight flight, hiding and search goals their Activate, Process and Terminate
 * definitions through the NOT_BUILT macro, each handed the base Goal call of the same name. None
 * of these definitions reads the goal's own fields, such as the danger or the positions to search,
 * or queues a step of a plan.
 */
#include "agents/ai/goals/flight_goals.h"

namespace gorvanth {

// The macro stands where the function body would, so its argument has to name the base method that
// matches the override on the same line.
void GoalFlee::Activate() NOT_BUILT(Goal::Activate())

void GoalFlee::Process() NOT_BUILT(Goal::Process())

void GoalFlee::Terminate() NOT_BUILT(Goal::Terminate())

void GoalFleeDanger::Activate() NOT_BUILT(Goal::Activate())

void GoalFleeDanger::Process() NOT_BUILT(Goal::Process())

void GoalFleeDanger::Terminate() NOT_BUILT(Goal::Terminate())

void GoalWaitForDangerEnd::Activate() NOT_BUILT(Goal::Activate())

void GoalWaitForDangerEnd::Process() NOT_BUILT(Goal::Process())

void GoalWaitForDangerEnd::Terminate() NOT_BUILT(Goal::Terminate())

void GoalHide::Activate() NOT_BUILT(Goal::Activate())

void GoalHide::Process() NOT_BUILT(Goal::Process())

void GoalHide::Terminate() NOT_BUILT(Goal::Terminate())

void GoalSearch::Activate() NOT_BUILT(Goal::Activate())

void GoalSearch::Process() NOT_BUILT(Goal::Process())

void GoalSearch::Terminate() NOT_BUILT(Goal::Terminate())

void GoalInvestigate::Activate() NOT_BUILT(Goal::Activate())

void GoalInvestigate::Process() NOT_BUILT(Goal::Process())

void GoalInvestigate::Terminate() NOT_BUILT(Goal::Terminate())

void GoalCurious::Activate() NOT_BUILT(Goal::Activate())

void GoalCurious::Process() NOT_BUILT(Goal::Process())

void GoalCurious::Terminate() NOT_BUILT(Goal::Terminate())

void GoalCuriousObject::Activate() NOT_BUILT(Goal::Activate())

void GoalCuriousObject::Process() NOT_BUILT(Goal::Process())

void GoalCuriousObject::Terminate() NOT_BUILT(Goal::Terminate())

}  // namespace gorvanth
