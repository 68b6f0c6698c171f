#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// What one slot of the interaction bubble currently offers.
struct ObjectButton : Record {
    std::string buttonName;
    int buttonPrice = 0;
};

}  // namespace gorvanth
