#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The saved form of a StatusEffect. The names and order of its fields are part of the save format.
struct StatusEffectLight {
    std::string statusEffectName;
    int curTime = 0;
    int prevTime = 0;
    bool onDisplay = false;
    int startTime = 0;
    bool infiniteTime = false;
    bool keepBetweenLevels = true;
    bool dontRemoveOnDeath = false;
    bool removeOnKnockout = false;
};

}  // namespace gorvanth
