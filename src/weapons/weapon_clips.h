// The clips of the weapon rigs that the weapons add to an agent's body.
#pragma once

#include "engine/animation/clip.h"

namespace gorvanth {

/// The states of the melee container: an idle pose and the seven swings.
const ClipSet& meleeSwingClips();
/// The states of the gun container: two rests and the shots, each of which ends in "stopShootAnim".
const ClipSet& gunShotClips();

}  // namespace gorvanth
