#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// An office desk, turned to face the room.
class Desk : public ObjectReal {};

}  // namespace gorvanth
