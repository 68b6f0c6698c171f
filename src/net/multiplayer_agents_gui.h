#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The list of players in an online game, with kick and ban.
class MultiplayerAgentsGUI : public Component {
public:
    static inline Ref<MultiplayerAgentsGUI> instance;

    void ShowUp();
    void HideDown();
    void DelayRefreashAgents();
    void CheckDuplicate();
};

}  // namespace gorvanth
