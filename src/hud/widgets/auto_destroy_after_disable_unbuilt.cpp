/*
 * Defines onEnable through NOT_BUILT; linking auto_destroy_after_disable.cpp as well would define
 * it twice.
 */
#include "hud/widgets/auto_destroy_after_disable.h"

namespace gorvanth {

void AutoDestroyAfterDisable::onEnable() NOT_BUILT()

}  // namespace gorvanth
