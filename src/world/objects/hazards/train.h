#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A train running along its track across the level.
class Train : public ObjectReal {};

}  // namespace gorvanth
