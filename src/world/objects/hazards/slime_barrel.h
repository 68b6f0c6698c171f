#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A barrel of slime that spills a puddle when it bursts.
class SlimeBarrel : public ObjectReal {};

}  // namespace gorvanth
