#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Marks an item woken while the level loads, for the last build phase to activate.
class NewItemMark : public Component {};

}  // namespace gorvanth
