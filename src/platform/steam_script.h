#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Writes the store's name for the player to the log at start, once the store has started.
class SteamScript : public Component {
public:
    void onStart() override;
};

}  // namespace gorvanth
