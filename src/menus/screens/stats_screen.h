#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// One player's statistics at the end of a level, and the awards that go with them.
class StatsScreen : public Component {
public:
    Ref<Agent> agent;
    Ref<ScrollView> scrollRect;
    bool dontGiveBonuses = false;

    void SetNormalVals();
    void SetFourPlayerVals();
    void RevertValues();
    void DoStatsScreenUnlocks(int agentNum);
    void Continue();
    void NextStep();
    void DoScroll(float scrollDelta);
};

}  // namespace gorvanth
