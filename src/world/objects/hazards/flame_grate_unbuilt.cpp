/*
 * Defines three FlameGrate methods with the NOT_BUILT macro, without written bodies.
 */
#include "world/objects/hazards/flame_grate.h"

namespace gorvanth {

void FlameGrate::Operate(Ref<Agent> myAgent) NOT_BUILT()

void FlameGrate::StopFire() NOT_BUILT()

void FlameGrate::ToggleFunctional() NOT_BUILT()

}  // namespace gorvanth
