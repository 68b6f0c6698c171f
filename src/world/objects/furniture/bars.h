#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A row of bars in a wall, which agents and bullets cannot pass but can see through.
class Bars : public ObjectReal {};

}  // namespace gorvanth
