/*
 * Turns keys, pad controls and mouse buttons into their names and back through three tables, in
 * which an element's row number is its enumerator's value or button number. `nameOf` and
 * `mouseButtonName` index a table; the `...Named` functions search it by way of `lookUp` and give
 * nothing for an unknown name. `shownKeyName` first asks `keyNamed` whether it has a key at all,
 * and only then puts spaces in.
 */
#include "engine/input/elements.h"

#include <algorithm>
#include <array>

namespace gorvanth::engine {
namespace {

// clang-format off
constexpr auto kKeyNames = std::to_array<std::string_view>({
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4", "Keypad5", "Keypad6", "Keypad7", "Keypad8", "Keypad9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Return", "Escape", "Backspace", "Tab", "Space", "Minus", "Equals", "LeftBracket", "RightBracket", "Backslash",
    "Semicolon", "Quote", "BackQuote", "Comma", "Period", "Slash", "CapsLock",
    "Insert", "Home", "PageUp", "Delete", "End", "PageDown", "RightArrow", "LeftArrow", "DownArrow", "UpArrow",
    "KeypadDivide", "KeypadMultiply", "KeypadMinus", "KeypadPlus", "KeypadEnter", "KeypadPeriod",
    "LeftControl", "LeftShift", "LeftAlt", "LeftCommand", "RightControl", "RightShift", "RightAlt", "RightCommand",
});

constexpr auto kPadControlNames = std::to_array<std::string_view>({
    "A", "B", "X", "Y", "Left Shoulder", "Right Shoulder", "Back", "Start", "Left Stick Button", "Right Stick Button",
    "D-Pad Up", "D-Pad Down", "D-Pad Left", "D-Pad Right",
    "Left Stick X", "Left Stick Y", "Right Stick X", "Right Stick Y", "Left Trigger", "Right Trigger",
});
// clang-format on

constexpr auto kMouseButtonNames = std::to_array<std::string_view>({"Mouse0", "Mouse1", "Mouse2", "Mouse3", "Mouse4"});

// These catch a name added on one side only, but not a changed order: an enumerator and its name
// must stand at the same place.
static_assert(kKeyNames.size() == kKeyCount);
static_assert(kPadControlNames.size() == kPadControlCount);
static_assert(kMouseButtonNames.size() == kMouseButtonCount);

template <class Element>
std::optional<Element> lookUp(const auto& names, std::string_view name) {
    // The match is exact, case included. "C" is found in row 2 of the keys, which is `Key::C`.
    const auto found = std::ranges::find(names, name);
    return found != names.end() ? std::optional(static_cast<Element>(found - names.begin())) : std::nullopt;
}

}  // namespace

std::string_view nameOf(Key key) {
    return kKeyNames.at(static_cast<int>(key));
}

std::string_view nameOf(PadControl control) {
    return kPadControlNames.at(static_cast<int>(control));
}

std::string_view mouseButtonName(int button) {
    // A number outside the table throws; a negative one becomes a huge index and throws too.
    return kMouseButtonNames.at(button);
}

std::string shownKeyName(std::string_view name) {
    if (!keyNamed(name) || name.starts_with("Alpha")) {
        return std::string(name);
    }
    const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    const auto upperOrDigit = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
    std::string shown;
    for (std::size_t at = 0; at < name.size(); ++at) {
        // Only a capital or digit after a small letter starts a word: "Keypad1" becomes "Keypad
        // 1", while "F10" has no small letter and stays whole.
        if (at > 0 && lower(name[at - 1]) && upperOrDigit(name[at])) {
            shown += ' ';
        }
        shown += name[at];
    }
    return shown;
}

std::optional<Key> keyNamed(std::string_view name) {
    return lookUp<Key>(kKeyNames, name);
}

std::optional<PadControl> padControlNamed(std::string_view name) {
    return lookUp<PadControl>(kPadControlNames, name);
}

std::optional<int> mouseButtonNamed(std::string_view name) {
    return lookUp<int>(kMouseButtonNames, name);
}

}  // namespace gorvanth::engine
