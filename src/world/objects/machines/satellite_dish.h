#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A satellite dish, which can be turned to summon help.
class SatelliteDish : public ObjectReal {};

}  // namespace gorvanth
