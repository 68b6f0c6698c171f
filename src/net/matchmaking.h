#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// An older holder of the room service, kept with the scene. Its own wake-up leaves it without one.
class Matchmaking : public Component {
public:
    bool matchCreated = false;
    Ref<NetworkMatch> networkMatch;
    bool hasCreatedMatchInfo = false;
    bool usingNATTraversal = false;

    void onCreate() override;
    void onStart() override;
    void StartNewLevel();
};

}  // namespace gorvanth
