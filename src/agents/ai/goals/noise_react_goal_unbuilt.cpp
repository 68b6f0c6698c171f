/*
 * Routes GoalNoiseReact's three overrides through NOT_BUILT, each with its Goal counterpart as
 * argument.
 */
#include "agents/ai/goals/noise_react_goal.h"

namespace gorvanth {

void GoalNoiseReact::Activate() NOT_BUILT(Goal::Activate())

void GoalNoiseReact::Process() NOT_BUILT(Goal::Process())

void GoalNoiseReact::Terminate() NOT_BUILT(Goal::Terminate())

}  // namespace gorvanth
