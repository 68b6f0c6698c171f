/*
 * Defines Activate, Process and Terminate for the goals of job_goals.h, each through the NOT_BUILT
 * macro with the Goal method of the same name as its argument. The definitions name none of the
 * fields that GoalDoJob, GoalInteract and GoalUseObject declare, so nothing here depends on
 * whether those were filled.
 */
#include "agents/ai/goals/job_goals.h"

namespace gorvanth {

// The Goal:: qualifier matters wherever the argument is evaluated: a qualified call skips virtual
// dispatch and reaches the base version, while a bare Activate() would come back to this override
// and recurse without end. The same holds for each definition below.
void GoalDoJob::Activate() NOT_BUILT(Goal::Activate())

void GoalDoJob::Process() NOT_BUILT(Goal::Process())

void GoalDoJob::Terminate() NOT_BUILT(Goal::Terminate())

void GoalIdle::Activate() NOT_BUILT(Goal::Activate())

void GoalIdle::Process() NOT_BUILT(Goal::Process())

void GoalIdle::Terminate() NOT_BUILT(Goal::Terminate())

void GoalDance::Activate() NOT_BUILT(Goal::Activate())

void GoalDance::Process() NOT_BUILT(Goal::Process())

void GoalDance::Terminate() NOT_BUILT(Goal::Terminate())

void GoalSit::Activate() NOT_BUILT(Goal::Activate())

void GoalSit::Process() NOT_BUILT(Goal::Process())

void GoalSit::Terminate() NOT_BUILT(Goal::Terminate())

void GoalSitReal::Activate() NOT_BUILT(Goal::Activate())

void GoalSitReal::Process() NOT_BUILT(Goal::Process())

void GoalSitReal::Terminate() NOT_BUILT(Goal::Terminate())

void GoalSleep::Activate() NOT_BUILT(Goal::Activate())

void GoalSleep::Process() NOT_BUILT(Goal::Process())

void GoalSleep::Terminate() NOT_BUILT(Goal::Terminate())

void GoalSleepReal::Activate() NOT_BUILT(Goal::Activate())

void GoalSleepReal::Process() NOT_BUILT(Goal::Process())

void GoalSleepReal::Terminate() NOT_BUILT(Goal::Terminate())

void GoalDoNothing::Activate() NOT_BUILT(Goal::Activate())

void GoalDoNothing::Process() NOT_BUILT(Goal::Process())

void GoalDoNothing::Terminate() NOT_BUILT(Goal::Terminate())

void GoalCinematic::Activate() NOT_BUILT(Goal::Activate())

void GoalCinematic::Process() NOT_BUILT(Goal::Process())

void GoalCinematic::Terminate() NOT_BUILT(Goal::Terminate())

void GoalInteract::Activate() NOT_BUILT(Goal::Activate())

void GoalInteract::Process() NOT_BUILT(Goal::Process())

void GoalInteract::Terminate() NOT_BUILT(Goal::Terminate())

void GoalUseObject::Activate() NOT_BUILT(Goal::Activate())

void GoalUseObject::Process() NOT_BUILT(Goal::Process())

void GoalUseObject::Terminate() NOT_BUILT(Goal::Terminate())

}  // namespace gorvanth
