// The on-screen controls of the phone edition: a stick and a button that a finger (or the mouse, standing in for
// one) holds. Each writes its elements of player 1's virtual pad through the touch control manager, whose bindings
// turn them into the player's actions.
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/pointer.h"
#include "engine/ui/signal.h"

namespace gorvanth {

/// A stick: the value is the knob's offset from the middle, as a share of the radius, at most 1 long.
class TouchStick : public Component, public engine::PressHandler, public engine::DragHandler {
public:
    static constexpr int kNoPointer = -100;

    std::string elementNameX = "LeftStickX";
    std::string elementNameY = "LeftStickY";
    /// Canvas units from the middle at which the value reaches 1.
    float radius = 40;
    /// Above 0: the radius is this share of the base's width instead, so the stick keeps its feel at any size.
    float radiusShare = 0;
    /// The stick's base comes to where the finger lands.
    bool followsFinger = false;
    bool interactable = true;
    Ref<Node> knob;
    Ref<Node> base;
    /// Where the base of a stick that follows the finger rests, and how large it is there.
    Ref<RectNode> restAt;
    /// A finger came down on the stick, and lifted from it.
    engine::Signal<> onTouchBegin;
    engine::Signal<> onTouchEnd;

    Vec2 rawValue() const { return value_; }
    void setRawValue(Vec2 value);
    bool touching() const { return pointerId_ != kNoPointer; }
    int pointerId() const { return pointerId_; }

    bool dragsAtOnce() const override { return true; }
    void onPointerDown(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;
    /// Keeps the value on the finger, whatever set it in between.
    void onUpdate() override;
    void onDisable() override;

private:
    void follow(Vec2 screenPoint);
    float currentRadius() const;
    void rest();

    Vec2 value_;
    Vec2 fingerAt_;
    Vec3 restingBase_;
    int pointerId_ = kNoPointer;
};

/// A button: pressed while a finger is on it.
class TouchButton : public Component, public engine::PressHandler {
public:
    std::string elementName;
    bool interactable = true;

    bool rawValue() const { return pressed_; }
    void setRawValue(bool pressed);
    bool touching() const { return fingers_ > 0; }
    bool activeAndEnabled() const;

    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;
    void onDisable() override;

private:
    bool pressed_ = false;
    int fingers_ = 0;
};

}  // namespace gorvanth
