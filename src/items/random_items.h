#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The random lists of items: tiers, families, rewards and shop stock.
class RandomItems {
public:
    static void fillItems();
};

}  // namespace gorvanth
