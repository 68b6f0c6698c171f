#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// One player's totals over the finished floors of a run. The names and the order of the fields are file format.
struct EndStats : Record {
    int killed = 0;
    int knockedOut = 0;
    int indirectlyKilled = 0;
    int innocentsKilled = 0;
    int angered = 0;
    int damageTaken = 0;
    float timeTaken = 0.0f;
    bool gunsUsed = false;
    bool meleeUsed = false;
    int destruction = 0;
    int stoleItems = 0;
    int treasuresFound = 0;
    int moneyFound = 0;
    int moneySpent = 0;
    int itemsUsed = 0;
    std::string skinName;
};

}  // namespace gorvanth
