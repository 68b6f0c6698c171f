#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A black overlay that fades the screen, or one player's part of it, in and out.
class Fader : public Component {
public:
    Ref<Image> myImage;
    bool recentlyFadedOut = false;
    bool fadingInStreaming = false;
    bool fadingOutStreaming = false;
    bool fadedOutStreaming = false;

    void FadeIn();
    void FadeOut();
    void CurtainsOpen();
    void CurtainsClose();
    void FadeSplit();
    /// The streaming world's own fades around a move of the players, slower than a floor's.
    void FadeInStreaming();
    void FadeOutStreaming();
    void GiantExplosionFade();
    /// Cuts the running cut scene short; the skip fade calls it once the screen is covered.
    void SkipCinematic();
    void AddLetterboxSides();
    void RemoveLetterboxSides();
    Routine RecentlyFadedOut();

    // The ends of its animations. `FadedOut` carries the change of level on.
    void FadedIn();
    void FadedOut();
    void FadedInStreaming();
    void FadedOutStreaming();
    /// The curtains go idle at once, or the main fader or the curtains two seconds of game time later.
    void StopAnim();
    Routine StopFaderAnimLate();
    Routine StopCurtainsAnimLate();
    /// The end of the giant bomb's flash: the player it went off on dies.
    void Exploded();
    void onCreate() override;
    void onAnimationEvent(std::string_view event) override;

private:
    /// The curtains were drawn in over the screen by `CurtainsClose`, and have not parted since.
    bool curtainsDrawnIn = false;

    /// Ends a fade-in that a split flash cut short, once the flash is over.
    Routine EndFadeInAfterSplit(Ref<Animator> animator);
    /// Switches a streaming overlay on again if something switched it off while it was meant to stay black.
    Routine KeepBlackStreaming();
};

/// The black bars that close off the sides of a very wide screen, on player 1's panels.
void buildLetterbox(Ref<Node> mainGUIRoot);

}  // namespace gorvanth
