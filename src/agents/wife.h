#pragma once

#include "agents/agent.h"

namespace gorvanth {

/// An agent that stays out of the game's start-up. No level places one.
class Wife : public Agent {
public:
    void onStart() override {}

    int WifeVar = 0;
};

}  // namespace gorvanth
