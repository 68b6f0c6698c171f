/*
 * Gives ConveyorBelt::TurnOff the NOT_BUILT macro as its body.
 */
#include "world/objects/hazards/conveyor_belt.h"

namespace gorvanth {

void ConveyorBelt::TurnOff() NOT_BUILT()

}  // namespace gorvanth
