#pragma once

#include <string_view>

#include "core/fwd.h"

namespace gorvanth {

/// The steps of `Agent::SetupAgentStats` that follow the catalogue entry, for every agent.
void finishAgentSetup(Agent& agent, std::string_view transformationType);

/// Whether a played agent takes its character's stronger form under the challenge: this peer's own player or the
/// preview once this peer has done that character's big quest, another peer's player once its owner says so.
bool earnsSuperSpecial(const Agent& agent);

/// The health flags that the challenges set: full health for everyone, or half for the non-players.
void applyHealthChallenges(Agent& agent);

/// The items that the challenges hand a player who starts the run afresh, each given once.
void giveChallengeItems(const Agent& agent);

/// On a client, once the host's challenges have come: a player set up here before them gives back what the guest's
/// own challenges handed it, and a copy of another peer's player takes what the host's hand out.
void takeUpHostsChallengeItems(const Agent& agent);

}  // namespace gorvanth
