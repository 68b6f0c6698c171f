/*
 * Gives Turret::ToggleFunctional a body made by the NOT_BUILT macro.
 */
#include "world/objects/hazards/turret.h"

namespace gorvanth {

void Turret::ToggleFunctional() NOT_BUILT()

}  // namespace gorvanth
