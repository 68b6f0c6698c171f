#pragma once

#include <string_view>

#include "core/fwd.h"

namespace gorvanth {

/// The steps of `Agent::SetupAgentStats` that follow the catalogue entry, for every agent.
void finishAgentSetup(Agent& agent, std::string_view transformationType);

/// The items that the challenges hand a player who starts the run afresh, each given once.
void giveChallengeItems(const Agent& agent);

}  // namespace gorvanth
