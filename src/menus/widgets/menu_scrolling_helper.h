#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Keeps the control that a pad selected in a long menu column in view, by easing the column's scroll bar towards it
/// for a short while after each pad move.
class MenuScrollingHelper : public Component {
public:
    /// Unscaled time until which the column may scroll by itself.
    static inline float _auto_rolling_able_time = 0.0f;

    Ref<MenuGUI> mainMenu;
    Ref<Node> centerTR;
    Ref<Node> contentTR;
    Ref<ScrollBar> scrollbar;
    Vec2 selectionPosition;
    float smoothTime = 0.2f;
    float smoothScale = 0.1f;
    /// How far from the middle the selection may stand before the column follows it.
    float smoothLimit = 80.0f;
    float smoothVelocity = 0.0f;

    /// A pad moved the selection: the column may follow it for a moment.
    static void RefreashRollingAbleTime();

    void onUpdate() override;
};

}  // namespace gorvanth
