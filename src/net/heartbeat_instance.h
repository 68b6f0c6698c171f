#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Keeps the relay connection alive while a level loads.
class HeartbeatInstance {
public:
    static bool IsLoading();
    static void setIsLoading(bool value);
};

}  // namespace gorvanth
