#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// One running effect on an agent. The session keeps a player's records from level to level.
struct StatusEffect : public Record {
    std::string statusEffectName;
    int curTime = 0;  ///< whole seconds left, 1 when there is no limit
    int prevTime = 0;
    bool onDisplay = false;
    int startTime = 0;
    bool infiniteTime = false;
    bool keepBetweenLevels = true;
    bool dontRemoveOnDeath = false;
    bool removeOnKnockout = false;
    Ref<Agent> causingAgent;
    RoutineHandle effectCoroutine;
};

}  // namespace gorvanth
