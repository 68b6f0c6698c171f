#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The game's title as the tutorial's introduction ends: it grows into view, stays a moment and fades, and then
/// tells the tutorial that the level may show.
class AnimatedLogo : public Component {
public:
    /// The title as the Chinese edition writes it, which the menu puts into the logo's image there.
    const Sprite* logoChinese = nullptr;

    void FinishedAnimating();
    void onAnimationEvent(std::string_view event) override;
};

/// Player 1's "AnimatedLogo" with its clip, hidden until the tutorial plays it.
void buildAnimatedLogo(Ref<Node> mainGUIRoot);

}  // namespace gorvanth
