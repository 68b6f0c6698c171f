#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Colours a control of an in-game panel in the colour of the player who has selected it.
class SelectableHelper : public Component {
public:
    // The text size that a row of controls shares
    static inline float biggestSize = 0.0f;
    static inline float biggestSize2 = 0.0f;
    static inline bool revertBiggestSize = false;
    static inline bool revertBiggestSize2 = false;
};

}  // namespace gorvanth
