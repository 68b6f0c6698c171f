#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Works out on the server which things one player's client is shown.
class NetworkVisibilityPlayer : public Component {
public:
    static inline List<Shared<NetworkConnection>> primaryObserversList;
    bool doRefresh = false;

    void RefreshAll();
};

}  // namespace gorvanth
