/*
 * Supplies the definitions of Activate, Process and Terminate for thirteen goal classes, all of
 * them through the NOT_BUILT macro. Each definition hands the macro a call to the Goal method of
 * the same name, so an Activate is paired with Goal::Activate(), and likewise for the other two.
 * No logic particular to one goal stands here, no state is kept, and no goal refers to another.
 */
#include "agents/ai/goals/wander_goals.h"

namespace gorvanth {

// The macro stands where the function body would, so its argument has to be an expression that is
// valid inside this member function. The Goal:: qualifier matters: it names the base class version
// directly, while a plain Activate() would name GoalWander's own method again. The same holds for
// every pair below.
void GoalWander::Activate() NOT_BUILT(Goal::Activate())

void GoalWander::Process() NOT_BUILT(Goal::Process())

void GoalWander::Terminate() NOT_BUILT(Goal::Terminate())

void GoalWanderInOwnedProperty::Activate() NOT_BUILT(Goal::Activate())

void GoalWanderInOwnedProperty::Process() NOT_BUILT(Goal::Process())

void GoalWanderInOwnedProperty::Terminate() NOT_BUILT(Goal::Terminate())

void GoalSwim::Activate() NOT_BUILT(Goal::Activate())

void GoalSwim::Process() NOT_BUILT(Goal::Process())

void GoalSwim::Terminate() NOT_BUILT(Goal::Terminate())

void GoalIceSkate::Activate() NOT_BUILT(Goal::Activate())

void GoalIceSkate::Process() NOT_BUILT(Goal::Process())

void GoalIceSkate::Terminate() NOT_BUILT(Goal::Terminate())

void GoalWanderFar::Activate() NOT_BUILT(Goal::Activate())

void GoalWanderFar::Process() NOT_BUILT(Goal::Process())

void GoalWanderFar::Terminate() NOT_BUILT(Goal::Terminate())

void GoalWalkToExit::Activate() NOT_BUILT(Goal::Activate())

void GoalWalkToExit::Process() NOT_BUILT(Goal::Process())

void GoalWalkToExit::Terminate() NOT_BUILT(Goal::Terminate())

void GoalPatrol::Activate() NOT_BUILT(Goal::Activate())

void GoalPatrol::Process() NOT_BUILT(Goal::Process())

void GoalPatrol::Terminate() NOT_BUILT(Goal::Terminate())

void GoalGuard::Activate() NOT_BUILT(Goal::Activate())

void GoalGuard::Process() NOT_BUILT(Goal::Process())

void GoalGuard::Terminate() NOT_BUILT(Goal::Terminate())

void GoalPause::Activate() NOT_BUILT(Goal::Activate())

void GoalPause::Process() NOT_BUILT(Goal::Process())

void GoalPause::Terminate() NOT_BUILT(Goal::Terminate())

void GoalRotate::Activate() NOT_BUILT(Goal::Activate())

void GoalRotate::Process() NOT_BUILT(Goal::Process())

void GoalRotate::Terminate() NOT_BUILT(Goal::Terminate())

void GoalRotate180::Activate() NOT_BUILT(Goal::Activate())

void GoalRotate180::Process() NOT_BUILT(Goal::Process())

void GoalRotate180::Terminate() NOT_BUILT(Goal::Terminate())

void GoalRotateToObject::Activate() NOT_BUILT(Goal::Activate())

void GoalRotateToObject::Process() NOT_BUILT(Goal::Process())

void GoalRotateToObject::Terminate() NOT_BUILT(Goal::Terminate())

void GoalRotateToPosition::Activate() NOT_BUILT(Goal::Activate())

void GoalRotateToPosition::Process() NOT_BUILT(Goal::Process())

void GoalRotateToPosition::Terminate() NOT_BUILT(Goal::Terminate())

}  // namespace gorvanth
