#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A kitchen stove, on which food can be cooked or gas set loose.
class Stove : public ObjectReal {};

}  // namespace gorvanth
