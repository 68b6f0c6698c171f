// Kept apart from the rest of the window's code: the X headers define many short names as macros.
#include "engine/window/x11_key_text.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace gorvanth::engine {

namespace {

constexpr std::uint32_t kUnicodeSymbols = 0x01000000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

}  // namespace

std::optional<char32_t> signOfKeySymbol(std::uint32_t symbol) {
    if ((symbol >= 0x20 && symbol <= 0x7E) || (symbol >= 0xA0 && symbol <= 0xFF)) {
        return static_cast<char32_t>(symbol);
    }
    if (symbol > kUnicodeSymbols && symbol - kUnicodeSymbols <= kLastCodePoint) {
        const auto sign = static_cast<char32_t>(symbol - kUnicodeSymbols);
        // Control characters and surrogates are no signs to type.
        if (sign >= 0xA0 && (sign < 0xD800 || sign > 0xDFFF)) {
            return sign;
        }
    }
    return std::nullopt;
}

std::optional<char32_t> x11KeyText(const SDL_SysWMmsg& message) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (message.subsystem != SDL_SYSWM_X11 || message.msg.x11.event.type != KeyPress) {
        return std::nullopt;
    }
    XKeyEvent press = message.msg.x11.event.xkey;
    char bytes[16];
    KeySym symbol = NoSymbol;
    XLookupString(&press, bytes, sizeof bytes, &symbol, nullptr);
    return symbol == NoSymbol ? std::nullopt : signOfKeySymbol(static_cast<std::uint32_t>(symbol));
#else
    static_cast<void>(message);
    return std::nullopt;
#endif
}

}  // namespace gorvanth::engine
