// The widgets that sit beside the touch controls: bridges that let a pad or keyboard plugged into the phone drive the
// on-screen arrows, buttons and sticks (each reading either an input action or the old named axes and keys), a
// press of a menu button by pad or key, and small helpers of the phone's interface.
#pragma once

#include <optional>

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/input/elements.h"
#include "engine/ui/pointer.h"
#include "engine/ui/signal.h"

namespace gorvanth {

class TouchButton;
class TouchStick;

/// An action of the player's pad or keyboard, read as a value or as a direction. Its controls are those of the first
/// connected pad; keys count as fully pressed.
struct InputAction {
    std::optional<PadControl> padX;
    std::optional<PadControl> padY;  ///< for a direction
    List<Key> keys;                  ///< held: 1
    List<Key> keysLeft, keysRight, keysDown, keysUp;
    /// The pad's d-pad gives the direction too.
    bool dpad = false;

    bool isSet() const;
    float readFloat() const;
    Vec2 readVector() const;
};

/// The old named axes: "Joy1 Axis 1" and on for each pad, and "LeftStickX", "RightStickY_1", "StickArrowX" and the
/// like for the first and second pad. Y is positive downwards, as those axes always were. Unknown names read 0.
float legacyAxis(std::string_view name);

/// Four arrow buttons and two axes of the virtual pad from one direction action.
class MobileArrowsInputSystem : public Component {
public:
    /// An arrow's touch button and whether the pad holds it.
    struct ButtonListener {
        Ref<TouchButton> button;
        bool pressing = false;

        bool IsPressing() const { return pressing; }
        void setIsPressing(bool value);
    };

    InputAction arrowsAction;
    std::string elementNameX = "uiX";
    std::string elementNameY = "uiY";
    Vec2 axisValue;
    ButtonListener buttonUp, buttonDown, buttonLeft, buttonRight;

    /// The value last read by an enabled widget; zero once it is disabled.
    static Vec2 ArrowsValue() { return _global_arrows_value; }
    int AxisIntX() const { return axisIntX; }
    int AxisIntY() const { return axisIntY; }
    void setAxisIntX(int value);
    void setAxisIntY(int value);

    void onUpdate() override;
    void onDisable() override;

private:
    static inline Vec2 _global_arrows_value;
    int axisIntX = 0;
    int axisIntY = 0;
};

/// The same arrows from the old named axes, the strongest of its listeners winning per component.
class MobileStickArrowsBinder : public Component {
public:
    using ButtonListener = MobileArrowsInputSystem::ButtonListener;

    struct AxisListener {
        std::string joyAxisX;
        std::string joyAxisY;
        float valueScaleX = 1;
        float valueScaleY = 1;

        Vec2 AxisValue() const;
    };

    std::optional<List<AxisListener>> axisListeners;
    std::string elementNameX = "uiX";
    std::string elementNameY = "uiY";
    Vec2 axisValue;
    ButtonListener buttonUp, buttonDown, buttonLeft, buttonRight;

    int AxisIntX() const { return axisIntX; }
    int AxisIntY() const { return axisIntY; }
    void setAxisIntX(int value);
    void setAxisIntY(int value);

    void onUpdate() override;
    void onDisable() override;

private:
    int axisIntX = 0;
    int axisIntY = 0;
};

/// One button of the virtual pad from a value action, with a long press and a short lock after it is enabled.
class MobileButtonInputSystem : public Component {
public:
    InputAction buttonAction;
    std::string elementName;
    std::optional<List<Ref<TouchButton>>> touchButtons;
    engine::Signal<> OnPressCallback;
    engine::Signal<> OnReleaseCallback;
    bool longPressEnabled = false;
    float longPressTime = 0.333F;
    engine::Signal<> longPressCallback;
    float longPressTimer = 0;
    float safeLock = 0.25F;  ///< seconds after enabling during which the action is ignored
    float safeLockTimer = 0;

    bool IsHolding() const { return holding; }
    void setIsHolding(bool value);

    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;

private:
    void press();
    void release();
    bool holding = false;
};

/// One button of the virtual pad from keys or the old named axes.
class MobileJoyButtonAxis : public Component {
public:
    struct ButtonListener {
        bool useAxis = false;
        std::string joyAxis;
        float deadLine = 0.5F;
        Key keyCode = Key::Space;

        bool pressing() const;
    };

    std::optional<List<ButtonListener>> listeners;
    std::string elementName;
    std::optional<List<Ref<TouchButton>>> touchButtons;
    engine::Signal<> OnPressCallback;
    engine::Signal<> OnReleaseCallback;

    bool IsHolding() const { return holding; }
    void setIsHolding(bool value);

    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;

private:
    bool anyPressing() const;
    void press();
    void release();
    bool holding = false;
};

/// A touch stick moved by a direction action; a finger on it keeps its own value.
class MobileStickInputSystem : public Component {
public:
    Ref<TouchStick> touchJoystick;
    InputAction stickAction;
    float deadLine = 0.1F;
    engine::Signal<> onStartPush;
    engine::Signal<> onStopPush;

    bool Holding() const { return holding; }
    void setHolding(bool value);

    void onUpdate() override;
    void onDisable() override;

private:
    bool holding = false;
};

/// A touch stick moved by two of the old named axes.
class MobileStickJoyBinder : public Component {
public:
    Ref<TouchStick> touchJoystick;
    std::string joyAxisX = "Joy1 Axis 1";
    std::string joyAxisY = "Joy1 Axis 2";
    float valueScaleX = 1;
    float valueScaleY = -1;
    float deadLine = 0.05F;
    bool holding = false;

    void onUpdate() override;
};

/// A pad button or key pressing a menu button, as a finger would.
class MobileJoyButton : public Component {
public:
    Ref<Button> button;
    Key keyCode = Key::Return;
    InputAction buttonAction;
    bool pressing = false;

    Ref<Button> UIButton() const { return button; }
    void setUIButton(Ref<Button> value) { button = value; }
    Key KeyCodeValue() const { return keyCode; }
    const InputAction& InputSystemValue() const { return buttonAction; }
    void setInputSystemValue(InputAction value) { buttonAction = std::move(value); }

    void onUpdate() override;
    void onDisable() override { pressing = false; }

private:
    /// A press that a notice over everything took stays its own until it is let go.
    bool heldUnderNotice_ = false;
};

/// Tells of a finger that holds it and lets go; a hold never outlives the control.
class MobileTouchHolder : public Component, public engine::PressHandler {
public:
    engine::Signal<> onHold;
    engine::Signal<> onRelease;

    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;
    void onDisable() override;
};

/// Shows the inventory's tooltip while a finger is over it.
class MobileTooltipPad : public Component, public engine::HoverHandler {
public:
    void onPointerEnter(const engine::PointerEvent& event) override;
    void onPointerExit(const engine::PointerEvent& event) override;
};

/// Hides some objects and shows others on the phone, once, when enabled.
class MobileSwitch : public Component {
public:
    List<Ref<Node>> toHideList;
    List<Ref<Node>> toShowList;

    void onEnable() override;
};

/// Takes another node's place on the phone.
class MobileMover : public Component {
public:
    Ref<Node> _target_tr;

    void onEnable() override;
};

/// The camera-size bar: its value 0 to 1 gives a zoom of 1 to 2, shown as a percentage.
class MobileCamera : public Component {
public:
    Ref<Label> displayText;
    Ref<ScrollBar> bar;

    void onEnable() override;
    void OnCameraSizeChange(float scale);
};

/// A readout of the pads' axes and buttons, for trying pads out.
class MobileJoyStickListener : public Component {
public:
    Ref<Label> myText;

    void onStart() override;
    void onUpdate() override;
};

}  // namespace gorvanth
