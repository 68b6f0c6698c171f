// What a device reports. The window, the tests and the tools all hand these to `Input::post`.
// Positions are screen pixels from the bottom left corner.
#pragma once

#include <functional>
#include <string>
#include <variant>

#include "engine/engine.h"
#include "engine/input/elements.h"

namespace gorvanth::engine {

struct KeyEvent {
    Key key;
    bool down = true;
    /// Sent again by the system while the key is held.
    bool repeat = false;
};

struct MouseMoveEvent {
    Vec2 position;
    /// The window moved or changed size under a pointer that stayed still: its place in the window is new, but the
    /// mouse did not move.
    bool placed = false;
};

struct MouseButtonEvent {
    int button = 0;
    bool down = true;
};

struct MouseWheelEvent {
    /// Positive away from the player.
    float notches = 0;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct TouchEvent {
    /// Any number that tells this finger from the others that are down.
    long long finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
};

/// Typed text, in UTF-8.
struct TextEvent {
    std::string text;
    /// An input method's unfinished text, which replaces the previous one.
    bool composing = false;
    /// A key's own letter, read from the key while the system gave no text; it counts only when a field has
    /// taken the keyboard by the frame in which the key is read.
    bool fromKey = false;
};

struct PadConnectedEvent {
    int padId = 0;
    std::string name = "Gamepad";
    /// Sets the two motors, 0 to 1. Empty for a pad that has none.
    std::function<void(float, float)> setMotors;
};

struct PadDisconnectedEvent {
    int padId = 0;
};

struct PadControlEvent {
    int padId = 0;
    PadControl control = PadControl::A;
    float value = 0;
};

struct FocusEvent {
    bool focused = true;
};

using InputEvent = std::variant<KeyEvent, MouseMoveEvent, MouseButtonEvent, MouseWheelEvent, TouchEvent, TextEvent,
                                PadConnectedEvent, PadDisconnectedEvent, PadControlEvent, FocusEvent>;

}  // namespace gorvanth::engine
