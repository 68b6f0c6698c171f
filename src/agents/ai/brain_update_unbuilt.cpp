#include "agents/ai/brain_update.h"

namespace gorvanth {

void BrainUpdate::GoalArbitrate() NOT_BUILT()

void BrainUpdate::AssessDanger(Ref<Danger> danger) NOT_BUILT()

void BrainUpdate::VeskVisionChecks() NOT_BUILT()

void BrainUpdate::VeskVisionVisible() NOT_BUILT()

void BrainUpdate::VeskVisionInvisible() NOT_BUILT()

void BrainUpdate::IntervalChecks() NOT_BUILT()

void BrainUpdate::AfterSteps() NOT_BUILT()

}  // namespace gorvanth
