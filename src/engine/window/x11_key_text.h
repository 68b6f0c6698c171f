// What a key press types under the X server's own keyboard layout, read from the window system's message for it.
#pragma once

#include <cstdint>
#include <optional>

struct SDL_SysWMmsg;

namespace gorvanth::engine {

/// The sign that the X server's layout gives the key press of `message`, with Shift, Caps Lock and the layout's
/// other levels as they stood; none for a message that is not an X key press, or a key that types no sign.
std::optional<char32_t> x11KeyText(const SDL_SysWMmsg& message);

/// The sign of an X key symbol: the Latin-1 symbols and those that carry a Unicode code point; none for the rest
/// (function keys, and the older symbols of other scripts).
std::optional<char32_t> signOfKeySymbol(std::uint32_t symbol);

}  // namespace gorvanth::engine
