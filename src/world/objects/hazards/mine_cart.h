#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A mine cart running along its track.
class MineCart : public ObjectReal {};

}  // namespace gorvanth
