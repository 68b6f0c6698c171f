/*
 * Defines three Clock methods through NOT_BUILT; linking clock.cpp too would duplicate them.
 */
#include "hud/widgets/clock.h"

namespace gorvanth {

void Clock::StartClock() NOT_BUILT()

void Clock::StopClock() NOT_BUILT()

void Clock::AddMoreTime(int numSeconds, bool showStatusText, Ref<Agent> myAgent) NOT_BUILT()

}  // namespace gorvanth
