#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The disasters that befall a whole floor. The current one is the controller's `levelFeeling`.
class LevelFeelings : public Component {
public:
    void onCreate() override;
    void RealAwakeB();

    // Choosing and starting
    std::string GetLevelFeeling();
    bool CanceledAllLevelFeelings();
    bool DoesNextLevelHaveFeeling(bool alreadyNextLevel);
    void StartLevelFeelings();
    void RemoveOutdoorAgents(std::string removalType);
    void EndLevelFeeling();

    // The disasters
    void Riot();
    void Riot2();
    Routine LockDoors();
    void HarmAtInterval();
    Routine HarmAtIntervalEffect();
    void DropBomb();
    void FindBombsExplode();
    void PlayGiantBombAnimation();
    Routine Ooze();
    Routine WarZone();
    Routine StatusEffectChange();
    Routine StatusEffectChangeEffect();

    bool startFeeling = false;  ///< its banner has been shown
    bool awoken = false;
    bool giantBombsExploded = false;
    Ref<SpriteRenderer> floorCover;

private:
    /// Takes this floor's feeling: the custom level's own, one chosen ahead, or a fresh draw. False when the run
    /// has no disasters at all, and none is to be prepared.
    bool chooseFeeling();
    /// Starts the running part of the feeling once the floor's notification has been read.
    Routine StartAfterNotification();
};

}  // namespace gorvanth
