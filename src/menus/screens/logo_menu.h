#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The intro before the title menu.
class LogoMenu : public Component {
public:
    static inline bool FirstTimeLaunch = true;

    bool finishedAnimation = false;
    /// The black that covers the scene's first frames, where the scene has one.
    Ref<Image> firstBlackImage;

    void HideBlack();
    void FinishAnimationConsole();
};

}  // namespace gorvanth
