#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A coil of barbed wire, which hurts whoever climbs over it.
class BarbedWire : public ObjectReal {};

}  // namespace gorvanth
