/*
 * Defines both MeleeColliderBox members through NOT_BUILT, with no hit logic.
 */
#include "agents/melee_collider_box.h"

namespace gorvanth {

void MeleeColliderBox::onCreate() NOT_BUILT()

void MeleeColliderBox::onTriggerEnter(Ref<Collider> other) NOT_BUILT()

}  // namespace gorvanth
