/*
 * Defines ten methods of MeleeHitbox through the NOT_BUILT macro. The two bool queries hand it
 * false as their result, so their callers read "not in the list" and "no line of sight"; the void
 * methods hand it nothing.
 */
#include "weapons/melee_hitbox.h"

namespace gorvanth {

void MeleeHitbox::onCreate() NOT_BUILT()

void MeleeHitbox::RevertAllVars() NOT_BUILT()

void MeleeHitbox::MeleeHitboxUpdate() NOT_BUILT()

void MeleeHitbox::SetDisabled() NOT_BUILT()

void MeleeHitbox::HitObject(Ref<Node> hitObject, bool fromClient) NOT_BUILT()

void MeleeHitbox::HitAftermath(Ref<Node> hitObject, bool fromClient, Ref<Agent> otherAgent, std::string meleeType)
    NOT_BUILT()

void MeleeHitbox::MeleeHitEffect(Ref<Node> hitObject) NOT_BUILT()

void MeleeHitbox::FakeHit(Ref<Node> hitObject) NOT_BUILT()

bool MeleeHitbox::ObjectListContains(Ref<Node> hitObject) NOT_BUILT(false)

bool MeleeHitbox::HasLOSMelee(Ref<PlayfieldObject> playfieldObject) NOT_BUILT(false)

}  // namespace gorvanth
