/*
 * Defines both ItemHitboxStay callbacks with NOT_BUILT() in place of a body.
 */
#include "items/item_hitbox_stay.h"

namespace gorvanth {

void ItemHitboxStay::onCreate() NOT_BUILT()

void ItemHitboxStay::onTriggerStay(Ref<Collider> other) NOT_BUILT()

}  // namespace gorvanth
