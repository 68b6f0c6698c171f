#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A machine in the home base where unlocks are bought.
class Unlocker : public ObjectReal {};

}  // namespace gorvanth
