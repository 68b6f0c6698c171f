#include "engine/window/open_url.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/window/screen.h"

namespace gorvanth::engine {

bool openUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        logWarning("only web addresses are opened");
        return false;
    }
    return Screen::hasWindow() && SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace gorvanth::engine
