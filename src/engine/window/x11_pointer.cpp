// Kept apart from the rest of the window's code: the X headers define many short names as macros.
#include "engine/window/x11_pointer.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace gorvanth::engine {

std::optional<std::pair<int, int>> x11PointerOnScreen(std::uint32_t windowId) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    SDL_SysWMinfo info;
    // SDL checks this version before it fills the struct, so it must be set before the query.
    SDL_VERSION(&info.version);
    // `subsystem` is filled only once the query succeeds, and it must name X11 before `info.x11`
    // may be read.
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) == SDL_FALSE || info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    Display* display = info.info.x11.display;
    Window root = 0;
    Window child = 0;
    std::pair<int, int> place;
    int inWindowX = 0;
    int inWindowY = 0;
    unsigned int buttons = 0;
    // False when the pointer is on another X screen than the window. Xlib writes all the results,
    // so the unused ones need variables too.
    if (XQueryPointer(display, info.info.x11.window, &root, &child, &place.first, &place.second, &inWindowX, &inWindowY,
                      &buttons) == False) {
        return std::nullopt;
    }
    return place;
#else
    (void)windowId;
    return std::nullopt;
#endif
}

}  // namespace gorvanth::engine
