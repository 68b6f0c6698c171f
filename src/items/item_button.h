#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A button that the inventory screen offers for a slot.
struct ItemButton {
    std::string buttonName;
    int slotNum = 0;
};

}  // namespace gorvanth
