/*
 * Defines Bush's two shake switches through the NOT_BUILT macro.
 */
#include "world/objects/furniture/bush.h"

namespace gorvanth {

void Bush::TurnOnShake() NOT_BUILT()

void Bush::TurnOffShake() NOT_BUILT()

}  // namespace gorvanth
