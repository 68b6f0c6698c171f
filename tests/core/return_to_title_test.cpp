// Leaving a game for the title without loading the scene again: one camera, opaque panels and the placeholder player.
#include "agents/agent.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "hud/main_gui.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

Ref<CanvasGroup> toolbarGroup(int number) {
    return gc->mainGUIOf(number)->toolbar->get<CanvasGroup>();
}

bool backOnTheTitle() {
    return gc->menuGUI->titleScreen && !gc->awakenedObjects && gc->didWaitForRealStart && !gc->levelTransitioning;
}

TEST_F(GameTest, AFourPlayerGameReturnsToTheTitleInPlaceWithOneCameraAndOpaquePanels) {
    startGame({.players = 4});
    gc->splitScreenModeFourPlayer = "Split";
    runFrames(3);
    ASSERT_TRUE(gc->splitScreen);
    ASSERT_TRUE(gc->splitCameraOf(4)->node()->activeSelf());
    for (int number = 2; number <= kMaxPlayers; ++number) {
        toolbarGroup(number)->alpha = 0;
    }
    gc->noSceneChangeReturn = true;
    // The options turned the lighting off during the game; the title's lighting starts afresh from that.
    ASSERT_TRUE(gc->cameraScript->originalCamera->lighting);
    gc->lightingType = "None";
    const Ref<Node> scene = findInScene("ScriptObject");
    gc->loadLevel->QuitToMainMenu("QuitToMainMenuButton");
    ASSERT_TRUE(runUntil(backOnTheTitle, 10s));

    EXPECT_TRUE(scene) << "the scene was not loaded again";
    EXPECT_FALSE(gc->splitScreen);
    EXPECT_TRUE(gc->cameraScript->node()->activeSelf());
    EXPECT_FALSE(gc->cameraScript->originalCamera->lighting);
    for (int number = 1; number <= kMaxPlayers; ++number) {
        EXPECT_FALSE(gc->splitCameraOf(number)->node()->activeSelf()) << number;
    }
    for (int number = 2; number <= kMaxPlayers; ++number) {
        EXPECT_EQ(toolbarGroup(number)->alpha, 1) << number;
    }
    const Ref<Agent> placeholder = gc->tempPlayerAgent;
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(gc->playerAgent, placeholder);
    EXPECT_EQ(placeholder->node()->name, "TempPlayerAgent");
    EXPECT_FALSE(gc->agentList.contains(placeholder));

    // A second return finds the placeholder it made the first time.
    gc->didWaitForRealStart = false;
    gc->ReturnToMainMenu();
    EXPECT_EQ(gc->tempPlayerAgent, placeholder);
    EXPECT_EQ(gc->playerAgent, placeholder);
}

}  // namespace
}  // namespace gorvanth
