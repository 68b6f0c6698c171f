// The things a player can press or move, and the names under which bindings show and store them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gorvanth::engine {

/// A key by its place on the keyboard. The name of a key is that of its enumerator.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Return, Escape, Backspace, Tab, Space, Minus, Equals, LeftBracket, RightBracket, Backslash,
    Semicolon, Quote, BackQuote, Comma, Period, Slash, CapsLock,
    Insert, Home, PageUp, Delete, End, PageDown, RightArrow, LeftArrow, DownArrow, UpArrow,
    KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter, KeypadPeriod,
    LeftControl, LeftShift, LeftAlt, LeftCommand, RightControl, RightShift, RightAlt, RightCommand,
};

/// A control of a pad. Buttons and triggers run from 0 to 1; sticks from -1 to 1, positive right and up.
enum class PadControl {
    A, B, X, Y, LeftShoulder, RightShoulder, Back, Start, LeftStickButton, RightStickButton,
    DPadUp, DPadDown, DPadLeft, DPadRight,
    LeftStickX, LeftStickY, RightStickX, RightStickY, LeftTrigger, RightTrigger,
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::RightCommand) + 1;
inline constexpr int kPadControlCount = static_cast<int>(PadControl::RightTrigger) + 1;

/// Mouse buttons are numbered 0 left, 1 right, 2 middle, 3 and 4 side, and named "Mouse0" to "Mouse4".
inline constexpr int kMouseButtonCount = 5;
inline constexpr std::string_view kMouseWheelUp = "Mouse Wheel Up";
inline constexpr std::string_view kMouseWheelDown = "Mouse Wheel Down";

std::string_view nameOf(Key key);
/// "A", "Left Shoulder", "Left Stick Button", "D-Pad Up", "Left Stick X", "Right Trigger" and so on.
std::string_view nameOf(PadControl control);
std::string_view mouseButtonName(int button);

/// A key's name as a player reads it, its words apart: "LeftAlt" shows as "Left Alt", "UpArrow" as "Up Arrow",
/// "Keypad1" as "Keypad 1". The digit row's "Alpha0" to "Alpha9" keep their names, which the menus shorten to the
/// digit; every other name, a pad's or the mouse's among them, comes back as it is.
std::string shownKeyName(std::string_view name);

std::optional<Key> keyNamed(std::string_view name);
std::optional<PadControl> padControlNamed(std::string_view name);
std::optional<int> mouseButtonNamed(std::string_view name);

}  // namespace gorvanth::engine
