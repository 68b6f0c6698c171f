#include "agents/ai/brain_update.h"

namespace gorvanth {

void BrainUpdate::VeskVisionChecks() NOT_BUILT()

void BrainUpdate::VeskVisionVisible() NOT_BUILT()

void BrainUpdate::VeskVisionInvisible() NOT_BUILT()

void BrainUpdate::IntervalChecks() NOT_BUILT()

void BrainUpdate::AfterSteps() NOT_BUILT()

void BrainUpdate::SocialErrandAndDutyCandidates(Arbitration& pass) NOT_BUILT()

void BrainUpdate::BattleOpening(Ref<Agent> enemy, goalType previous) NOT_BUILT()

void BrainUpdate::FlightOpening(Ref<Agent> enemy, goalType previous) NOT_BUILT()

}  // namespace gorvanth
