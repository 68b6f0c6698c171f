#include "weapons/melee_colliders.h"

namespace gorvanth {

void MeleeColliders::onCreate() NOT_BUILT()

void MeleeColliders::onDisable() NOT_BUILT()

void MeleeColliders::onFixedUpdate() NOT_BUILT()

}  // namespace gorvanth
