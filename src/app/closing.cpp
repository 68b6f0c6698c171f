#include "app/closing.h"

#include "core/game_controller.h"
#include "engine/scene/frame.h"
#include "menus/menu_gui.h"

namespace gorvanth {
namespace {

/// The longest that a game which is asked to close takes its leave before it ends all the same: its quit needs a
/// frame or two and a save, while a host on a lost network must not keep a closed window on the screen (seconds).
constexpr std::chrono::seconds kLongestLeave{3};

}  // namespace

void Closing::begin() {
    if (since_) {
        return;
    }
    since_ = std::chrono::steady_clock::now();
    logInfo("The game is asked to close");
    if (gc && gc->menuGUI) {
        gc->menuGUI->QuitGameUnasked();
    } else {
        requestQuit();
    }
}

bool Closing::takingLeave() const {
    if (std::chrono::steady_clock::now() - *since_ < kLongestLeave) {
        return true;
    }
    logWarning("The game's leave took too long; it closes without waiting for the rest");
    requestQuit();
    return false;
}

}  // namespace gorvanth
