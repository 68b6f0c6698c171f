#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A fan in a wall that cuts whoever walks into it.
class Fan : public ObjectReal {};

}  // namespace gorvanth
