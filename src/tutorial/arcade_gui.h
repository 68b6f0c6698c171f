#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// One player's panel in the arcade mode: joining, choosing a character, continuing and timing out.
class ArcadeGUI : public Component {
public:
    Ref<Agent> agent;
    Ref<Node> pressStartHolder;
    std::string gameState;
    float gameTimeOut = 0.0f;
    float gameTimeOutStandard = 60.0f;

    void RealStart();
    void SelectedCharacter(std::string characterClass);
    void RemovePlayer();
    void TimedOut();
    void EndGame();
    /// Another player who is still in play and could take the camera.
    Ref<Agent> CanGiveCamera();
};

}  // namespace gorvanth
