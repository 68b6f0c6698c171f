#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "input/touch/mobile_input_widgets.h"

namespace gorvanth {

/// The frame that a pad moves between buttons: it slides and grows onto the selected button, moves to a neighbour when
/// the arrows are pushed, and makes the pad's confirm button press the selected one.
class ButtonJoySelectionBox : public Component {
public:
    Ref<MobileJoyButton> joyButton;
    Ref<RectNode> rectTransform;
    Ref<ButtonJoySelector> currentSelect;
    float lerpSpeed = 5;
    float lerpTimer = 0;  ///< 0 to 1
    Vec2 originSize;
    Vec2 originPivot;
    Vec3 originPosition;
    Vec2 additiveSize;
    /// Seconds between two arrow moves while the arrows are held.
    float operationInterval = 0.3F;
    float operationTimer = 0;
    InputAction arrowsAction;
    Vec2 axisValue;

    void onCreate() override;
    void onEnable() override;
    void onLateUpdate() override;
    void SetCurrentSelector(Ref<ButtonJoySelector> newSelector, bool immediately);

private:
    void readArrows(float step);
    void follow(float step);
};

}  // namespace gorvanth
