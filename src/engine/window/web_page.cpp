/*
 * Hands SDL a null-terminated copy of the address, which a view cannot promise.
 */
#include "engine/window/web_page.h"

#include <string>

#include <SDL.h>

namespace gorvanth::engine {

bool openWebPage(std::string_view address) {
    return !address.empty() && SDL_OpenURL(std::string(address).c_str()) == 0;
}

}  // namespace gorvanth::engine
