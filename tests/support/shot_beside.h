// A player lined up for a shot at a person, as one who walks up beside another and fires: on firm ground, with
// nothing on the bullet's way, facing the person with a steady hand and the aim held by the stick. The process tests
// and the scripted guest shoot this way.
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Units between the shooter and the target: close enough that the bullet lands at once, far enough that it leaves
/// the gun.
inline constexpr float kShotApart = 1.1F;

/// Whether a bullet from `from` would fly to the target untouched: no wall, object, item or other person lies on its
/// way, along the middle and both edges of its path.
bool clearShot(const Ref<Agent>& shooter, const Ref<Agent>& target, Vec2 from);

/// Stands the shooter `kShotApart` from where the target stands now (its transform: `curPosition` is where its last
/// thought saw it), on the first of eight sides with firm ground and a clear shot, and faces it with the pistol
/// aimed by hand. False when no side will do.
bool standBesideToShoot(const Ref<Agent>& shooter, const Ref<Agent>& target);

/// How many of the shooter's bullets are in the air.
int bulletsOf(const Ref<Agent>& shooter);

}  // namespace gorvanth
