// Local co-op views: the shared view splits as two players part and merges as they meet; more players get a view
// each.
#include "agents/agent.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "engine/window/screen.h"
#include "hud/main_gui.h"
#include "hud/widgets/minimap.h"
#include "input/target_image.h"
#include "input/touch/mobile_controller_manager.h"
#include "menus/menu_gui.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

class SplitScreenTest : public GameTest {
protected:
    /// Both players stand on the arena's middle row, so many tiles apart, until a switch may follow a switch.
    void standApart(float tiles) {
        place(gc->playerAgent, at(-tiles / 2));
        place(gc->playerAgent2, at(tiles / 2));
        runFor(2s);
    }

    static bool on(const Ref<CameraScript>& camera) { return camera && camera->node()->activeInHierarchy(); }
};

TEST_F(SplitScreenTest, TheModesFollowTheOptionsOnlyOnAScreenThatHalvesWell) {
    startInArena("Soldier", {.players = 2});
    gc->sessionDataBig->splitScreenMode = "FullAndSplit";
    gc->sessionDataBig->splitScreenModeFourPlayer = "Split";
    Camera& shared = *gc->cameraScript->originalCamera;
    const Rect whole = shared.viewport;
    const float wide = shared.aspect();
    struct Row {
        float widthShare;  ///< of the shared view, which sets its aspect
        bool startingGame;
        bool options;
    };
    // 16:9 takes the options; 4:3 and 21:9 keep one shared view, at a start and when the pause menu closes.
    const Row rows[] = {
        {1, true, true},
        {1, false, true},
        {(4.0F / 3) / wide, true, false},
        {(21.0F / 9) / wide, false, false},
    };
    for (const Row& row : rows) {
        gc->splitScreenMode = "";
        gc->splitScreenModeFourPlayer = "";
        shared.viewport = {0, 0, whole.width * row.widthShare, whole.height};
        gc->menuGUI->SetSplitScreen(row.startingGame);
        EXPECT_EQ(gc->splitScreenMode, row.options ? "FullAndSplit" : "Full") << row.widthShare;
        EXPECT_EQ(gc->splitScreenModeFourPlayer, row.options ? "Split" : "Full") << row.widthShare;
    }
    shared.viewport = whole;
}

TEST_F(SplitScreenTest, TwoPlayersSplitBeyondTwentyFourUnitsAndMergeOnlyBelowTwenty) {
    startInArena("Soldier", {.players = 2});
    gc->splitScreenMode = "FullAndSplit";
    const float tile = 0.64F;
    struct Step {
        float units;
        bool split;
    };
    // Going apart, then back together: between 20 and 24 units the view stays as it was.
    const Step steps[] = {{23.5F, false}, {25, true}, {22, true}, {19, false}, {22, false}};
    for (const Step& step : steps) {
        standApart(step.units / tile);
        EXPECT_EQ(gc->splitScreen, step.split) << step.units;
        EXPECT_EQ(on(gc->cameraScriptS1), step.split) << step.units;
        EXPECT_EQ(on(gc->cameraScriptS2), step.split) << step.units;
        EXPECT_NE(on(gc->cameraScript), step.split) << step.units;
        const Ref<CameraScript> own = step.split ? gc->cameraScriptS2 : gc->cameraScript;
        EXPECT_EQ(gc->playerAgent2->agentCamera, own) << step.units;
    }
    standApart(25 / tile);
    // Each view draws its own player's reticle and not the other's.
    const int second = gc->playerAgent2->targetImage->spr->node()->layer();
    EXPECT_EQ(second, 15);
    EXPECT_TRUE(gc->cameraScriptS2->originalCamera->draws(second));
    EXPECT_FALSE(gc->cameraScriptS1->originalCamera->draws(second));
    EXPECT_FLOAT_EQ(gc->cameraScriptS1->originalCamera->viewport.width, 0.495F);
    EXPECT_FLOAT_EQ(gc->cameraScriptS2->originalCamera->viewport.x, 0.505F);
    ASSERT_TRUE(gc->cameraScriptS1->dividerImage);
    EXPECT_TRUE(gc->cameraScriptS1->dividerImage->enabled());
}

TEST_F(SplitScreenTest, InFullModeTheViewNeverSplits) {
    startInArena("Soldier", {.players = 2});
    gc->splitScreenMode = "Full";
    // Fifteen units apart from north to south, beyond the split's 13.5.
    place(gc->playerAgent, at(0, -12));
    place(gc->playerAgent2, at(0, 12));
    runFor(2s);
    EXPECT_FALSE(gc->splitScreen);
    EXPECT_FALSE(on(gc->cameraScriptS2));
    EXPECT_EQ(gc->playerAgent2->agentCamera, gc->cameraScript);
    // Player 2 is brought back beside player 1 instead.
    const float apart = (gc->playerAgent2->tr->position().xy() - gc->playerAgent->tr->position().xy()).length();
    EXPECT_LT(apart, 2.0F);
}

TEST_F(SplitScreenTest, ThreePlayersInSplitModeGetThreeViewsAndTheFourthQuarterIsCovered) {
    startInArena("Soldier", {.players = 3});
    gc->splitScreenModeFourPlayer = "Split";
    runFrames(3);
    EXPECT_TRUE(gc->splitScreen);
    EXPECT_TRUE(on(gc->cameraScriptS1));
    EXPECT_TRUE(on(gc->cameraScriptS2));
    EXPECT_TRUE(on(gc->cameraScriptS3));
    EXPECT_FALSE(on(gc->cameraScriptS4));
    EXPECT_FALSE(on(gc->cameraScript));
    EXPECT_EQ(gc->playerAgent3->agentCamera, gc->cameraScriptS3);
    const Rect third = gc->cameraScriptS3->originalCamera->viewport;
    EXPECT_FLOAT_EQ(third.y, 0);
    EXPECT_FLOAT_EQ(third.height, 0.495F);
    const Ref<Image> blocker = gc->cameraScriptS1->player4Blocker;
    ASSERT_TRUE(blocker) << "the fourth quarter has its cover";
    EXPECT_TRUE(blocker->enabled());
}

TEST_F(SplitScreenTest, EachQuarterShowsAsMuchFloorAboveAndBelowItsMiddleAsAWholeScreenAtItsZoom) {
    startInArena("Soldier", {.players = 4});
    gc->splitScreenModeFourPlayer = "Split";
    runFor(3s);
    ASSERT_TRUE(gc->splitScreen);
    // The orthographic size is 5.4 over the zoom factor whatever part of the screen a view fills, so a quarter at 0.6
    // shows 9 units above and below its middle, in half the screen's height.
    for (const Ref<CameraScript>& view :
         {gc->cameraScriptS1, gc->cameraScriptS2, gc->cameraScriptS3, gc->cameraScriptS4}) {
        const Camera& camera = *view->originalCamera;
        EXPECT_NEAR(camera.zoom(), 0.6F, 0.01F);
        EXPECT_NEAR(camera.worldRect().height, 2 * Camera::kBaseSize / 0.6F, 0.05F);
    }
}

TEST_F(SplitScreenTest, OnThePhonePlayerOnesControlsShowBesideTheCoveredQuarter) {
    startInArena("Soldier", {.players = 3, .edition = Edition::Phone});
    gc->splitScreenModeFourPlayer = "Split";
    // Until the curtains over the floor have parted, the controls keep out of the way.
    runFor(1.2s);
    ASSERT_TRUE(gc->cameraScriptS1->player4Blocker->enabled());
    const Ref<Node> knob = MobileControllerManager::Instance()->node()->findDeep("StickAim")->find("Knob");
    const Vec2 middle = knob->get<RectNode>()->screenRect().center();
    ASSERT_GT(middle.x, Screen::size().x / 2);
    // The small map fills the covered quarter, so the stick stands just above it, over player 2's view.
    ASSERT_GT(middle.y, Screen::size().y / 2) << "the aim stick keeps out of the covered quarter";
    // The picture counts its rows from the top, the interface from the bottom.
    const engine::Texture picture = engine::Renderer::capture();
    const auto paleAt = [&](Vec2 at) {
        const engine::Rgba pixel = picture.pixel(static_cast<int>(at.x), static_cast<int>(Screen::size().y - at.y));
        return pixel.r + pixel.g + pixel.b > 3 * 80;
    };
    EXPECT_TRUE(paleAt(middle)) << "the stick's pale knob shows";
    // The arena's floor fills the small map in grey over the cover's dark.
    const Vec2 map = gc->minimap->node()->find("MinimapImage")->get<RectNode>()->screenRect().center();
    ASSERT_LT(map.y, Screen::size().y / 2) << "the map stands in the covered quarter";
    EXPECT_TRUE(paleAt(map)) << "the map shows over the cover";
}

TEST_F(SplitScreenTest, TheSharedViewZoomsOutAsTwoPlayersSpreadAndStopsAtItsFarthest) {
    startInArena("Soldier", {.players = 2});
    gc->splitScreenMode = "Full";
    const float tile = 0.64F;
    struct Row {
        float dx;  ///< units apart from west to east
        float dy;  ///< and from south to north
        float zoom;
    };
    // Close together the view stays at 0.9; 6 units apart on one row it is 0.9 - (4 - 1.8) / 40; 10 and 1 apart it
    // would be 0.695 and stops at 0.72.
    const Row rows[] = {{1.5F, 0.5F, 0.9F}, {6, 0, 0.845F}, {10, 1, 0.72F}};
    for (const Row& row : rows) {
        place(gc->playerAgent, at(-row.dx / 2 / tile, -row.dy / 2 / tile));
        place(gc->playerAgent2, at(row.dx / 2 / tile, row.dy / 2 / tile));
        runFor(1s);
        ASSERT_FALSE(gc->splitScreen);
        EXPECT_NEAR(gc->cameraScript->zoomLevel, row.zoom, 0.01F) << row.dx;
        const Vec2 middle = (gc->playerAgent->tr->position().xy() + gc->playerAgent2->tr->position().xy()) * 0.5F;
        const Vec2 look = gc->cameraScript->cameraHelper->position().xy();
        EXPECT_NEAR(look.x, middle.x, 0.05F) << row.dx;
        EXPECT_NEAR(look.y, middle.y, 0.05F) << row.dx;
    }
}

TEST_F(SplitScreenTest, AFourPlayerPanelOnTheLowerLeftMovesTheSharedViewThatWayAndZoomsItOut) {
    startInArena("Soldier", {.players = 4});
    gc->splitScreenModeFourPlayer = "Full";
    place(gc->playerAgent, at(-1, 1));
    place(gc->playerAgent2, at(1, 1));
    place(gc->playerAgent3, at(-1, -1));
    place(gc->playerAgent4, at(1, -1));
    // The view takes its zoom from the group only once the floor has been in for a second and a half.
    runFor(2s);
    ASSERT_FALSE(gc->splitScreen);
    const CameraScript& shared = *gc->cameraScript;
    const float zoom = shared.zoomLevel;
    const Vec2 look = shared.cameraHelper->position().xy();
    gc->mainGUI3->ShowInventory({});
    runFrames(2);
    ASSERT_TRUE(gc->mainGUI3->openedInventory);
    EXPECT_NEAR(shared.zoomLevel, zoom - 0.1F, 0.001F);
    const Vec2 shift = shared.cameraHelper->position().xy() - look;
    EXPECT_NEAR(shift.x, -2, 0.05F);
    EXPECT_NEAR(shift.y, -1.12F, 0.05F);
}

TEST_F(SplitScreenTest, WhenPlayerTwoBecomesAGhostTheSplitViewsGiveWayToOneOnPlayerOne) {
    startInArena("Soldier", {.players = 2});
    gc->splitScreenMode = "Split";
    runFrames(3);
    ASSERT_TRUE(gc->splitScreen);
    place(gc->playerAgent, at(-4));
    place(gc->playerAgent2, at(4));
    runFrames(2);
    gc->playerAgent2->ghost = true;
    runFrames(1);
    EXPECT_FALSE(gc->splitScreen);
    EXPECT_TRUE(on(gc->cameraScript));
    EXPECT_FALSE(on(gc->cameraScriptS1));
    EXPECT_FALSE(on(gc->cameraScriptS2));
    EXPECT_EQ(gc->playerAgent->agentCamera, gc->cameraScript);
    EXPECT_EQ(gc->playerAgent2->agentCamera, gc->cameraScript);
    // The shared view starts on player 1 from far out and zooms in toward 0.9 from there.
    EXPECT_LT(gc->cameraScript->actualCamera->zoom(), 0.6F);
    EXPECT_NEAR(gc->cameraScript->zoomLevel, 0.9F, 0.001F);
    const Vec2 container = gc->cameraScript->containerTr->position().xy();
    EXPECT_LT((container - gc->playerAgent->tr->position().xy()).length(), 1.0F);
    gc->playerAgent2->ghost = false;
}

}  // namespace
}  // namespace gorvanth
