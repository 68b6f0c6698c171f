#pragma once

#include <cstdint>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The coloured lights of the player's machine: a calm blue while playing, a brighter flash on player 1's fights,
/// red at death and a yellow blink at a level-up. Each event of the game calls one operation here.
class AlienFX : public Component {
public:
    bool initializedAlienFX = false;
    bool importantEffect = false;       ///< the level-up blink runs; flashes wait their turn by being skipped
    std::string lightSetting = "High";  ///< "High" brightens the flash

    void onStart() override;

    void InitializeAlienFX();
    void ReleaseAlienFX();
    void ReturnToNormal();
    bool CanDoEffect(Ref<Agent> agent) const;
    void ChangeColor(std::string_view colorName);
    /// The packed colour of a name, 0xAARRGGBB.
    std::uint32_t ColorOf(std::string_view colorName) const;

    void PlayerHurt(Ref<Agent> agent);
    void GainHealth(Ref<Agent> agent);
    void PlayerHitEnemy(Ref<Agent> agent);
    void BlockAttack(Ref<Agent> agent);
    void HitObject(Ref<Agent> agent);
    void FireGun(Ref<Agent> agent);
    void ExplosionHit(Ref<Agent> agent);
    void GainLevel();
    void Death();

    Routine Flash();
    Routine LevelUpBlink();

private:
    void flashFor(Ref<Agent> agent);
};

}  // namespace gorvanth
