#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The random lists of what chests, safes and other containers hold.
class RandomObjectItems {
public:
    static void fillObjectItems();
};

}  // namespace gorvanth
