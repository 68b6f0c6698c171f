#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A cinema screen built from tiles in a row, each showing the piece that its neighbours call for. All the working
/// screens of a floor flip their frames together, and one of them plays the projector. When a screen stops, its seated
/// audience leaves.
class MovieScreen : public ObjectReal {
public:
    static constexpr float kFrameTime = 0.1f;  ///< seconds

    // Shared by every screen; the level loader resets them
    static inline float movieScreenAnimationCountdown = 0;
    static inline bool movieScreenAnimationCountedDown = false;

    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void ObjectUpdate() override;
    void ObjectLateUpdate() override;

    Routine StartScreen();
    void SetMovieScreenSprite();
    void SetMovieScreenSpriteClient();
    void AnimationSequence();

    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;

    bool doAnimate = false;
    bool isFirstAnimator = false;  ///< plays the floor's projector sound
    int animateSpriteID = 0;
    int animateSpriteID2 = 0;
    int animationFrame = 0;  ///< 1 while the first sprite shows
};

}  // namespace gorvanth
