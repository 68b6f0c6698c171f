#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Shows the frame rate.
class FPSCounter : public Component {
public:
    void UpdateFPSCounter();
};

}  // namespace gorvanth
