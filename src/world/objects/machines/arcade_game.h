#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// An arcade cabinet, played for a coin.
class ArcadeGame : public ObjectReal {};

}  // namespace gorvanth
