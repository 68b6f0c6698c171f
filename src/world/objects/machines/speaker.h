#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A loudspeaker fed by the turntables of its room.
class Speaker : public ObjectReal {};

}  // namespace gorvanth
