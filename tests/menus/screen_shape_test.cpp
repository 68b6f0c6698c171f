// The interface keeps its width on screens up to 16:9 and its height on wider ones.
#include "camera/camera_script.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_node.h"
#include "engine/window/screen.h"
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

// A window resized by hand, not through the settings, is fitted likewise: on a wide one the toolbar stays inside the
// screen's height instead of keeping the width of the shape the game started with.
TEST_F(ScreenShapeTest, AWindowResizedByHandIsFittedByItsNewShape) {
    startGame();
    const Ref<Node> toolbar = gc->mainGUI->toolbar->find("ToolbarBack");
    const auto toolbarShare = [&] {
        return toolbar->get<RectNode>()->screenRect().height / static_cast<float>(engine::Screen::height());
    };
    const float atTheStart = toolbarShare();
    const std::pair<engine::Resolution, float> rows[] = {
        {{2560, 1000}, 1}, {{1280, 1024}, 0}, {{2560, 1080}, 1}, {{1280, 720}, 0}};
    for (const auto& [size, match] : rows) {
        engine::Screen::setResolution(size.width, size.height, false);
        runFrames(3);
        const std::string window = std::to_string(size.width) + "x" + std::to_string(size.height);
        EXPECT_EQ(gc->mainGUI->get<Canvas>()->matchHeight, match) << window;
        EXPECT_EQ(gc->nonClickableGUI->get<Canvas>()->matchHeight, match) << window;
        // The toolbar is as tall a share of the screen as at the start, or a smaller one on a narrower screen.
        EXPECT_LE(toolbarShare(), atTheStart * 1.001F) << window;
    }
}

}  // namespace
}  // namespace gorvanth
