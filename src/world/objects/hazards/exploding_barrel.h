#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A barrel that explodes when it is broken.
class ExplodingBarrel : public ObjectReal {};

}  // namespace gorvanth
