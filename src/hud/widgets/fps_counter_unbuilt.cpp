/*
 * Defines UpdateFPSCounter through NOT_BUILT, without an argument because it returns nothing.
 */
#include "hud/widgets/fps_counter.h"

namespace gorvanth {

void FPSCounter::UpdateFPSCounter() NOT_BUILT()

}  // namespace gorvanth
