#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A street lamp, which holds a little money and goes dark when broken.
class Lamp : public ObjectReal {};

}  // namespace gorvanth
