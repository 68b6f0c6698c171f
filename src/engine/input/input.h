// The keyboard, the mouse, the fingers and the pads as they stand in this frame.
// Events are posted at any time and take effect together at the start of the next frame.
// Actions that a player can rebind are read through `InputPlayer` instead.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_event.h"

namespace gorvanth::engine {

struct Touch {
    /// The lowest number that was free when the finger came down.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    /// How far it moved in this frame.
    Vec2 delta;
};

/// A pad. One that was unplugged reads as untouched for as long as anyone holds on to it.
class Pad {
public:
    explicit Pad(PadConnectedEvent device) : device_(std::move(device)) {}

    int id() const { return device_.padId; }
    const std::string& name() const { return device_.name; }
    bool connected() const { return connected_; }
    /// With the dead zone taken out.
    float value(PadControl control) const;
    /// The control went past half way in this frame.
    bool wentDown(PadControl control) const;

    bool supportsVibration() const { return connected_ && device_.setMotors != nullptr; }
    /// Levels from 0 to 1. The motors run until they are set again.
    void setVibration(float left, float right);
    void stopVibration() { setVibration(0, 0); }

private:
    friend struct InputState;

    PadConnectedEvent device_;
    bool connected_ = true;
    std::array<float, kPadControlCount> raw_{};
    std::array<float, kPadControlCount> previousRaw_{};
};

class Input {
public:
    // Keyboard.
    static bool keyHeld(Key key);
    static bool keyDown(Key key);
    static bool keyUp(Key key);
    /// Down, or repeated by the system while held: for text fields.
    static bool keyTyped(Key key);
    /// Any key, mouse button or pad button.
    static bool anyKeyDown();
    static bool anyKeyHeld();

    // Mouse. Positions are screen pixels from the bottom left corner.
    static Vec2 mousePosition();
    static Vec2 mouseDelta();
    static bool mouseHeld(int button);
    static bool mouseDown(int button);
    static bool mouseUp(int button);
    /// Notches turned in this frame, positive away from the player.
    static float mouseWheel();

    // Fingers. The first finger down also moves the mouse and holds its left button.
    /// A finger that lifted is still listed in that frame, as ended or canceled.
    static const std::vector<Touch>& touches();
    /// The phone edition's setting: the mouse with its left button held counts as a finger.
    static void setMouseActsAsFinger(bool on);
    static bool mouseActsAsFinger();

    // The fixed buttons and axes, which cannot be rebound: "Menu", "Chat", "Submit", "Cancel", the developer's
    // buttons, "Horizontal", "Vertical" and "Mouse ScrollWheel". Any other name throws.
    // "Joy1 Axis 3" to "Joy4 Axis 3" are the triggers of the pads in the order they were plugged in, on one axis: the
    // left one pushes it towards 1, the right one towards -1. A pad that is not there reads 0.
    static bool buttonHeld(std::string_view name);
    static bool buttonDown(std::string_view name);
    static bool buttonUp(std::string_view name);
    static float axis(std::string_view name);

    // Text.
    /// The UTF-8 text typed in this frame.
    static const std::string& typedText();
    /// What an input method is still putting together.
    static const std::string& composingText();
    /// On while a text field has the focus: lets input methods and on-screen keyboards come up.
    static void setTextEntry(bool on);
    static bool textEntry();
    /// The system's clipboard when there is a window, and a private one otherwise.
    static std::string clipboard();
    /// False when the system's clipboard would not take the text.
    static bool setClipboard(std::string text);

    // Pads.
    /// In the order they were plugged in.
    static const std::vector<std::shared_ptr<Pad>>& pads();
    /// The listener is told of every pad that comes or goes, until its owner is destroyed.
    static void onPadConnection(Ref<Component> owner, std::function<void(const Pad& pad, bool connected)> listener);

    // Focus. Losing it releases every key and button.
    static bool focused();
    static void onFocusChange(Ref<Component> owner, std::function<void(bool focused)> listener);

    // For the window, the frame loop and tests.
    static void post(InputEvent event);
    /// Applies the posted events and updates the input players. A second change of one button waits for the next
    /// frame, with all that follows it, so that even the shortest tap is held for a frame.
    static void beginFrame();
    /// The setter answers whether the system took the text.
    static void setSystemClipboard(std::function<std::string()> get, std::function<bool(const std::string&)> set);
    /// Forgets all devices, events, listeners and input players' settings.
    static void reset();
};

}  // namespace gorvanth::engine
