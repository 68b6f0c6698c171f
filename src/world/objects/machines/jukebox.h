#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A jukebox, which plays the music of its room.
class Jukebox : public ObjectReal {};

}  // namespace gorvanth
