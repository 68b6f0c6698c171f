// Things to press: a button, and a toggle that may stand in a group of which only one is on.
#pragma once

#include "engine/ui/widgets/selectable.h"

namespace gorvanth::engine {

class Button : public Selectable {
public:
    Signal<> onClick;

    void onPointerClick(const PointerEvent& event) override;
    void onSubmit() override { onPointerClick({}); }
};

class Toggle : public Selectable {
public:
    /// Enabled while the toggle is on.
    Ref<Image> checkmark;
    Signal<bool> onValueChanged;

    bool isOn() const { return on_; }
    void setOn(bool on, Notify notify = Notify::Yes);
    void joinGroup(Ref<ToggleGroup> group);

    void onPointerClick(const PointerEvent& event) override;
    void onSubmit() override { onPointerClick({}); }

private:
    Ref<ToggleGroup> group_;
    bool on_ = false;
};

class ToggleGroup final : public Component {
public:
    /// Whether a click may switch off the one that is on.
    bool allowsNone = false;

    /// Empty when none is on.
    Ref<Toggle> current() const;

private:
    friend class Toggle;

    List<Ref<Toggle>> toggles_;
};

/// Announces what the pointer does to its node, for a screen that wants no component of its own there.
class PointerSignals final : public Component, public HoverHandler, public PressHandler {
public:
    Signal<> onEnter;
    Signal<> onExit;
    Signal<> onDown;
    Signal<> onUp;
    Signal<> onClick;

    void onPointerEnter(const PointerEvent& /*event*/) override { onEnter(); }
    void onPointerExit(const PointerEvent& /*event*/) override { onExit(); }
    void onPointerDown(const PointerEvent& /*event*/) override { onDown(); }
    void onPointerUp(const PointerEvent& /*event*/) override { onUp(); }
    void onPointerClick(const PointerEvent& /*event*/) override { onClick(); }
};

}  // namespace gorvanth::engine
