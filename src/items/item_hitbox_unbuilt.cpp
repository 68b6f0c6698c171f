/*
 * Defines the public ItemHitbox methods with NOT_BUILT() in place of a body. item_hitbox.cpp
 * defines the same methods, so a program can link only one of the two.
 */
#include "items/item_hitbox.h"

namespace gorvanth {

void ItemHitbox::onCreate() NOT_BUILT()

void ItemHitbox::onTriggerEnter(Ref<Collider> other) NOT_BUILT()

void ItemHitbox::onAnimationEvent(std::string_view event) NOT_BUILT()

void ItemHitbox::SetRandomWreckage() NOT_BUILT()

void ItemHitbox::SetRandomWreckageFinal() NOT_BUILT()

void ItemHitbox::StopAnim() NOT_BUILT()

void ItemHitbox::TurnOffAnimator() NOT_BUILT()

void ItemHitbox::DestroyMe() NOT_BUILT()

}  // namespace gorvanth
