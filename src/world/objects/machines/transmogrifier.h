#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A machine that turns the item put into it into another.
class Transmogrifier : public ObjectReal {};

}  // namespace gorvanth
