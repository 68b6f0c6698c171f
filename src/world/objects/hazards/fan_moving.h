#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A fan that rolls along until it meets a wall, and then turns back.
class FanMoving : public ObjectReal {};

}  // namespace gorvanth
