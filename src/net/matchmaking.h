#pragma once

#include <optional>

#include "core/fwd.h"
#include "engine/engine.h"
#include "net/network_match.h"

namespace gorvanth {

/// An older holder of the room service, kept with the scene. Its own wake-up leaves it without one.
class Matchmaking : public Component {
public:
    List<MatchInfo> matchList;
    bool matchCreated = false;
    Ref<NetworkMatch> networkMatch;
    std::optional<MatchInfo> currentCreatedMatchInfo;
    bool usingNATTraversal = false;

    void onCreate() override;
    void onStart() override;
    void StartNewLevel();
};

}  // namespace gorvanth
