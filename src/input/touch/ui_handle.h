#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Holds the touch buttons of the HUD and places them by the stored layout.
class UIHandle : public Component {
public:
    static inline Ref<UIHandle> Instance;

    Ref<Node> backpackTouchBtn;
    Ref<Node> skillpackTouchBtn;
    Ref<Node> Aim;
    Ref<Node> BtnA;
    Ref<Node> UISetting;
    Ref<RectNode> pauseButtonRT;
    Ref<CanvasGroup> backpackGroup;
    Ref<CanvasGroup> skillpackGroup;
    Ref<CanvasGroup> pauseGroup;
    Ref<CanvasGroup> newControlModeCanvas;
    Ref<CanvasGroup> AutoAimingCanvas;
    Array<const Sprite*, 2> BtnAImage = {};  ///< with nothing in reach, and with something
    Vec2 deltaA;
    Vec2 deltaB;

    void OpenUISetting();
};

}  // namespace gorvanth
