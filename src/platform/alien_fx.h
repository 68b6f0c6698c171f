#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Effects on a keyboard with coloured lights.
class AlienFX : public Component {
public:
    void InitializeAlienFX();
    void ReleaseAlienFX();
    void ReturnToNormal();
    void PlayerHurt(Ref<Agent> agent);
    void GainHealth(Ref<Agent> agent);
    void PlayerHitEnemy(Ref<Agent> agent);
    void BlockAttack(Ref<Agent> agent);
    void HitObject(Ref<Agent> agent);
    void FireGun(Ref<Agent> agent);
    void ExplosionHit(Ref<Agent> agent);
    void GainLevel();
    void Death();
};

}  // namespace gorvanth
