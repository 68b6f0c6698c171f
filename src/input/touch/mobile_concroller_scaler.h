#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Applies the size that the player chose for the touch controls.
class MobileConcrollerScaler : public Component {
public:
    static inline float uiScale = 1.0f;

    void InitSize(bool initial);
};

}  // namespace gorvanth
