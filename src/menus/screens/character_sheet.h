#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Lists a player's stats, traits and status effects.
class CharacterSheet : public Component {
public:
    Ref<ScrollView> scrollRect;
    Ref<ScrollBar> scrollBar;
    Ref<StatsScreen> statsScreen;

    void RealStart();
    void RealStartB();
    void UpdateStats();
    void ResetScrollBar();
    void DoScroll(float scrollDelta);
};

}  // namespace gorvanth
