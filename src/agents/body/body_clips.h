// The clips of an agent's body.
#pragma once

#include "engine/animation/clip.h"

namespace gorvanth::BodyClips {

/// The body as a whole: jumping, stomping and floating.
const ClipSet& motion();

// The groups of the animated figure, steered by "Walking", "Operating", "Dir" (legs) and "Dir2" (arms).
const ClipSet& head();
const ClipSet& torso();
const ClipSet& arms();
const ClipSet& legs();

/// The rigid figure that lies, sits, dances and falls.
const ClipSet& wholeBody();

}  // namespace gorvanth::BodyClips
