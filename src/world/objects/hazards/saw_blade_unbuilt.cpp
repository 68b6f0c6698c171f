/*
 * Gives SawBlade::ToggleFunctional the NOT_BUILT marker in place of an ordinary body.
 */
#include "world/objects/hazards/saw_blade.h"

namespace gorvanth {

void SawBlade::ToggleFunctional() NOT_BUILT()

}  // namespace gorvanth
