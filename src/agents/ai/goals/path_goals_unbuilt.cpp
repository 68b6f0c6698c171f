/*
 * Defines the walking goals' methods through the NOT_BUILT macro, each handed the Goal method of
 * the same name, so a program that links these definitions must not define the same methods
 * anywhere else.
 */
#include "agents/ai/goals/path_goals.h"

namespace gorvanth {

void GoalPathTo::Activate() NOT_BUILT(Goal::Activate())

void GoalPathTo::Process() NOT_BUILT(Goal::Process())

void GoalPathTo::Terminate() NOT_BUILT(Goal::Terminate())

void GoalPathToAgent::Activate() NOT_BUILT(Goal::Activate())

void GoalPathToAgent::Process() NOT_BUILT(Goal::Process())

void GoalPathToAgent::Terminate() NOT_BUILT(Goal::Terminate())

void GoalPathToLastSawAgent::Activate() NOT_BUILT(Goal::Activate())

void GoalPathToLastSawAgent::Process() NOT_BUILT(Goal::Process())

void GoalPathToLastSawAgent::Terminate() NOT_BUILT(Goal::Terminate())

void GoalPathToObject::Activate() NOT_BUILT(Goal::Activate())

void GoalPathToObject::Process() NOT_BUILT(Goal::Process())

void GoalPathToObject::Terminate() NOT_BUILT(Goal::Terminate())

}  // namespace gorvanth
