/*
 * Defines the errand goals' methods through the NOT_BUILT macro, each with the call to the
 * matching Goal method. These are the same member functions that errand_goals.cpp defines, so a
 * program can link just one of the two sources.
 */
#include "agents/ai/goals/errand_goals.h"

namespace gorvanth {

// The argument names the base class method explicitly. An unqualified call would be a virtual one
// and come back to this same override.
void GoalSteal::Activate() NOT_BUILT(Goal::Activate())

void GoalSteal::Process() NOT_BUILT(Goal::Process())

void GoalSteal::Terminate() NOT_BUILT(Goal::Terminate())

void GoalTattle::Activate() NOT_BUILT(Goal::Activate())

void GoalTattle::Process() NOT_BUILT(Goal::Process())

void GoalTattle::Terminate() NOT_BUILT(Goal::Terminate())

void GoalCommitArson::Activate() NOT_BUILT(Goal::Activate())

void GoalCommitArson::Process() NOT_BUILT(Goal::Process())

void GoalCommitArson::Terminate() NOT_BUILT(Goal::Terminate())

void GoalFindFire::Activate() NOT_BUILT(Goal::Activate())

void GoalFindFire::Process() NOT_BUILT(Goal::Process())

void GoalFindFire::Terminate() NOT_BUILT(Goal::Terminate())

void GoalRobotClean::Activate() NOT_BUILT(Goal::Activate())

void GoalRobotClean::Process() NOT_BUILT(Goal::Process())

void GoalRobotClean::Terminate() NOT_BUILT(Goal::Terminate())

void GoalRobotCleanObject::Activate() NOT_BUILT(Goal::Activate())

void GoalRobotCleanObject::Process() NOT_BUILT(Goal::Process())

void GoalRobotCleanObject::Terminate() NOT_BUILT(Goal::Terminate())

void GoalGetElectionResults::Activate() NOT_BUILT(Goal::Activate())

void GoalGetElectionResults::Process() NOT_BUILT(Goal::Process())

void GoalGetElectionResults::Terminate() NOT_BUILT(Goal::Terminate())

}  // namespace gorvanth
