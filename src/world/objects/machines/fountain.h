#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A fountain into which a coin can be thrown for luck.
class Fountain : public ObjectReal {};

}  // namespace gorvanth
