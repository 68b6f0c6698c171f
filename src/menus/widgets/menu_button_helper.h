#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The label, colours and hover behaviour of a menu button.
class MenuButtonHelper : public Component {
public:
    // The text size that a row of buttons shares
    static inline float biggestSize = 0.0f;
    static inline float biggestSize2 = 0.0f;
    static inline bool revertBiggestSize = false;
    static inline bool revertBiggestSize2 = false;

    Ref<Selectable> selectable;
    Ref<Button> button;
    Ref<Image> image;
    Ref<Agent> agent;
    bool mouseEnteredSlot = false;
    bool isRed = false;

    void SetupText();
    void ChangeLanguage();
    void ExitSlot();
};

}  // namespace gorvanth
