#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Watches for a physical pad on the phone.
class ControllerConnection : public Component {
public:
    static inline Ref<ControllerConnection> instance;
    bool hasJoysticksConnect = false;
};

}  // namespace gorvanth
