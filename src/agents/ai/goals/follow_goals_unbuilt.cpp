/*
 * Defines the follow, robot hunt, fetch and pick-up goals through NOT_BUILT, passing each method
 * the base Goal call of the same name. Nothing here touches the leader, the item or the plan.
 */
#include "agents/ai/goals/follow_goals.h"

namespace gorvanth {

void GoalFollow::Activate() NOT_BUILT(Goal::Activate())

void GoalFollow::Process() NOT_BUILT(Goal::Process())

void GoalFollow::Terminate() NOT_BUILT(Goal::Terminate())

void GoalRobotFollow::Activate() NOT_BUILT(Goal::Activate())

void GoalRobotFollow::Process() NOT_BUILT(Goal::Process())

void GoalRobotFollow::Terminate() NOT_BUILT(Goal::Terminate())

void GoalGoGet::Activate() NOT_BUILT(Goal::Activate())

void GoalGoGet::Process() NOT_BUILT(Goal::Process())

void GoalGoGet::Terminate() NOT_BUILT(Goal::Terminate())

void GoalPickUp::Activate() NOT_BUILT(Goal::Activate())

void GoalPickUp::Process() NOT_BUILT(Goal::Process())

void GoalPickUp::Terminate() NOT_BUILT(Goal::Terminate())

}  // namespace gorvanth
