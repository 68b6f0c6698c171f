#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A local player's health bar and portrait.
class HealthBar : public Component {
public:
    Ref<Agent> agent;
    Ref<Node> face;
    Ref<Label> healthText;

    void RealAwake();
    void RealAwakeB();
    void RealStart();
    void RealStartB();
    void StartChange();
    void UpdateHealthBar();
    void UpdateHealthText();
    Routine SetupFaceAfterTick();
};

}  // namespace gorvanth
