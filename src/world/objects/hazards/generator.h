#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A generator that powers its chunk and explodes when it is overloaded.
class Generator : public ObjectReal {};

}  // namespace gorvanth
