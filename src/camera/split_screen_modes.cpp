// The split-screen modes in play: the player's options, unless the screen is too narrow or too wide to halve.
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/render/camera.h"
#include "menus/menu_gui.h"

namespace gorvanth {
namespace {

/// Aspect ratios of the shared view, width over height, between which halves and quarters stay playable.
constexpr float kNarrowestSplitAspect = 1.7f;
constexpr float kWidestSplitAspect = 1.8f;

/// The shared camera's aspect. While the split views show, its camera is off, so it is switched on to be measured.
float sharedAspect(bool measureWhileSplit) {
    const Ref<CameraScript> shared = gc->cameraScript;
    if (!shared || !shared->originalCamera) {
        return 0;
    }
    const Ref<Node> holder = shared->node();
    const bool wake = measureWhileSplit && gc->splitScreen;
    if (wake) {
        holder->setActive(true);
    }
    const float aspect = shared->originalCamera->aspect();
    if (wake) {
        holder->setActive(false);
    }
    return aspect;
}

}  // namespace

void MenuGUI::SetSplitScreen(bool startingGame) {
    const float aspect = sharedAspect(!startingGame);
    const SessionDataBig& options = *gc->sessionDataBig;
    if (aspect < kNarrowestSplitAspect || aspect > kWidestSplitAspect) {
        gc->splitScreenMode = "Full";
        gc->splitScreenModeFourPlayer = "Full";
    } else {
        gc->splitScreenMode = options.splitScreenMode;
        gc->splitScreenModeFourPlayer = options.splitScreenModeFourPlayer;
    }
}

}  // namespace gorvanth
