// Fitting the interface to the shape of the screen.
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "hud/main_gui.h"
#include "hud/widgets/mouse_cursor_set.h"
#include "menus/menu_gui.h"
#include "menus/screens/fader.h"
#include "menus/widgets/non_clickable_gui.h"

namespace gorvanth {

namespace {

/// Wider than 16:9, the interface keeps its height and the sides grow; otherwise it keeps its width.
constexpr float kWidestAtFullWidth = 1.778f;

// A null root, or a root with no Canvas, is skipped without effect, so the caller can pass an
// empty Ref<Node>() for a GUI that does not exist.
void matchHeight(Ref<Node> root, float match) {
    if (const Ref<Canvas> canvas = root ? root->get<Canvas>() : Ref<Canvas>()) {
        canvas->matchHeight = match;
    }
}

}  // namespace

void MenuGUI::SetResolutionAspect() {
    // When there is a cameraScript, only its actualCamera counts, even if that is null; a null
    // camera is treated as not wide.
    const Ref<Camera> camera = gc->cameraScript ? gc->cameraScript->actualCamera : Camera::main();
    // The test is strict and the limit is rounded up: 1920x1080 gives 1.7777, which is not above
    // 1.778, so match is 0. A 2560x1080 screen gives 2.37, so match is 1.
    const bool wide = camera && camera->aspect() > kWidestAtFullWidth;
    const float match = wide ? 1.0f : 0.0f;
    for (const Ref<MainGUI> gui : {gc->mainGUI, gc->mainGUI2, gc->mainGUI3, gc->mainGUI4}) {
        matchHeight(gui ? gui->node() : Ref<Node>(), match);
    }
    for (const Ref<NonClickableGUI> gui :
         {gc->nonClickableGUI, gc->nonClickableGUI2, gc->nonClickableGUI3, gc->nonClickableGUI4, gc->nuggetDisplay}) {
        matchHeight(gui ? gui->node() : Ref<Node>(), match);
    }
    if (wide && gc->loadComplete && gc->mainGUI && gc->mainGUI->faderReal) {
        gc->mainGUI->faderReal->RemoveLetterboxSides();
    }
    if (gc->mouseCursorSet) {
        gc->mouseCursorSet->SetupCursors();
    }
}

}  // namespace gorvanth
