// The base of the widgets: something that can be pointed at, pressed and selected, and that shows which it is.
// It shows its state on the graphics whose `widget` it is.
#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/signal.h"
#include "engine/ui/theme.h"

namespace gorvanth::engine {

enum class Transition {
    None,
    /// A theme frame takes the theme's look for the state; any other image is multiplied by `colors`.
    Tint,
    /// The image shows the one of `sprites`, where there is one.
    SpriteSwap,
};

template <class T>
struct PerState {
    T normal{};
    T highlighted{};
    T pressed{};
    T selected{};
    T disabled{};

    const T& operator[](WidgetState state) const {
        const T* const values[] = {&normal, &highlighted, &pressed, &selected, &disabled};
        return *values[static_cast<int>(state)];
    }
};

enum class Navigation {
    /// It has no neighbours, and a press does not select it.
    None,
    /// The nearest widget in that direction, unless one is named.
    Automatic,
    /// Only the named neighbours.
    Explicit,
};

enum class Toward { Up, Down, Left, Right };

class Selectable : public Component, public HoverHandler, public PressHandler, public SelectHandler {
public:
    bool interactable = true;

    Transition transition = Transition::Tint;
    PerState<Color> colors{.pressed = {0.75F, 0.75F, 0.75F, 1}, .disabled = {0.6F, 0.6F, 0.6F, 0.6F}};
    PerState<const Sprite*> sprites;

    Navigation navigation = Navigation::Automatic;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;

    /// Also asks the groups above it.
    bool isInteractable() const;
    WidgetState state() const;
    bool isHovered() const { return hovered_; }
    bool isPressed() const { return pressed_; }

    /// Makes its node the current selection.
    void select();
    /// Empty when there is none.
    Ref<Selectable> neighbour(Toward direction) const;

    // A subclass that overrides these calls them too.
    void onPointerEnter(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onSelect() override { selected_ = true; }
    void onDeselect() override { selected_ = false; }
    void onEnable() override;
    void onDisable() override;

protected:
    /// Whether the event is one of the left button, on a widget that can be used.
    bool accepts(const PointerEvent& event) const { return event.button == PointerButton::Left && isInteractable(); }

private:
    bool hovered_ = false;
    bool pressed_ = false;
    bool selected_ = false;
};

}  // namespace gorvanth::engine
