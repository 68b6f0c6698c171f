#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A tall billboard, which blocks the view like a wall.
class Billboard : public ObjectReal {};

}  // namespace gorvanth
