/*
 * Gives Timer's onStart and UpdateTimer the NOT_BUILT macro as body.
 */
#include "core/timer.h"

namespace gorvanth {

void Timer::onStart() NOT_BUILT()

void Timer::UpdateTimer() NOT_BUILT()

}  // namespace gorvanth
