// The interface keeps its width on screens up to 16:9 and its height on wider ones.
#include "camera/camera_script.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "hud/main_gui.h"
#include "menus/menu_gui.h"
#include "menus/widgets/non_clickable_gui.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

using ScreenShapeTest = GameTest;

TEST_F(ScreenShapeTest, EveryPlayersInterfaceMatchesTheWidthOrOnWideScreensTheHeight) {
    startInArena("Soldier", {.players = 4});
    Camera& camera = *gc->cameraScript->actualCamera;
    const Rect whole = camera.viewport;
    const float aspect = camera.aspect();
    const std::pair<float, float> rows[] = {{16.0F / 9, 0}, {4.0F / 3, 0}, {21.0F / 9, 1}};
    for (const auto& [shape, match] : rows) {
        camera.viewport = {0, 0, whole.width * shape / aspect, whole.height};
        gc->menuGUI->SetResolutionAspect();
        for (const Ref<MainGUI> gui : {gc->mainGUI, gc->mainGUI2, gc->mainGUI3, gc->mainGUI4}) {
            EXPECT_EQ(gui->get<Canvas>()->matchHeight, match) << shape;
        }
        for (const Ref<NonClickableGUI> gui :
             {gc->nonClickableGUI, gc->nonClickableGUI2, gc->nonClickableGUI3, gc->nonClickableGUI4}) {
            EXPECT_EQ(gui->get<Canvas>()->matchHeight, match) << shape;
        }
    }
    camera.viewport = whole;
}

}  // namespace
}  // namespace gorvanth
