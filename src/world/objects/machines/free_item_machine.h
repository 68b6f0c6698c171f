#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A machine that hands out items for free, in debug games only.
class FreeItemMachine : public ObjectReal {};

}  // namespace gorvanth
