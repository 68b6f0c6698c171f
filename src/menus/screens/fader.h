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
    void GiantExplosionFade();
    void AddLetterboxSides();
    void RemoveLetterboxSides();
    Routine RecentlyFadedOut();

    // The ends of its animations. `FadedOut` carries the change of level on.
    void FadedIn();
    void FadedOut();
    void FadedInStreaming();
    void FadedOutStreaming();
    void onAnimationEvent(std::string_view event) override;
};

}  // namespace gorvanth
