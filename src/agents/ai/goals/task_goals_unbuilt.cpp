/*
 * Gives every method that task_goals.h declares without a body a definition made by the NOT_BUILT
 * macro, which receives the call to the Goal method of the same name. None of the walks, timers or
 * job changes of the task goals appear here. task_goals.cpp defines the same methods, so a program
 * can link only one of the two files. A method added to one of these classes needs a definition in
 * both, or the build that lacks it can fail to link.
 */
#include "agents/ai/goals/task_goals.h"

namespace gorvanth {

void GoalRuckus::Activate() NOT_BUILT(Goal::Activate())

void GoalRuckus::Process() NOT_BUILT(Goal::Process())

void GoalRuckus::Terminate() NOT_BUILT(Goal::Terminate())

void GoalRuckusReal::Activate() NOT_BUILT(Goal::Activate())

void GoalRuckusReal::Process() NOT_BUILT(Goal::Process())

void GoalRuckusReal::Terminate() NOT_BUILT(Goal::Terminate())

void GoalLockpickDoor::Activate() NOT_BUILT(Goal::Activate())

void GoalLockpickDoor::Process() NOT_BUILT(Goal::Process())

void GoalLockpickDoor::Terminate() NOT_BUILT(Goal::Terminate())

void GoalLockpickDoorReal::Activate() NOT_BUILT(Goal::Activate())

void GoalLockpickDoorReal::Process() NOT_BUILT(Goal::Process())

void GoalLockpickDoorReal::Terminate() NOT_BUILT(Goal::Terminate())

void GoalHackSomething::Activate() NOT_BUILT(Goal::Activate())

void GoalHackSomething::Process() NOT_BUILT(Goal::Process())

void GoalHackSomething::Terminate() NOT_BUILT(Goal::Terminate())

void GoalHackSomethingReal::Activate() NOT_BUILT(Goal::Activate())

void GoalHackSomethingReal::Process() NOT_BUILT(Goal::Process())

void GoalHackSomethingReal::Terminate() NOT_BUILT(Goal::Terminate())

void GoalBodyguardedDesire::Activate() NOT_BUILT(Goal::Activate())

void GoalBodyguardedDesire::Process() NOT_BUILT(Goal::Process())

void GoalBodyguardedDesire::Terminate() NOT_BUILT(Goal::Terminate())

void GoalBodyguardedDesireReal::Activate() NOT_BUILT(Goal::Activate())

void GoalBodyguardedDesireReal::Process() NOT_BUILT(Goal::Process())

void GoalBodyguardedDesireReal::Terminate() NOT_BUILT(Goal::Terminate())

void GoalJoke::Activate() NOT_BUILT(Goal::Activate())

void GoalJoke::Process() NOT_BUILT(Goal::Process())

void GoalJoke::Terminate() NOT_BUILT(Goal::Terminate())

void GoalListenToJokeNPC::Activate() NOT_BUILT(Goal::Activate())

void GoalListenToJokeNPC::Process() NOT_BUILT(Goal::Process())

void GoalListenToJokeNPC::Terminate() NOT_BUILT(Goal::Terminate())

}  // namespace gorvanth
