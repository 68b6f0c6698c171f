/*
 * Works out what state a widget is in and which widget lies next to it. Pointer and selection
 * callbacks set flags, and state() combines them with the interactable switches at each call, so a
 * change in a group above shows without a refresh. A press also selects the widget through
 * UiEvents.
 */
#include "engine/ui/widgets/selectable.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_events.h"

namespace gorvanth::engine {
namespace {

/// Prefers what is near and straight ahead of the edge that faces the direction.
Ref<Selectable> nearestToward(const Selectable& from, Vec2 direction) {
    const Ref<Canvas> root = Canvas::rootOf(from.node());
    if (!root || !from.get<RectNode>()) {
        return {};
    }
    const Rect own = from.get<RectNode>()->screenRect();
    // The direction is a unit step along one axis, so this is the middle of the side it faces: for
    // a 200 by 50 widget going right, 100 to the right of the centre.
    const Vec2 edge = own.center() + own.size() * direction / 2;
    Ref<Selectable> best;
    float bestScore = 0;
    for (const Ref<Selectable> other : root->node()->getAllInChildren<Selectable>()) {
        if (other == &from || other->navigation == Navigation::None || !other->enabled() || !other->isInteractable() ||
            !other->get<RectNode>() || !Canvas::shows(other->node())) {
            continue;
        }
        const Vec2 offset = other->get<RectNode>()->screenRect().center() - edge;
        const float ahead = dot(offset, direction);
        // The score falls with distance and with the angle. 100 straight ahead gives 100 / 10000 =
        // 0.01; 100 ahead and 100 aside gives 100 / 20000 = 0.005. Testing ahead first also keeps
        // a zero offset out of the division.
        if (ahead > 0 && ahead / offset.lengthSquared() > bestScore) {
            bestScore = ahead / offset.lengthSquared();
            best = other;
        }
    }
    return best;
}

}  // namespace

bool Selectable::isInteractable() const {
    for (Ref<Node> above = node(); above && interactable; above = above->parent()) {
        if (const Ref<CanvasGroup> group = above->get<CanvasGroup>();
            group && group->enabled() && !group->interactable) {
            return false;
        }
    }
    return interactable;
}

WidgetState Selectable::state() const {
    // The order ranks the flags: a widget that is both pressed and hovered shows as pressed.
    if (!isInteractable()) {
        return WidgetState::Disabled;
    }
    if (pressed_) {
        return WidgetState::Pressed;
    }
    if (selected_) {
        return WidgetState::Selected;
    }
    return hovered_ ? WidgetState::Highlighted : WidgetState::Normal;
}

void Selectable::select() {
    UiEvents::select(node());
}

Ref<Selectable> Selectable::neighbour(Toward direction) const {
    const Ref<Selectable> named[] = {selectOnUp, selectOnDown, selectOnLeft, selectOnRight};
    // Both arrays follow the order of Toward, whose value is the index; up is positive y.
    constexpr Vec2 kDirections[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    const auto index = static_cast<std::size_t>(direction);
    if (navigation == Navigation::None) {
        return {};
    }
    return named[index] || navigation == Navigation::Explicit ? named[index] : nearestToward(*this, kDirections[index]);
}

void Selectable::onPointerEnter(const PointerEvent& /*event*/) {
    hovered_ = true;
}

void Selectable::onPointerExit(const PointerEvent& /*event*/) {
    hovered_ = false;
}

void Selectable::onPointerDown(const PointerEvent& event) {
    if (!accepts(event)) {
        return;
    }
    pressed_ = true;
    if (navigation != Navigation::None) {
        select();
    }
}

void Selectable::onPointerUp(const PointerEvent& event) {
    // Does not ask isInteractable(), so a widget switched off while held is still released.
    if (event.button == PointerButton::Left) {
        pressed_ = false;
    }
}

void Selectable::onEnable() {
    // onDisable cleared the flag, but the selection may be on this node by now.
    selected_ = UiEvents::selected() == node();
}

void Selectable::onDisable() {
    hovered_ = false;
    pressed_ = false;
    selected_ = false;
}

}  // namespace gorvanth::engine
