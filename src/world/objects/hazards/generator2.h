#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// An overclocked generator, which explodes when it is overloaded.
class Generator2 : public ObjectReal {};

}  // namespace gorvanth
