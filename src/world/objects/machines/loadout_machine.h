#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A machine that sells a character's loadout items.
class LoadoutMachine : public ObjectReal {};

}  // namespace gorvanth
