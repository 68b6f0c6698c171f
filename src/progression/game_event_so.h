#pragma once

#include <cstdint>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The time window of one timed live event. The event runs while start <= server time <= end.
struct GameEventSO : Record {
    bool isEnabled = true;
    std::int64_t startTimeStamp = 0;  ///< milliseconds since 1970, UTC
    std::int64_t endTimeStamp = 0;
};

}  // namespace gorvanth
