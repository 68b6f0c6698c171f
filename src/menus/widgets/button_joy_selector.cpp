// The pad's targets of the selection frame, their links to each other, and the frame that moves between them.
#include "menus/widgets/button_joy_selector.h"

#include <algorithm>

#include "engine/math/scalar.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "menus/widgets/button_joy_selection_box.h"
#include "menus/widgets/yes_no_popup_one_btn.h"

namespace gorvanth {
namespace {

/// A scroll view whose content is this little taller than it has nothing to scroll.
constexpr float kNothingToScroll = 0.0001F;
/// The arrows count as pushed beyond this.
constexpr float kArrowPush = 0.5F;

using NearbyField = Ref<ButtonJoySelector> (ButtonJoySelector::*)() const;
using NearbySetter = void (ButtonJoySelector::*)(Ref<ButtonJoySelector>);

/// Moves the scroll view's position towards the target for a while, on the real clock.
Routine MoveScrollRectVertical(Ref<ScrollView> view, float lerpSpeed, float maxTime, float normalizedMove) {
    // The coroutine may be started with an empty reference; it then ends before the first frame.
    if (!view) {
        co_return;
    }
    // Any movement the view still has is stopped first, so that it does not pull against the steps
    // below.
    view->stopMovement();
    const float target = view->verticalPosition() + normalizedMove;
    // The first step is taken at once, as the move starts.
    float left = maxTime;
    // The view is tested again on every pass, because it may be gone by the time the routine
    // resumes. The move ends when the time is up, wherever the view stands then.
    while (left > 0 && view) {
        const float step = Time::unscaledDeltaTime();
        left -= step;
        const float now = view->verticalPosition();
        // Each step covers a share of the gap that is left, so the move slows towards its end. The
        // clamp keeps a long frame from overshooting: at a speed of 5, a frame of 0.02 seconds
        // covers a tenth of the gap, and one of 0.2 seconds or more lands on the target.
        view->setVerticalPosition(now + (target - now) * std::clamp(step * lerpSpeed, 0.0F, 1.0F));
        co_await nextFrame();
    }
}

}  // namespace

void ButtonJoySelector::onCreate() {
    if (!rectTransform) {
        rectTransform = node()->get<RectNode>();
    }
    if (!button) {
        button = node()->get<Button>();
    }
}

void ButtonJoySelector::setNearbyUp(Ref<ButtonJoySelector> neighbour) {
    nearbyUp = neighbour;
    // The two setters call each other, and this test ends the exchange. If A takes B as its upper
    // neighbour, B takes A as its lower one, then finds that A already points up to B and stops.
    // The field must therefore be written before the call.
    if (neighbour && neighbour->nearbyDown != Ref<ButtonJoySelector>(this)) {
        neighbour->setNearbyDown(Ref<ButtonJoySelector>(this));
    }
}

void ButtonJoySelector::setNearbyDown(Ref<ButtonJoySelector> neighbour) {
    nearbyDown = neighbour;
    if (neighbour && neighbour->nearbyUp != Ref<ButtonJoySelector>(this)) {
        neighbour->setNearbyUp(Ref<ButtonJoySelector>(this));
    }
}

void ButtonJoySelector::setNearbyLeft(Ref<ButtonJoySelector> neighbour) {
    nearbyLeft = neighbour;
    if (neighbour && neighbour->nearbyRight != Ref<ButtonJoySelector>(this)) {
        neighbour->setNearbyRight(Ref<ButtonJoySelector>(this));
    }
}

void ButtonJoySelector::setNearbyRight(Ref<ButtonJoySelector> neighbour) {
    nearbyRight = neighbour;
    if (neighbour && neighbour->nearbyLeft != Ref<ButtonJoySelector>(this)) {
        neighbour->setNearbyLeft(Ref<ButtonJoySelector>(this));
    }
}

Vec2 ButtonJoySelector::RectPosition() const {
    if (!rectTransform) {
        return {};
    }
    const Vec3 position = rectTransform->node()->position();
    return {position.x, position.y};
}

Vec2 ButtonJoySelector::RectSize() const {
    if (!rectTransform) {
        return {};
    }
    // The size is multiplied by the world scale so that it can be compared with buttons under
    // differently scaled parents.
    const Vec3 scale = rectTransform->node()->worldScale();
    return rectTransform->size() * Vec2{scale.x, scale.y};
}

Vec2 ButtonJoySelector::RectPivot() const {
    return rectTransform ? rectTransform->pivot() : Vec2{0.5F, 0.5F};
}

void ButtonJoySelector::onPointerEnter(const PointerEvent& /*event*/) {
    // Hovering moves the frame without a slide, and a frame that is switched off is left where it
    // was.
    if (selectionBox && selectionBox->isActiveAndEnabled()) {
        selectionBox->SetCurrentSelector(Ref<ButtonJoySelector>(this), true);
    }
}

void ButtonJoySelector::CheckScrollRect(float lerpSpeed, float maxTime) {
    if (!scrollRect || !scrollRect->vertical || !rectTransform) {
        return;
    }
    const Ref<RectNode> viewRect = scrollRect->node()->get<RectNode>();
    if (!viewRect || !scrollRect->content) {
        return;
    }
    const float contentHeight = scrollRect->content->size().y * scrollRect->content->node()->worldScale().y;
    const float viewHeight = viewRect->size().y * scrollRect->node()->worldScale().y;
    // The position is that of the pivot, so the bottom edge lies below it by the pivot's share of
    // the height. A view 400 high at y 300 with a pivot of 0.5 reaches from 100 to 500.
    const float viewBottom = scrollRect->node()->position().y - viewHeight * viewRect->pivot().y;
    const float viewTop = viewBottom + viewHeight;
    const float buttonHeight = (rectTransform->size().y + buttonFixSize.y) * node()->worldScale().y;
    const float buttonBottom = node()->position().y - buttonHeight * rectTransform->pivot().y;
    const float buttonTop = buttonBottom + buttonHeight;
    const float scrollable = contentHeight - viewHeight;
    // Leaving here also keeps the division below from meeting a zero or negative height.
    if (scrollable <= kNothingToScroll) {
        return;
    }
    float move = 0;
    // The move is just enough to bring the hidden edge to the view's edge, positive upwards and
    // negative downwards. A button that sticks out on both sides is aligned by its top.
    if (buttonTop > viewTop) {
        move = buttonTop - viewTop;
    } else if (buttonBottom < viewBottom) {
        move = buttonBottom - viewBottom;
    } else {
        return;
    }
    // The view's position is a share of the scrollable height, so the distance is divided by it: a
    // button 50 above the view, in content 400 taller than the view, moves the position by 0.125.
    start(MoveScrollRectVertical(scrollRect, lerpSpeed, maxTime, move / scrollable), "MoveScrollRectVertical");
}

// The selection frame

void ButtonJoySelectionBox::onCreate() {
    if (!rectTransform) {
        rectTransform = node()->get<RectNode>();
    }
}

void ButtonJoySelectionBox::onEnable() {
    // A full interval passes before the arrows are read, so a push held while the frame appears
    // does not move it at once.
    operationTimer = operationInterval;
}

void ButtonJoySelectionBox::SetCurrentSelector(Ref<ButtonJoySelector> newSelector, bool immediately) {
    if (joyButton) {
        // The pad's button is set before the test below, so an empty selector takes the confirm
        // target away while the frame stays on its last button.
        joyButton->button = newSelector ? newSelector->UIButton() : Ref<Button>();
    }
    if (!newSelector || !newSelector->isActiveAndEnabled()) {
        return;
    }
    // The scroll is a little faster and shorter than the interval between moves: with the default
    // values it runs for 0.27 seconds against 0.3.
    newSelector->CheckScrollRect(lerpSpeed / 0.9F, operationInterval * 0.9F);
    // The slide starts from where the frame is now, even in the middle of an earlier slide. On the
    // first selection there is no earlier button, and the origin fields keep the values they had.
    if (currentSelect && rectTransform) {
        // In the frame's own units, as it is sized while it moves.
        originSize = rectTransform->size();
        originPosition = node()->position();
        originPivot = rectTransform->pivot();
    }
    lerpTimer = immediately ? 1 : 0;
    currentSelect = newSelector;
    operationTimer = operationInterval;
}

void ButtonJoySelectionBox::onLateUpdate() {
    if (!currentSelect) {
        return;
    }
    const float step = Time::fixedDeltaTime();
    readArrows(step);
    follow(step);
}

void ButtonJoySelectionBox::readArrows(float step) {
    // A notice over everything has the arrows to itself, and a push held as it goes waits its turn again.
    if (YesNoPopupOneBtn::holdsInput()) {
        operationTimer = operationInterval;
        return;
    }
    // Once the interval has run out the timer stays at or below zero, so the next push acts
    // without delay. Selecting a neighbour fills it again.
    if (operationTimer > 0) {
        operationTimer -= step;
        return;
    }
    axisValue = arrowsAction.readVector();
    if (axisValue.length() <= kArrowPush) {
        return;
    }
    // A push across a diagonal moves sideways.
    Ref<ButtonJoySelector> next;
    if (axisValue.x > kArrowPush) {
        next = currentSelect->NearbyRight();
    } else if (axisValue.x < -kArrowPush) {
        next = currentSelect->NearbyLeft();
    } else if (axisValue.y > kArrowPush) {
        next = currentSelect->NearbyUp();
    } else if (axisValue.y < -kArrowPush) {
        next = currentSelect->NearbyDown();
    }
    // A push can pass the length test and still choose nothing: 0.4 on both axes has a length of
    // about 0.57, but neither axis is beyond 0.5. A direction without a neighbour also ends here.
    if (next) {
        SetCurrentSelector(next, false);
    }
}

void ButtonJoySelectionBox::follow(float step) {
    // The timer closes a share of what is left to 1, not a fixed amount. With a step of 0.02 and a
    // speed of 5 it goes from 0 to 0.1, 0.19 and 0.271; set to 1 it stays there, and the frame
    // sits on its button.
    lerpTimer = std::clamp(lerpTimer + (1 - lerpTimer) * std::clamp(step * lerpSpeed, 0.0F, 1.0F), 0.0F, 1.0F);
    if (!rectTransform) {
        return;
    }
    const Vec2 to = currentSelect->RectPosition();
    node()->setPosition({originPosition.x + (to.x - originPosition.x) * lerpTimer,
                         originPosition.y + (to.y - originPosition.y) * lerpTimer, 0});
    const Vec3 scale = node()->worldScale();
    // The button's size is in world units while the frame is sized in its own, so it is divided by
    // the frame's scale: a width of 200 under a scale of 2 becomes 100, plus the extra size.
    const Vec2 size = Vec2{currentSelect->RectSize().x / scale.x, currentSelect->RectSize().y / scale.y} + additiveSize;
    rectTransform->setSize(originSize + (size - originSize) * lerpTimer);
    rectTransform->setPivot(originPivot + (currentSelect->RectPivot() - originPivot) * lerpTimer);
}

}  // namespace gorvanth
