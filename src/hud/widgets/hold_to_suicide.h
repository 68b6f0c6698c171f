#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A bar that lets a pad player end a stuck run: both shoulder buttons held for a second, and the player dies. It
/// fades in over the first third of the hold and drains faster than it fills.
class HoldToSuicide : public Component {
public:
    void onEnable() override;
    void onUpdate() override;

    Ref<CanvasGroup> canvasGroup;
    Ref<RectNode> barRect;
    float holdingTime = 1;  ///< seconds
    float fadeLine = 0.333f;
    float fadeScale = 1.67f;
    float fullWidth = 702;
    float fullHeight = -18;
    bool kill = false;  ///< this hold has ended the run already
    /// The pad buttons that must all be held, counted from the A button: the two shoulders.
    List<int> keyList{4, 5};

    /// Seconds held, kept between 0 and `holdingTime`.
    float HoldingTimer() const { return holdingTimer; }
    void setHoldingTimer(float value);

private:
    float holdingTimer = 0;
};

/// The bar over the bottom of player 1's screen, hidden until it is held.
void buildHoldToSuicide(Ref<Node> mainGUIRoot);

}  // namespace gorvanth
