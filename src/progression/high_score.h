#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// One row of the high-score table. Stored in the unlock file, so the fields keep their names and order.
struct HighScore : Record {
    int skillPoints = 0;
    int skillLevel = 0;
    std::string agentName;
    int finalFloor = 0;
    std::string finalFloorText;
    float timeTaken = 0.0f;
    std::string timeTakenText;
    std::string deathMethod;
    std::string deathKiller;
};

}  // namespace gorvanth
