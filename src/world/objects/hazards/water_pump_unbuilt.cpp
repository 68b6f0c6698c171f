/*
 * Gives the pump's SpreadPoisonStart its body through NOT_BUILT, without arguments.
 */
#include "world/objects/hazards/water_pump.h"

namespace gorvanth {

void WaterPump::SpreadPoisonStart(Shared<InvItem> item, bool doClean) NOT_BUILT()

}  // namespace gorvanth
