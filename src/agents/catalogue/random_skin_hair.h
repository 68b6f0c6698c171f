#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The weighted lists of skin colours, hair styles and hair colours.
class RandomSkinHair {
public:
    void fillSkinHair();
};

}  // namespace gorvanth
