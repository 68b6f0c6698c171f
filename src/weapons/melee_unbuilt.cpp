/*
 * Defines the methods of Melee through NOT_BUILT, whose argument differs by method. onCreate and
 * RevertAllVars hand it the call to their PlayfieldObject base, CheckAttack hands it false, so
 * that no attack is accepted, and the routine DisableFailsafe hands it an empty Routine.
 */
#include "weapons/melee.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

void Melee::onCreate() NOT_BUILT(PlayfieldObject::onCreate())

void Melee::onStart() NOT_BUILT()

void Melee::RevertAllVars() NOT_BUILT(PlayfieldObject::RevertAllVars())

void Melee::MeleeLateUpdate() NOT_BUILT()

bool Melee::CheckAttack(bool specialAbility) NOT_BUILT(false)

void Melee::Attack(bool specialAbility) NOT_BUILT()

void Melee::Attack(Ref<PlayfieldObject> myAttackObject) NOT_BUILT()

void Melee::AttackSpecial(Ref<PlayfieldObject> myAttackObject) NOT_BUILT()

void Melee::Throw(bool noMoreLeft, Shared<InvItem> myItem) NOT_BUILT()

void Melee::SetWeaponCooldown(float cooldownTime) NOT_BUILT()

void Melee::ShowMelee(bool specialAbility) NOT_BUILT()

void Melee::HideMelee() NOT_BUILT()

Routine Melee::DisableFailsafe() NOT_BUILT({})

}  // namespace gorvanth
