#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Carries a scene object's position from the server to the clients for as long as it is enabled.
class NetworkTransform : public Component {
public:
    /// Forgets what it was easing toward, so that the next update starts from where the object is.
    void Reset();

    float sendInterval = 0;  ///< seconds between sends; 0 sends continuously
};

}  // namespace gorvanth
