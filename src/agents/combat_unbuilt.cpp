/*
 * Defines methods of Combat through the NOT_BUILT macro in place of written bodies. The macro's
 * argument is empty for the void methods, while ClientMelee2, which returns a Routine, passes an
 * empty braced value.
 */
#include "agents/combat.h"

namespace gorvanth {

void Combat::onCreate() NOT_BUILT()

void Combat::onStart() NOT_BUILT()

void Combat::RecycleStart() NOT_BUILT()

void Combat::RevertAllVars() NOT_BUILT()

void Combat::UpdateCombat() NOT_BUILT()

void Combat::FixedUpdateCombat() NOT_BUILT()

void Combat::LateUpdateCombat() NOT_BUILT()

void Combat::CombatCheck() NOT_BUILT()

void Combat::CombatEngage() NOT_BUILT()

void Combat::FleeCombatEngage() NOT_BUILT()

void Combat::ShootFar(Shared<Relationship> rel, float dist) NOT_BUILT()

void Combat::SetSawProjectileWeapon(Ref<Agent> opponent, Shared<Relationship> rel) NOT_BUILT()

void Combat::DoRapidFire() NOT_BUILT()

void Combat::SetPersonalCooldown() NOT_BUILT()

void Combat::CollideCheck() NOT_BUILT()

void Combat::ClientMelee() NOT_BUILT()

Routine Combat::ClientMelee2() NOT_BUILT({})

}  // namespace gorvanth
