#pragma once

#include "core/enums.h"
#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// One pass of goal arbitration: the best score so far lives in the driver's `highestDesirability`, and the
/// candidate that last raised it gives the chosen code.
struct Arbitration {
    BrainUpdate& driver;
    Agent& agent;
    goalType chosen = goalType::None;

    /// A gated candidate is looked at only while the best is below its score.
    bool below(float score) const;
    void take(float score, goalType code);
    /// Takes over on an equal score too.
    bool atLeast(float score, goalType code);
    /// Writes its score whatever came before, and takes over unless something scored higher.
    bool overrides(float score, goalType code);
};

/// The state of one pass over the agents that an agent hates: the best raw wishes, and the team sizes, counted
/// once for the first enemy.
struct HatePass {
    float bestBattle = 0;
    float bestFlee = 0;
    int team = 1;
    int otherTeam = 1;
    bool teamsCounted = false;
};

/// The noise chosen so far in the noise candidate, with the score that a later one must reach.
struct HeardNoise {
    Ref<Noise> noise;
    float score = 0;
    float volume = 0;
    float victimDistance = 9999;  ///< how far the noise of a crime against the agent was
    bool windowFlag = false;
};

}  // namespace gorvanth
