/*
 * Collects device events in a queue and turns them into one steady picture of the input for each
 * frame. `Input::post` only queues; `Input::beginFrame` saves the last frame's buttons as
 * previous, applies events in order until one has to wait, and then updates `InputMapper`. All of
 * it lives in a single `InputState`, which the static `Input` functions read. Going down or up is
 * never stored but found by comparing held with previous, so the saving has to come before any
 * event is applied.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <deque>
#include <optional>

#include "engine/input/input_player.h"
#include "engine/scene/frame.h"
#include "engine/window/screen.h"

namespace gorvanth::engine {
namespace {

// The stick's zone is measured on the tilt of both axes together, the trigger's on its own value.
constexpr float kStickDeadZone = 0.2f;
constexpr float kTriggerDeadZone = 0.05f;
/// The finger that the mouse stands for.
constexpr long long kMouseFinger = -1;
/// What one notch of the wheel gives on "Mouse ScrollWheel".
constexpr float kAxisPerNotch = 0.2f;

struct FixedButton {
    std::string_view name;
    Key key;
};

/// A name may have several rows.
constexpr FixedButton kFixedButtons[] = {
    {"Menu", Key::Escape},
    {"Chat", Key::T},
    {"Submit", Key::Return},
    {"Submit", Key::KeypadEnter},
    {"Cancel", Key::Escape},
    // The developer controls keep off the function keys and keypad 7 to 9 and plus, which jump to a floor.
    {"Teleport", Key::Insert},
    {"Teleport2", Key::Keypad0},
    {"ZoomIn", Key::Equals},
    {"ZoomOut", Key::Minus},
    {"Pause", Key::P},
    {"SlowMo1", Key::Keypad1},
    {"SlowMo2", Key::Keypad2},
    {"Invincible", Key::Keypad3},
    {"InterfaceOff", Key::Keypad4},
    {"NextLevel", Key::Keypad5},
    {"IncreaseMusicVol", Key::RightBracket},
    {"DecreaseMusicVol", Key::LeftBracket},
};

// Runs one of the key tests over every row of the name, so a name with two keys answers true if
// either does. A name without a row fails rather than reading as released, so a misspelling shows
// up.
bool anyKeyOf(std::string_view name, bool (*test)(Key)) {
    bool known = false;
    for (const FixedButton& button : kFixedButtons) {
        if (button.name == name) {
            known = true;
            if (test(button.key)) {
                return true;
            }
        }
    }
    if (!known) {
        fail("There is no input button named " + std::string(name));
    }
    return false;
}

// Opposite keys cancel out to 0, and two keys for the same direction count once, so the result is
// -1, 0 or 1.
float keyAxis(Key negative, Key otherNegative, Key positive, Key otherPositive) {
    return (Input::keyHeld(positive) || Input::keyHeld(otherPositive) ? 1.0f : 0.0f) -
           (Input::keyHeld(negative) || Input::keyHeld(otherNegative) ? 1.0f : 0.0f);
}

// Held state now and at the end of the last frame, by index. An index out of range reads as not
// held, because `bitset`'s own `[]` does not check it.
template <int Count>
struct Buttons {
    std::bitset<Count> held;
    std::bitset<Count> previous;

    bool isHeld(int index) const { return index >= 0 && index < Count && held[index]; }
    bool wasHeld(int index) const { return index >= 0 && index < Count && previous[index]; }
    bool wentDown(int index) const { return isHeld(index) && !wasHeld(index); }
    bool wentUp(int index) const { return !isHeld(index) && wasHeld(index); }
    bool anyWentDown() const { return (held & ~previous).any(); }
    /// Setting it would undo a change made in this frame.
    bool mustWait(int index, bool down) const { return isHeld(index) != wasHeld(index) && isHeld(index) != down; }
};

// Callbacks that each live as long as their owning component.
template <class... Arguments>
class Listeners {
public:
    void add(Ref<Component> owner, std::function<void(Arguments...)> listener) {
        entries_.push_back({owner, std::move(listener)});
    }

    void tell(Arguments... arguments) {
        // Entries of destroyed owners are dropped here, on the next call, as nothing removes them
        // earlier.
        std::erase_if(entries_, [](const Entry& entry) { return !entry.owner; });
        // The loop runs over a copy because a listener may add another one, which could move the
        // entries; the new one is first told next time. The owner is tested again since an earlier
        // listener may have destroyed it.
        for (const Entry& entry : std::vector(entries_)) {
            if (entry.owner) {
                guarded("Error in input listener: ", entry.owner, [&] { entry.listener(arguments...); });
            }
        }
    }

private:
    struct Entry {
        Ref<Component> owner;
        std::function<void(Arguments...)> listener;
    };
    std::vector<Entry> entries_;
};

bool lifted(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

// The sign is ignored so that a stick counts in both directions. Exactly 0.5 is not pressed.
bool isPressed(float value) {
    return std::abs(value) > 0.5f;
}

// Gives a control's value from raw readings, so it serves this frame's and the last one's alike. A
// stick's axis depends on its partner axis too.
float withoutDeadZone(const std::array<float, kPadControlCount>& raw, PadControl control) {
    const auto at = [&](PadControl which) { return raw[static_cast<int>(which)]; };
    const auto stick = [&](PadControl x, PadControl y) {
        const float tilt = std::hypot(at(x), at(y));
        // Beyond the zone the tilt is stretched to start at 0 again, keeping its direction. Raw x
        // 0.3 and y 0.4 tilt by 0.5, which becomes 0.3 / 0.8 = 0.375, so x reads 0.6 * 0.375 =
        // 0.225. The limit of 1 holds back corners, where the tilt can exceed 1, and the test also
        // keeps a centred stick from dividing by zero.
        return tilt > kStickDeadZone
                   ? at(control) / tilt * std::min((tilt - kStickDeadZone) / (1 - kStickDeadZone), 1.0f)
                   : 0.0f;
    };
    switch (control) {
        case PadControl::LeftStickX:
        case PadControl::LeftStickY:
            return stick(PadControl::LeftStickX, PadControl::LeftStickY);
        case PadControl::RightStickX:
        case PadControl::RightStickY:
            return stick(PadControl::RightStickX, PadControl::RightStickY);
        default:
            // Triggers and buttons are not stretched: 0.06 stays 0.06.
            return at(control) > kTriggerDeadZone ? at(control) : 0;
    }
}

// Kept outside `InputState`, so `Input::reset` leaves them set.
std::function<std::string()> readSystemClipboard;
std::function<bool(const std::string&)> writeSystemClipboard;

}  // namespace

/// Each `apply` gives false when its event has to wait for the next frame.
struct InputState {
    std::deque<InputEvent> queue;

    Buttons<kKeyCount> keys;
    // Unlike `keys`, this also takes the system's repeats, and it is emptied every frame.
    std::bitset<kKeyCount> typedKeys;
    std::string typedText;
    std::string composingText;
    bool textEntry = false;
    std::string clipboard;

    Buttons<kMouseButtonCount> mouseButtons;
    /// Empty until the device has told where the pointer is.
    std::optional<Vec2> mousePosition;
    Vec2 mouseDelta;
    float wheel = 0;

    // Runs in step with `fingers`: an entry is added to or erased from both at the same index.
    std::vector<Touch> touches;
    /// The device's number for each entry of `touches`.
    std::vector<long long> fingers;
    // The finger that moves the mouse. When it lifts, no finger already down takes its place; the
    // next one to come down on an empty screen does.
    std::optional<long long> fingerOnMouse;
    bool mouseActsAsFinger = false;

    // Shared, because callers may hold on to a pad after it has left the list.
    std::vector<std::shared_ptr<Pad>> pads;
    bool focused = true;
    Listeners<const Pad&, bool> padListeners;
    Listeners<bool> focusListeners;

    void startFrame() {
        keys.previous = keys.held;
        typedKeys.reset();
        typedText.clear();
        mouseButtons.previous = mouseButtons.held;
        mouseDelta = {};
        wheel = 0;
        // Backwards, so that erasing an entry does not shift those still to be visited. Lifted
        // fingers go now, having been listed for the frame in which they lifted.
        for (int index = static_cast<int>(touches.size()) - 1; index >= 0; --index) {
            if (lifted(touches[index].phase)) {
                touches.erase(touches.begin() + index);
                fingers.erase(fingers.begin() + index);
            } else {
                // A finger counts as still until an event of this frame moves it.
                touches[index].phase = TouchPhase::Stationary;
                touches[index].delta = {};
            }
        }
        for (const auto& pad : pads) {
            pad->previousRaw_ = pad->raw_;
        }
    }

    // A finger that acts as the mouse counts through the left button. A connected pad prevents
    // idleness even when nobody touches it.
    bool idle() const { return keys.held.none() && mouseButtons.held.none() && wheel == 0 && pads.empty(); }

    bool apply(const KeyEvent& event) {
        const int index = static_cast<int>(event.key);
        // A press and release posted together are split: the press is applied, then the release
        // would undo it and waits. The next frame has the press in `previous`, and the release
        // goes through.
        if (keys.mustWait(index, event.down)) {
            return false;
        }
        if (event.down) {
            typedKeys.set(index);
        }
        // A repeat types but never presses, so a key that lost its hold with the focus is not
        // pressed again by repeats.
        if (!event.repeat) {
            keys.held.set(index, event.down);
        }
        return true;
    }

    bool apply(const MouseMoveEvent& event) {
        // A click counts where it happened, not where the pointer went afterwards.
        if (mouseButtons.held != mouseButtons.previous) {
            return false;
        }
        // The pointer gets its new place without adding to `mouseDelta`.
        if (event.placed) {
            mousePosition = event.position;
            return true;
        }
        moveMouse(event.position);
        if (mouseActsAsFinger && mouseButtons.isHeld(0)) {
            touch({kMouseFinger, TouchPhase::Moved, event.position});
        }
        return true;
    }

    bool apply(const MouseButtonEvent& event) {
        // Answering true drops the event; false would leave it at the front and block the queue
        // for good.
        if (event.button < 0 || event.button >= kMouseButtonCount) {
            return true;
        }
        if (mouseButtons.mustWait(event.button, event.down)) {
            return false;
        }
        mouseButtons.held[event.button] = event.down;
        // A release is passed on even with the setting off, so that a finger begun before it was
        // switched off still ends. Without such a finger, `touch` ignores it.
        if (event.button == 0 && (mouseActsAsFinger || !event.down)) {
            touch({kMouseFinger, event.down ? TouchPhase::Began : TouchPhase::Ended, pointer()});
        }
        return true;
    }

    bool apply(const MouseWheelEvent& event) {
        wheel += event.notches;
        return true;
    }

    bool apply(const TouchEvent& event) {
        // A finger that began or lifted in this frame takes no further event until the next, so
        // each of these phases is seen for a frame and a reused number starts a new touch. Plain
        // moves may pile up.
        if (const Touch* known = touchOf(event.finger);
            known != nullptr && (known->phase == TouchPhase::Began || lifted(known->phase))) {
            return false;
        }
        // Has to be tested before `touch` adds this finger to the list.
        if (event.phase == TouchPhase::Began && touches.empty()) {
            fingerOnMouse = event.finger;
        }
        touch(event);
        if (fingerOnMouse == event.finger) {
            moveMouse(event.position);
            mouseButtons.held[0] = !lifted(event.phase);
            if (lifted(event.phase)) {
                fingerOnMouse.reset();
            }
        }
        return true;
    }

    bool apply(const TextEvent& event) {
        // Dropped for good rather than kept for a field that opens later.
        if (event.fromKey && !textEntry) {
            return true;
        }
        // Finished text also clears the unfinished text that it replaces.
        composingText = event.composing ? event.text : "";
        if (!event.composing) {
            typedText += event.text;
        }
        return true;
    }

    bool apply(const PadConnectedEvent& event) {
        // A second report of a known id changes nothing, so ids in the list stay unique.
        if (!padWithId(event.padId)) {
            // A copy of the pointer, not a reference into `pads`, so the pad stays reachable if
            // the list changes meanwhile. The mapper learns of it before the listeners do.
            const auto pad = pads.emplace_back(std::make_shared<Pad>(event));
            InputMapper::padConnected(pad);
            padListeners.tell(*pad, true);
        }
        return true;
    }

    bool apply(const PadDisconnectedEvent& event) {
        if (const auto pad = padWithId(event.padId)) {
            pad->connected_ = false;
            // Both are cleared so that a held pad shows neither a value nor a change. Erasing it
            // then moves later pads up: the second becomes the one read by "Joy1 Axis 3".
            pad->raw_ = pad->previousRaw_ = {};
            std::erase(pads, pad);
            InputMapper::padDisconnected(pad);
            padListeners.tell(*pad, false);
        }
        return true;
    }

    bool apply(const PadControlEvent& event) {
        const auto pad = padWithId(event.padId);
        if (!pad) {
            return true;
        }
        const int index = static_cast<int>(event.control);
        const bool pressed = isPressed(pad->raw_[index]);
        // Waits only if half way was crossed in this frame and the new value would cross back.
        // From 0 to 0.8, a following 0.1 waits, while 1.0 is applied at once.
        if (pressed != isPressed(pad->previousRaw_[index]) && pressed != isPressed(event.value)) {
            return false;
        }
        pad->raw_[index] = std::clamp(event.value, -1.0f, 1.0f);
        return true;
    }

    bool apply(const FocusEvent& event) {
        if (focused == event.focused) {
            return true;
        }
        focused = event.focused;
        // `previous` is left alone, so whatever was held in the last frame reads as going up in
        // this one. Canceled fingers leave the list at the next frame's start.
        if (!focused) {
            keys.held.reset();
            mouseButtons.held.reset();
            fingerOnMouse.reset();
            for (Touch& finger : touches) {
                finger.phase = TouchPhase::Canceled;
            }
        }
        focusListeners.tell(focused);
        return true;
    }

    /// Where the pointer is: until a device says, the middle of the screen, so that nothing leans toward a corner
    /// that nobody pointed at.
    Vec2 pointer() const { return mousePosition.value_or(Screen::size() / 2); }

    void moveMouse(Vec2 position) {
        // Moves within a frame add up. The step is taken before the position is overwritten, and
        // the first one counts from the middle of the screen.
        mouseDelta += position - pointer();
        mousePosition = position;
    }

    // The pointer is good only until `touches` gains or loses an entry.
    Touch* touchOf(long long finger) {
        const auto found = std::ranges::find(fingers, finger);
        return found != fingers.end() ? &touches[found - fingers.begin()] : nullptr;
    }

    // Updates a known finger or adds one that begins. Other phases of an unknown finger are
    // ignored, such as the lift of one whose start was never seen.
    void touch(const TouchEvent& event) {
        if (Touch* known = touchOf(event.finger)) {
            known->delta += event.position - known->position;
            known->position = event.position;
            // Once lifted, a finger keeps that phase until it is removed.
            if (!lifted(known->phase)) {
                known->phase = lifted(event.phase) ? event.phase : TouchPhase::Moved;
            }
        } else if (event.phase == TouchPhase::Began) {
            // With ids 0 and 2 in the list, the new finger gets 1.
            int fingerId = 0;
            while (std::ranges::find(touches, fingerId, &Touch::fingerId) != touches.end()) {
                ++fingerId;
            }
            touches.push_back({.fingerId = fingerId, .position = event.position});
            fingers.push_back(event.finger);
        }
    }

    std::shared_ptr<Pad> padWithId(int id) const {
        const auto found = std::ranges::find(pads, id, &Pad::id);
        return found != pads.end() ? *found : nullptr;
    }
};

namespace {

InputState state;

// These tie the two functions to the engine's input and reset phases.
const PhaseHook kBeginFrame(Phase::Input, Input::beginFrame);
const PhaseHook kReset(Phase::Reset, Input::reset);

// Relies on `PadControl` listing all buttons first, up to `DPadRight`; sticks and triggers do not
// count.
bool anyPadButton(bool (*test)(const Pad&, PadControl)) {
    for (const auto& pad : state.pads) {
        for (int button = 0; button <= static_cast<int>(PadControl::DPadRight); ++button) {
            if (test(*pad, static_cast<PadControl>(button))) {
                return true;
            }
        }
    }
    return false;
}

/// The pad, counted from 1, of an axis named "Joy1 Axis 3" to "Joy4 Axis 3": both triggers on one axis.
std::optional<int> combinedTriggerPad(std::string_view name) {
    constexpr std::string_view kPrefix = "Joy";
    constexpr std::string_view kSuffix = " Axis 3";
    // The length leaves room for exactly one character between the two parts: 3 + 1 + 7 = 11, as
    // in "Joy2 Axis 3". "Joy12 Axis 3" is too long.
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix) || name.size() != kPrefix.size() + 1 + kSuffix.size()) {
        return std::nullopt;
    }
    const char digit = name[kPrefix.size()];
    if (digit < '1' || digit > '4') {
        return std::nullopt;
    }
    return digit - '0';
}

}  // namespace

float Pad::value(PadControl control) const {
    return withoutDeadZone(raw_, control);
}

bool Pad::wentDown(PadControl control) const {
    // Half way is measured after the dead zone: a stick at raw 0.6 reads about 0.5, so it must go
    // further. A stick thrown from full left to full right within one frame was pressed before and
    // does not count as going down.
    return isPressed(value(control)) && !isPressed(withoutDeadZone(previousRaw_, control));
}

void Pad::setVibration(float left, float right) {
    // Does nothing for an unplugged pad or one without motors.
    if (supportsVibration()) {
        device_.setMotors(std::clamp(left, 0.0f, 1.0f), std::clamp(right, 0.0f, 1.0f));
    }
}

bool Input::keyHeld(Key key) {
    return state.keys.isHeld(static_cast<int>(key));
}

bool Input::keyDown(Key key) {
    return state.keys.wentDown(static_cast<int>(key));
}

bool Input::keyUp(Key key) {
    return state.keys.wentUp(static_cast<int>(key));
}

bool Input::keyTyped(Key key) {
    return state.typedKeys.test(static_cast<int>(key));
}

bool Input::anyKeyDown() {
    return state.keys.anyWentDown() || state.mouseButtons.anyWentDown() ||
           anyPadButton([](const Pad& pad, PadControl button) { return pad.wentDown(button); });
}

bool Input::anyKeyHeld() {
    return state.keys.held.any() || state.mouseButtons.held.any() ||
           anyPadButton([](const Pad& pad, PadControl button) { return isPressed(pad.value(button)); });
}

Vec2 Input::mousePosition() {
    return state.pointer();
}

Vec2 Input::mouseDelta() {
    return state.mouseDelta;
}

bool Input::mouseHeld(int button) {
    return state.mouseButtons.isHeld(button);
}

bool Input::mouseDown(int button) {
    return state.mouseButtons.wentDown(button);
}

bool Input::mouseUp(int button) {
    return state.mouseButtons.wentUp(button);
}

float Input::mouseWheel() {
    return state.wheel;
}

// The live list, not a copy: the next `beginFrame` changes it.
const std::vector<Touch>& Input::touches() {
    return state.touches;
}

void Input::setMouseActsAsFinger(bool on) {
    state.mouseActsAsFinger = on;
}

bool Input::mouseActsAsFinger() {
    return state.mouseActsAsFinger;
}

bool Input::buttonHeld(std::string_view name) {
    return anyKeyOf(name, keyHeld);
}

bool Input::buttonDown(std::string_view name) {
    return anyKeyOf(name, keyDown);
}

// With two keys on one name, letting go of either answers true, even while the other is held.
bool Input::buttonUp(std::string_view name) {
    return anyKeyOf(name, keyUp);
}

// Tries the names with a meaning of their own first. What remains is read as a fixed button, 1
// while held and 0 otherwise, and an unknown name fails there.
float Input::axis(std::string_view name) {
    if (name == "Horizontal") {
        return keyAxis(Key::A, Key::LeftArrow, Key::D, Key::RightArrow);
    }
    if (name == "Vertical") {
        return keyAxis(Key::S, Key::DownArrow, Key::W, Key::UpArrow);
    }
    if (name == "Mouse ScrollWheel") {
        // Three notches give 0.6; the result is not limited to 1.
        return state.wheel * kAxisPerNotch;
    }
    if (const std::optional<int> pad = combinedTriggerPad(name)) {
        if (*pad < 1 || *pad > static_cast<int>(state.pads.size())) {
            return 0;
        }
        const Pad& of = *state.pads[*pad - 1];
        // Left at 0.8 and right at 0.3 give 0.5; both fully pressed cancel out to 0.
        return of.value(PadControl::LeftTrigger) - of.value(PadControl::RightTrigger);
    }
    return buttonHeld(name) ? 1 : 0;
}

const std::string& Input::typedText() {
    return state.typedText;
}

const std::string& Input::composingText() {
    return state.composingText;
}

void Input::setTextEntry(bool on) {
    state.textEntry = on;
    // An unfinished text would otherwise linger and show up in the next field.
    if (!on) {
        state.composingText.clear();
    }
}

bool Input::textEntry() {
    return state.textEntry;
}

std::string Input::clipboard() {
    return readSystemClipboard ? readSystemClipboard() : state.clipboard;
}

bool Input::setClipboard(std::string text) {
    // The system gets the text before it is moved away. The private copy is kept even if the
    // system refuses.
    const bool written = !writeSystemClipboard || writeSystemClipboard(text);
    state.clipboard = std::move(text);
    return written;
}

const std::vector<std::shared_ptr<Pad>>& Input::pads() {
    return state.pads;
}

void Input::onPadConnection(Ref<Component> owner, std::function<void(const Pad&, bool)> listener) {
    state.padListeners.add(owner, std::move(listener));
}

bool Input::focused() {
    return state.focused;
}

void Input::onFocusChange(Ref<Component> owner, std::function<void(bool)> listener) {
    state.focusListeners.add(owner, std::move(listener));
}

void Input::post(InputEvent event) {
    state.queue.push_back(std::move(event));
}

void Input::beginFrame() {
    state.startFrame();
    // An event leaves the queue only once applied, so one that waits stays in front and the order
    // holds. Listeners may post during this: a `deque` keeps its front element in place when it
    // grows at the back, and the new event can still be applied in this frame.
    while (!state.queue.empty() &&
           std::visit([](const auto& event) { return state.apply(event); }, state.queue.front())) {
        state.queue.pop_front();
    }
    // Comes last, so that the mapper sees this frame's events.
    InputMapper::update(state.idle());
}

// Passing empty functions goes back to the private clipboard.
void Input::setSystemClipboard(std::function<std::string()> get, std::function<bool(const std::string&)> set) {
    readSystemClipboard = std::move(get);
    writeSystemClipboard = std::move(set);
}

void Input::reset() {
    state = {};
    InputMapper::reset();
}

}  // namespace gorvanth::engine
