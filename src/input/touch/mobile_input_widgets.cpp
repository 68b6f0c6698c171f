/*
 * Turns pad and keyboard input into touch-control input, and adds small helpers for the phone
 * interface. The input widgets poll their source in onUpdate, through an InputAction or a legacy
 * axis name, and keep the last state so that they can act on changes. Arrow and button widgets
 * pass a change both to the virtual pad, through MobileControllerManager, and to the on-screen
 * buttons; stick widgets write only to their touch joystick. A release from here never overrides a
 * finger that still touches the control. Arrow and button widgets let go of what they hold in
 * onDisable, so the virtual pad keeps no stale press.
 */
#include "input/touch/mobile_input_widgets.h"

#include <fmt/format.h>

#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "engine/input/input.h"
#include "engine/io/preferences.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "hud/inventory/slot_drag_layer.h"
#include "input/touch/mobile_controller_manager.h"
#include "input/touch/touch_controls.h"
#include "menus/widgets/yes_no_popup_one_btn.h"

namespace gorvanth {
namespace {

using engine::Input;

// Readings must be strictly above this to count as pressed: a trigger at exactly 0.5 is still up,
// while a held key reads 1 and passes.
constexpr float kPressedAt = 0.5F;
// The preference holds the zoom multiplier itself, not the slider position, which is one less.
constexpr const char* kCameraSizeKey = "CameraSize";

// Counts connected pads only, so an empty slot shifts no index: with slots 0 and 2 connected,
// index 1 gives slot 2. An index that is negative or too high gives null.
const engine::Pad* firstPad(int index = 0) {
    int found = 0;
    for (const auto& pad : Input::pads()) {
        if (pad && pad->connected() && found++ == index) {
            return pad.get();
        }
    }
    return nullptr;
}

// An unbound control and an absent pad both read as 0, so callers can add values without checking
// either.
float padValue(std::optional<PadControl> control) {
    const engine::Pad* pad = firstPad();
    return pad && control ? pad->value(*control) : 0.0F;
}

bool anyHeld(const List<Key>& keys) {
    return keys.any([](Key key) { return Input::keyHeld(key); });
}

// Does nothing where no manager exists; the caller has stored its new value by then and will not
// send it again until it changes.
void writeAxis(const std::string& element, int value) {
    if (const Ref<MobileControllerManager> touch = MobileControllerManager::Instance()) {
        touch->SimulateAxisValue(element, static_cast<float>(value));
    }
}

/// Something else stands over the middle of the node, where a finger would press it.
bool covered(const Ref<Node>& node) {
    // A node without a rectangle has no middle to test and counts as free.
    const Ref<RectNode> rect = node->get<RectNode>();
    if (!rect) {
        return false;
    }
    const List<engine::UiHit> hits = engine::UiEvents::raycast(rect->screenRect().center());
    const Ref<Node> top = hits.empty() ? Ref<Node>() : hits.first().node;
    // The first hit is taken as the topmost. A hit on the node itself or on a child of it, such as
    // its caption, leaves it free, and so does no hit at all.
    return top && top != node && !top->isChildOf(node);
}

bool usable(const Ref<TouchButton>& button) {
    return button && button->activeAndEnabled() && button->interactable;
}

/// The arrows' buttons follow a rounded axis: left or down while negative, right or up from 1.
template <class Listener>
void pressAxis(int value, Listener& negative, Listener& positive) {
    // Going straight from -1 to 1 lets go of the negative button before the positive one is
    // pressed; at 0 both are let go.
    if (value < 1) {
        negative.setIsPressing(value < 0);
        positive.setIsPressing(false);
    } else {
        negative.setIsPressing(false);
        positive.setIsPressing(true);
    }
}

void pressButtons(const std::optional<List<Ref<TouchButton>>>& buttons) {
    if (buttons) {
        for (const Ref<TouchButton>& button : *buttons) {
            if (usable(button)) {
                button->setRawValue(true);
            }
        }
    }
}

/// A finger that still holds a button keeps it pressed.
void releaseButtons(const std::optional<List<Ref<TouchButton>>>& buttons) {
    if (buttons) {
        for (const Ref<TouchButton>& button : *buttons) {
            if (usable(button) && !button->touching()) {
                button->setRawValue(false);
            }
        }
    }
}

void simulateButton(const std::string& element, bool pressed) {
    if (const Ref<MobileControllerManager> touch = MobileControllerManager::Instance()) {
        if (pressed) {
            touch->SimulateToPressButton(element);
        } else {
            touch->SimulateToReleaseButton(element);
        }
    }
}

/// Presses or lets go of one virtual-pad button: its element on the phone's controls and the touch buttons it drives.
void holdPadButton(const std::string& element, const std::optional<List<Ref<TouchButton>>>& buttons, bool pressed) {
    simulateButton(element, pressed);
    if (pressed) {
        pressButtons(buttons);
    } else {
        releaseButtons(buttons);
    }
}

/// Moves a held state to `value`, pressing or releasing only when it changes.
template <class Press, class Release>
void changeHolding(bool& holding, bool value, Press press, Release release) {
    if (value == holding) {
        return;
    }
    // Stored before the callbacks run, so a callback that asks for the same state again returns at
    // once instead of recursing.
    holding = value;
    if (value) {
        press();
    } else {
        release();
    }
}

/// "Joy2 Axis 4" is the second pad's fourth axis; the old numbering puts the right stick on 4 and 5.
float joyAxis(std::string_view name) {
    int padNumber = 0;
    int axisNumber = 0;
    // Both numbers must parse, otherwise the axis reads 0. Pad numbers start at 1 in the name and
    // at 0 in firstPad, so "Joy0 Axis 1" finds no pad and also reads 0.
    if (std::sscanf(std::string(name).c_str(), "Joy%d Axis %d", &padNumber, &axisNumber) != 2) {
        return 0;
    }
    const engine::Pad* pad = firstPad(padNumber - 1);
    if (!pad) {
        return 0;
    }
    switch (axisNumber) {
        case 1:
            return pad->value(PadControl::LeftStickX);
        case 2:
            return -pad->value(PadControl::LeftStickY);
        case 3:
            // The two triggers share one axis: right fully pulled gives 1, left fully pulled gives
            // -1, and both pulled equally cancel to 0.
            return pad->value(PadControl::RightTrigger) - pad->value(PadControl::LeftTrigger);
        case 4:
            return pad->value(PadControl::RightStickX);
        case 5:
            return -pad->value(PadControl::RightStickY);
        case 6:
            return pad->value(PadControl::DPadRight) - pad->value(PadControl::DPadLeft);
        case 7:
            // Up is positive here, the opposite of "StickArrowY" in legacyAxis, so bindings cannot
            // swap the two names without flipping their scale.
            return pad->value(PadControl::DPadUp) - pad->value(PadControl::DPadDown);
        default:
            return 0;
    }
}

}  // namespace

// Input actions and the old axes

bool InputAction::isSet() const {
    // Tells whether anything is bound, not whether anything is pressed; MobileJoyButton uses it to
    // choose between the action and its plain key.
    return padX || padY || dpad || !keys.empty() || !keysLeft.empty() || !keysRight.empty() || !keysDown.empty() ||
           !keysUp.empty();
}

float InputAction::readFloat() const {
    // A held key counts as a full press and wins over a half-pulled trigger; several keys held
    // together still give 1.
    return std::max(padValue(padX), anyHeld(keys) ? 1.0F : 0.0F);
}

Vec2 InputAction::readVector() const {
    Vec2 value(padValue(padX), padValue(padY));
    if (dpad) {
        value.x += padValue(PadControl::DPadRight) - padValue(PadControl::DPadLeft);
        value.y += padValue(PadControl::DPadUp) - padValue(PadControl::DPadDown);
    }
    value.x += (anyHeld(keysRight) ? 1.0F : 0.0F) - (anyHeld(keysLeft) ? 1.0F : 0.0F);
    value.y += (anyHeld(keysUp) ? 1.0F : 0.0F) - (anyHeld(keysDown) ? 1.0F : 0.0F);
    // The sources are added first, so a stick at 0.6 plus the right key makes 1.6 and is cut to 1,
    // while opposite keys cancel. Each component is clamped alone, so a full diagonal is (1, 1),
    // longer than 1.
    return {clamp(value.x, -1.0F, 1.0F), clamp(value.y, -1.0F, 1.0F)};
}

float legacyAxis(std::string_view name) {
    // Numbered names are handled first, because the suffix rule below applies only to named axes.
    if (name.starts_with("Joy")) {
        return joyAxis(name);
    }
    // "RightStickX_1" becomes "RightStickX" read from the second connected pad. If there is no
    // second pad the result is 0; it does not fall back to the first.
    const bool second = name.ends_with("_1");
    const std::string_view base = second ? name.substr(0, name.size() - 2) : name;
    const engine::Pad* pad = firstPad(second ? 1 : 0);
    if (!pad) {
        return 0;
    }
    struct Named {
        std::string_view name;
        PadControl control;
        float sign;
    };
    // The vertical axes are flipped: a pad value of 0.8 on LeftStickY is returned as -0.8.
    static constexpr Named kNamed[] = {
        {"LeftStickX", PadControl::LeftStickX, 1},
        {"LeftStickY", PadControl::LeftStickY, -1},
        {"RightStickX", PadControl::RightStickX, 1},
        {"RightStickY", PadControl::RightStickY, -1},
    };
    for (const Named& named : kNamed) {
        if (named.name == base) {
            // Adding zero turns a flipped rest into plain 0, which the pad readout shows without a minus sign.
            return named.sign * pad->value(named.control) + 0.0F;
        }
    }
    if (base == "StickArrowX") {
        return pad->value(PadControl::DPadRight) - pad->value(PadControl::DPadLeft);
    }
    if (base == "StickArrowY") {
        return pad->value(PadControl::DPadDown) - pad->value(PadControl::DPadUp);
    }
    return 0;
}

// Arrows

void MobileArrowsInputSystem::ButtonListener::setIsPressing(bool value) {
    if (value == pressing) {
        return;
    }
    // Recorded even when the button cannot be used now, so a button that becomes usable in the
    // middle of a press waits for the next change.
    pressing = value;
    if (!usable(button)) {
        return;
    }
    if (value) {
        button->setRawValue(true);
    } else if (!button->touching()) {
        button->setRawValue(false);
    }
}

void MobileArrowsInputSystem::setAxisIntX(int value) {
    // Writes only on a change. A resting arrow axis therefore does not overwrite, frame after
    // frame, what another control puts on the same element.
    if (value != axisIntX) {
        axisIntX = value;
        pressAxis(value, buttonLeft, buttonRight);
        writeAxis(elementNameX, value);
    }
}

void MobileArrowsInputSystem::setAxisIntY(int value) {
    if (value != axisIntY) {
        axisIntY = value;
        pressAxis(value, buttonDown, buttonUp);
        writeAxis(elementNameY, value);
    }
}

void MobileArrowsInputSystem::onUpdate() {
    axisValue = arrowsAction.readVector();
    _global_arrows_value = axisValue;
    // Rounding turns the analog value into a step: 0.4 stays 0 and presses nothing, 0.7 becomes 1
    // and presses the right button.
    setAxisIntX(roundToInt(axisValue.x));
    setAxisIntY(roundToInt(axisValue.y));
}

void MobileArrowsInputSystem::onDisable() {
    // Zero goes through the setters, so the buttons are let go and the virtual pad's axes return
    // to rest.
    setAxisIntX(0);
    setAxisIntY(0);
    _global_arrows_value = {};
}

Vec2 MobileStickArrowsBinder::AxisListener::AxisValue() const {
    // The scales can flip an axis as well as stretch it: a reading of 0.5 with scale -1 gives
    // -0.5.
    return {legacyAxis(joyAxisX) * valueScaleX, legacyAxis(joyAxisY) * valueScaleY};
}

void MobileStickArrowsBinder::setAxisIntX(int value) {
    if (value != axisIntX) {
        axisIntX = value;
        pressAxis(value, buttonLeft, buttonRight);
        writeAxis(elementNameX, value);
    }
}

void MobileStickArrowsBinder::setAxisIntY(int value) {
    if (value != axisIntY) {
        axisIntY = value;
        pressAxis(value, buttonDown, buttonUp);
        writeAxis(elementNameY, value);
    }
}

/// Per component the stronger value stays; of two equally strong, the later listener's.
void MobileStickArrowsBinder::onUpdate() {
    if (!axisListeners) {
        return;
    }
    // Starts from rest each frame, and x and y are chosen separately, so they may come from
    // different listeners. With x readings of 0.4 and then -0.7, -0.7 stays and rounds to -1,
    // pressing left.
    axisValue = {};
    for (const AxisListener& listener : *axisListeners) {
        const Vec2 value = listener.AxisValue();
        if (!(std::abs(axisValue.x) > std::abs(value.x))) {
            axisValue.x = value.x;
        }
        if (!(std::abs(axisValue.y) > std::abs(value.y))) {
            axisValue.y = value.y;
        }
    }
    setAxisIntX(roundToInt(axisValue.x));
    setAxisIntY(roundToInt(axisValue.y));
}

void MobileStickArrowsBinder::onDisable() {
    setAxisIntX(0);
    setAxisIntY(0);
}

// Buttons

void MobileButtonInputSystem::press() {
    // The pad element and touch buttons change before the callback, so the callback already finds
    // them pressed.
    guarded("Error pressing a touch button: ", this, [&] { holdPadButton(elementName, touchButtons, true); });
    OnPressCallback();
}

void MobileButtonInputSystem::release() {
    guarded("Error releasing a touch button: ", this, [&] { holdPadButton(elementName, touchButtons, false); });
    OnReleaseCallback();
}

void MobileButtonInputSystem::setIsHolding(bool value) {
    changeHolding(holding, value, [this] { press(); }, [this] { release(); });
}

void MobileButtonInputSystem::onEnable() {
    // Calls release directly rather than through setIsHolding, which would do nothing while
    // holding is false. The release callback thus runs on each enable, even when nothing was held.
    release();
    safeLockTimer = 0;
}

void MobileButtonInputSystem::onUpdate() {
    // For safeLock seconds after enabling, input is not read. A control still held when the lock
    // ends counts as a new press then.
    if (safeLockTimer < safeLock) {
        safeLockTimer += Time::unscaledDeltaTime();
        return;
    }
    setIsHolding(buttonAction.readFloat() > kPressedAt);
    if (longPressEnabled && holding) {
        longPressTimer += Time::unscaledDeltaTime();
        if (longPressTimer > longPressTime) {
            // Minus infinity stays so whatever is added, so the long-press callback runs once per
            // hold. Letting go sets the timer back to 0 and arms it again.
            longPressTimer = -kInfinity;
            longPressCallback();
        }
    } else {
        longPressTimer = 0;
    }
}

void MobileButtonInputSystem::onDisable() {
    setIsHolding(false);
}

bool MobileJoyButtonAxis::ButtonListener::pressing() const {
    // With an axis, only a value above deadLine counts: at a deadLine of 0.5, a reading of 0.5 or
    // -1 is not a press.
    return useAxis ? legacyAxis(joyAxis) > deadLine : Input::keyHeld(keyCode);
}

bool MobileJoyButtonAxis::anyPressing() const {
    return listeners && listeners->any([](const ButtonListener& listener) { return listener.pressing(); });
}

void MobileJoyButtonAxis::press() {
    holdPadButton(elementName, touchButtons, true);
    OnPressCallback();
}

void MobileJoyButtonAxis::release() {
    holdPadButton(elementName, touchButtons, false);
    OnReleaseCallback();
}

void MobileJoyButtonAxis::setIsHolding(bool value) {
    changeHolding(holding, value, [this] { press(); }, [this] { release(); });
}

void MobileJoyButtonAxis::onEnable() {
    // Takes the real state at once, so a control already held when this is enabled counts as
    // pressed. Press or release is called directly, so one of the callbacks runs on every enable.
    holding = anyPressing();
    if (holding) {
        press();
    } else {
        release();
    }
}

void MobileJoyButtonAxis::onUpdate() {
    setIsHolding(anyPressing());
}

void MobileJoyButtonAxis::onDisable() {
    setIsHolding(false);
}

// Sticks

void MobileStickInputSystem::setHolding(bool value) {
    if (value == holding) {
        return;
    }
    // The callbacks run only when the state flips, while the stick value itself is written every
    // frame of a push.
    holding = value;
    if (value) {
        onStartPush();
    } else {
        onStopPush();
    }
}

void MobileStickInputSystem::onUpdate() {
    if (!touchJoystick || !touchJoystick->interactable) {
        return;
    }
    const Vec2 value = stickAction.readVector();
    // Measures the length of both components together: (0.3, 0.4) has length 0.5. The value is
    // written before onStartPush runs, so a handler finds the stick already moved.
    if (value.length() > deadLine) {
        touchJoystick->setRawValue(value);
        setHolding(true);
    } else if (holding && !touchJoystick->touching()) {
        // Only a push begun here is ended here, so a stick moved by a finger alone is left as it
        // is. onStopPush runs before the value is cleared, while the last direction still stands.
        setHolding(false);
        touchJoystick->setRawValue({});
    }
}

void MobileStickInputSystem::onDisable() {
    setHolding(false);
}

void MobileStickJoyBinder::onUpdate() {
    if (!touchJoystick || !touchJoystick->interactable) {
        return;
    }
    // Scaling comes before the deadLine test, so a scale of 2 lets a raw 0.3 pass as 0.6.
    const Vec2 value(legacyAxis(joyAxisX) * valueScaleX, legacyAxis(joyAxisY) * valueScaleY);
    if (value.length() > deadLine) {
        touchJoystick->setRawValue(value);
        holding = true;
    } else if (holding && !touchJoystick->touching()) {
        holding = false;
        touchJoystick->setRawValue({});
    }
}

// A pad press on a menu button

/// A held action goes on pressing; a key only presses in the frame it goes down.
void MobileJoyButton::onUpdate() {
    if (!button || !button->isActiveAndEnabled() || !button->interactable) {
        return;
    }
    const bool now = buttonAction.isSet() ? buttonAction.readFloat() > kPressedAt : Input::keyDown(keyCode);
    // The press that puts a notice over everything away, held on after it has gone, presses nothing here.
    if (YesNoPopupOneBtn::holdsInput() || heldUnderNotice_) {
        // Drops a press already begun, with neither an up nor a click sent. If the control is down
        // when the notice goes, the flag stays set until a frame reads it as up; only a press
        // after that counts.
        pressing = false;
        heldUnderNotice_ = now;
        return;
    }
    // As a finger would, the press reaches no button that a window or a cover lies over.
    if (covered(button->node())) {
        return;
    }
    if (now) {
        pressing = true;
        // Sent again in every frame the control is held; up and click follow once, in the first
        // frame it reads as up. A plain key reads as down for one frame, so its click comes a
        // frame later.
        engine::UiEvents::sendDown(button->node());
    } else if (pressing) {
        pressing = false;
        engine::UiEvents::sendUp(button->node());
        engine::UiEvents::sendClick(button->node());
    }
}

// Helpers

void MobileTouchHolder::onPointerDown(const engine::PointerEvent& /*event*/) {
    onHold();
}

void MobileTouchHolder::onPointerUp(const engine::PointerEvent& /*event*/) {
    onRelease();
}

void MobileTouchHolder::onDisable() {
    // A holder that is disabled under a finger may get no pointer-up, so the hold ends here.
    // Listeners must therefore accept a release that had no hold before it.
    onRelease();
}

void MobileTooltipPad::onPointerEnter(const engine::PointerEvent& /*event*/) {
    if (SlotDragLayer::Instance) {
        SlotDragLayer::Instance->SetOnTooltip(true);
    }
}

void MobileTooltipPad::onPointerExit(const engine::PointerEvent& /*event*/) {
    if (SlotDragLayer::Instance) {
        SlotDragLayer::Instance->SetOnTooltip(false);
    }
}

void MobileSwitch::onEnable() {
    // Without a game controller this counts as the desktop edition: toHideList is shown and
    // toShowList hidden.
    const bool phone = gc && gc->phoneVersion;
    for (const Ref<Node> hidden : toHideList) {
        setActiveIfPresent(hidden, !phone);
    }
    for (const Ref<Node> shown : toShowList) {
        setActiveIfPresent(shown, phone);
    }
    // Switches itself off after applying both lists, so they are not applied again unless
    // something enables the component.
    setEnabled(false);
}

void MobileMover::onEnable() {
    if (gc && gc->phoneVersion && _target_tr) {
        // Copies a local position, so the node lands on the target only if both parents share the
        // same frame.
        node()->setLocalPosition(_target_tr->localPosition());
    }
}

void MobileCamera::onEnable() {
    const float size = engine::prefs::getFloat(kCameraSizeKey, 1);
    if (displayText) {
        displayText->text = std::to_string(static_cast<int>(size * 100));
    }
    if (bar) {
        // The slider runs from the normal size: a stored 1.25 puts the bar at 0.25 and shows
        // "125". It is set without notifying, so opening the panel does not count as a change by
        // the player.
        bar->setValue(size - 1, Notify::No);
    }
}

void MobileCamera::OnCameraSizeChange(float scale) {
    const float size = scale + 1;
    if (gc && gc->cameraScript) {
        gc->cameraScript->zoomLevelMul = size;
    }
    // Saved even when there is no camera to zoom, so the choice is kept for later.
    engine::prefs::setFloat(kCameraSizeKey, size);
    if (displayText) {
        displayText->text = std::to_string(static_cast<int>(size * 100));
    }
}

void MobileJoyStickListener::onStart() {
    myText = get<Label>();
}

void MobileJoyStickListener::onUpdate() {
    if (!myText) {
        return;
    }
    std::string text;
    for (const auto& [label, x, y] : {std::tuple{"Left Stick : ", "LeftStickX", "LeftStickY"},
                                      std::tuple{"Right Stick : ", "RightStickX", "RightStickY"},
                                      std::tuple{"Right Stick 1 : ", "RightStickX_1", "RightStickY_1"},
                                      std::tuple{"Stick Arrow : ", "StickArrowX", "StickArrowY"},
                                      std::tuple{"Stick Arrow 1 : ", "StickArrowX_1", "StickArrowY_1"}}) {
        text += fmt::format("{}({:.2f}, {:.2f})\n", label, legacyAxis(x), legacyAxis(y));
    }
    if (Input::keyHeld(Key::Escape)) {
        text += "KeyCode.Escape\n";
    }
    // "JoystickButton3" is the fourth button of any pad, "Joystick1Button3" that of the first pad alone.
    const auto held = [](const engine::Pad* pad, int control) {
        return pad && pad->value(static_cast<PadControl>(control)) > kPressedAt;
    };
    for (const bool firstOnly : {false, true}) {
        for (int control = 0; control <= static_cast<int>(PadControl::DPadRight); ++control) {
            bool down = held(firstPad(), control);
            // firstPad counts connected pads without gaps, so the first null means there are no
            // more. The search also ends at the first pad that holds the control.
            for (int index = 1; !firstOnly && !down && firstPad(index); ++index) {
                down = held(firstPad(index), control);
            }
            if (down) {
                // The number printed is the control's position in PadControl. A control held on
                // the first pad is listed under both names, one held only on another pad just as
                // "JoystickButton".
                text += fmt::format("{}{}\n", firstOnly ? "Joystick1Button" : "JoystickButton", control);
            }
        }
    }
    myText->text = text;
}

}  // namespace gorvanth
