/*
 * Gives each GunContainer method a NOT_BUILT body in place of working code.
 */
#include "weapons/gun_container.h"

namespace gorvanth {

void GunContainer::onStart() NOT_BUILT()

void GunContainer::onAnimationEvent(std::string_view event) NOT_BUILT()

void GunContainer::stopShootAnim() NOT_BUILT()

}  // namespace gorvanth
