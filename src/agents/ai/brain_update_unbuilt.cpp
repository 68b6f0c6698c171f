/*
 * Defines the three VeskVision methods of BrainUpdate through the NOT_BUILT macro.
 */
#include "agents/ai/brain_update.h"

namespace gorvanth {

void BrainUpdate::VeskVisionChecks() NOT_BUILT()

void BrainUpdate::VeskVisionVisible() NOT_BUILT()

void BrainUpdate::VeskVisionInvisible() NOT_BUILT()

}  // namespace gorvanth
