#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A barrel with a fire burning in it.
class FlamingBarrel : public ObjectReal {};

}  // namespace gorvanth
