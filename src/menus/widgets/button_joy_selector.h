#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/pointer.h"

namespace gorvanth {

/// A button that a pad's selection frame can move to, with its neighbours in four directions. It keeps itself in view
/// in its scroll view when the frame comes to it.
class ButtonJoySelector : public Component, public HoverHandler {
public:
    Ref<RectNode> rectTransform;
    Ref<Button> button;
    /// Added to the button's size when its place in the scroll view is judged.
    Vec2 buttonFixSize;
    Ref<ScrollView> scrollRect;
    Ref<ButtonJoySelectionBox> selectionBox;

    void onCreate() override;

    Ref<Button> UIButton() const { return button; }
    Ref<ButtonJoySelector> NearbyUp() const { return nearbyUp; }
    Ref<ButtonJoySelector> NearbyDown() const { return nearbyDown; }
    Ref<ButtonJoySelector> NearbyLeft() const { return nearbyLeft; }
    Ref<ButtonJoySelector> NearbyRight() const { return nearbyRight; }
    /// These also link the neighbour back to this button; none clears this side only.
    void setNearbyUp(Ref<ButtonJoySelector> neighbour);
    void setNearbyDown(Ref<ButtonJoySelector> neighbour);
    void setNearbyLeft(Ref<ButtonJoySelector> neighbour);
    void setNearbyRight(Ref<ButtonJoySelector> neighbour);
    void SetScrollRect(Ref<ScrollView> view) { scrollRect = view; }
    void SetSelectionBox(Ref<ButtonJoySelectionBox> box) { selectionBox = box; }

    /// In the world; zero, zero and the middle without a rectangle.
    Vec2 RectPosition() const;
    Vec2 RectSize() const;
    Vec2 RectPivot() const;

    void onPointerEnter(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override {}
    /// Scrolls its view so that the button stands inside it.
    void CheckScrollRect(float lerpSpeed, float maxTime);

private:
    Ref<ButtonJoySelector> nearbyUp;
    Ref<ButtonJoySelector> nearbyDown;
    Ref<ButtonJoySelector> nearbyLeft;
    Ref<ButtonJoySelector> nearbyRight;
};

}  // namespace gorvanth
