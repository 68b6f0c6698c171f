#include "weapons/melee_container.h"

namespace gorvanth {

void MeleeContainer::onCreate() NOT_BUILT()

void MeleeContainer::onAnimationEvent(std::string_view event) NOT_BUILT()

void MeleeContainer::SetCanDamage() NOT_BUILT()

void MeleeContainer::SetCantDamage() NOT_BUILT()

void MeleeContainer::SetCanAttackAgain() NOT_BUILT()

void MeleeContainer::SetCanMove() NOT_BUILT()

void MeleeContainer::stopMeleeAnim() NOT_BUILT()

}  // namespace gorvanth
