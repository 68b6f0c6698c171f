#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A campfire, which burns for good.
class Campfire : public ObjectReal {};

}  // namespace gorvanth
