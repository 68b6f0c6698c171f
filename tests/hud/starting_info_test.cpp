// The panels of first hints at the start of a run.
#include "camera/camera_script.h"
#include "core/scene_lookup.h"
#include "core/session_data.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/window/screen.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "hud/widgets/minimap.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "menus/menu_gui.h"
#include "menus/widgets/non_clickable_gui.h"
#include "save/settings_save_data.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

std::string line(const Ref<Node>& panel, int number) {
    return panel->find("InstructionText" + std::to_string(number))->get<Label>()->text;
}

TEST_F(GameTest, TheFirstFloorOfARunFillsPlayerOnesPanelFromTheKeyboardBindings) {
    startInArena("Soldier");
    WorldSpaceGUI& gui = *gc->worldSpaceGUI;
    ASSERT_TRUE(gui.startingInfo);
    gc->sessionData->gotData = false;
    gui.SetStartingInfo();
    runFor(0.1s);
    EXPECT_TRUE(gui.didSetStartingInfo);
    EXPECT_TRUE(gui.didSetStartingInfoRevert);
    EXPECT_TRUE(gui.startingInfo->activeSelf());
    EXPECT_FALSE(gui.startingInfo2->activeSelf()) << "a single player has no second panel";
    EXPECT_NE(line(gui.startingInfo, 8).find("</color> - "), std::string::npos);
    EXPECT_EQ(line(gui.startingInfo, 1).rfind("<color=yellow>W, A, S, D</color> - ", 0), 0)
        << line(gui.startingInfo, 1);
    EXPECT_TRUE(line(gui.startingInfo, 13).empty());
    EXPECT_FALSE(gui.startingInfo->find("InstructionTextImage1")->activeSelf()) << "keys have no icons";

    gui.DestroyStartingInfo();
    gui.didSetStartingInfoRevert = false;
    gui.SetStartingInfo();
    runFor(0.1s);
    EXPECT_FALSE(gui.startingInfo->activeSelf()) << "once destroyed the panels stay hidden";
}

TEST_F(GameTest, ALonePlayerHasNoSecondPanelOnlineEither) {
    startInArena("Soldier");
    WorldSpaceGUI& gui = *gc->worldSpaceGUI;
    gc->multiplayerMode = true;
    gc->sessionData->gotData = false;
    gui.didSetStartingInfoRevert = false;
    gui.SetStartingInfo();
    runFor(0.1s);
    gc->multiplayerMode = false;
    ASSERT_TRUE(gui.didSetStartingInfoRevert);
    EXPECT_TRUE(gui.startingInfo->activeSelf());
    EXPECT_FALSE(gui.startingInfo2->activeSelf());
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(GameTest, ThePanelBesideTheStartClearsTheHealthPanelsAndTheToolbar) {
    startGame();
    const WorldSpaceGUI& gui = *gc->worldSpaceGUI;
    ASSERT_TRUE(gui.startingInfo->activeInHierarchy());
    const Ref<Camera> camera = gc->cameraScript->actualCamera;
    const Rect panel = gui.startingInfo->find("Back")->get<RectNode>()->screenRect(camera);
    const Ref<Node> hud = findInScene("NonClickableGUI");
    for (const Ref<Node> part :
         {hud->find("HealthBarArea"), hud->find("SkillBarArea"), gc->mainGUI->toolbar->find("ToolbarBack")}) {
        EXPECT_FALSE(overlaps(panel, part->get<RectNode>()->screenRect())) << part->name;
    }
    // The back closes round the rows that are filled: the keys leave the last one empty.
    float lowest = panel.y + panel.height;
    for (int number = 1; number <= 13; ++number) {
        if (line(gui.startingInfo, number).empty()) {
            continue;
        }
        const Rect row =
            gui.startingInfo->find("InstructionText" + std::to_string(number))->get<RectNode>()->screenRect(camera);
        EXPECT_GE(row.y, panel.y) << number;
        EXPECT_LE(row.y + row.height, panel.y + panel.height) << number;
        lowest = std::min(lowest, row.y);
    }
    EXPECT_LT(lowest - panel.y, panel.height / 13) << "an empty row at the foot of the panel";
}

// The panel stands in the level beside the start: a player who walks behind it, another's in an online game among
// them, still shows through it.
TEST_F(GameTest, APlayerBehindThePanelBesideTheStartShowsThroughIt) {
    const Ref<Agent> player = startGame();
    const WorldSpaceGUI& gui = *gc->worldSpaceGUI;
    ASSERT_TRUE(gui.startingInfo->activeInHierarchy());
    const auto shown = [&] {
        const Ref<CanvasGroup> group = gui.startingInfo->get<CanvasGroup>();
        return group ? group->alpha : 1.0F;
    };
    runFrames(2);
    EXPECT_EQ(shown(), 1.0F) << "nobody stands behind it at the start";
    const std::array<Vec3, 4> corners = gui.startingInfo->find("Back")->get<RectNode>()->worldCorners();
    const Vec2 middle = (corners[0].xy() + corners[2].xy()) * 0.5F;
    const Ref<Agent> other = spawnAgent("Hobo", middle);
    other->isPlayer = 2;
    gc->playerAgentList.add(other);
    runFrames(2);
    EXPECT_LT(shown(), 0.5F) << "another player stands behind it";
    place(other, player->tr->position().xy());
    runFrames(2);
    EXPECT_EQ(shown(), 1.0F);
    gc->playerAgentList.remove(other);
}

// The view leans toward the pointer, most of all as it nears an edge or a corner of the screen: the panel beside the
// start goes with it and stays clear of the health panels and the toolbar; in Chinese too, whose lines are taller.
TEST_F(GameTest, ThePanelBesideTheStartStaysClearOfTheHudWhereverThePointerRests) {
    for (const bool chinese : {false, true}) {
        startGame({.chinese = chinese});
        const WorldSpaceGUI& gui = *gc->worldSpaceGUI;
        ASSERT_TRUE(gui.startingInfo->activeInHierarchy());
        const Ref<Camera> camera = gc->cameraScript->actualCamera;
        const Ref<Node> hud = findInScene("NonClickableGUI");
        const Vec2 screen = engine::Screen::size();
        for (const Vec2 share : {Vec2(0.5F, 0.01F), Vec2(0.5F, 0.99F), Vec2(0.01F, 0.5F), Vec2(0.99F, 0.5F),
                                 Vec2(0.01F, 0.01F), Vec2(0.99F, 0.99F), Vec2(0.01F, 0.99F), Vec2(0.99F, 0.01F)}) {
            engine::Input::post(engine::MouseMoveEvent{.position = screen * share});
            runFor(2s);
            const Rect panel = gui.startingInfo->find("Back")->get<RectNode>()->screenRect(camera);
            for (const Ref<Node> part :
                 {hud->find("HealthBarArea"), hud->find("SkillBarArea"), gc->mainGUI->toolbar->find("ToolbarBack")}) {
                EXPECT_FALSE(overlaps(panel, part->get<RectNode>()->screenRect()))
                    << part->name << ", the pointer at " << share.x << ", " << share.y
                    << (chinese ? " in Chinese" : "");
            }
        }
    }
}

// By the level's edge the view leans no further, however far the pointer asks: the panel beside the start then stays
// where it stood with the view at rest, over none of the HUD, in windows of other sizes and shapes as well.
TEST_F(GameTest, ThePanelBesideTheStartStaysPutWhereTheLevelsEdgeHoldsTheView) {
    // This floor's start lies at the foot of the level, so the view cannot lean down.
    startGame({.seed = "g27"});
    const WorldSpaceGUI& gui = *gc->worldSpaceGUI;
    ASSERT_TRUE(gui.startingInfo->activeInHierarchy());
    const Ref<Camera> camera = gc->cameraScript->actualCamera;
    const Ref<Node> hud = findInScene("NonClickableGUI");
    const auto panelOnScreen = [&] { return gui.startingInfo->find("Back")->get<RectNode>()->screenRect(camera); };
    const auto playerOnScreen = [&] { return camera->worldToScreen(gc->playerAgent->tr->position().xy()); };
    for (const engine::Resolution size :
         {engine::Resolution{1280, 720}, {2560, 1440}, {1920, 1200}, {2560, 1080}, {1024, 768}, {1280, 1024}}) {
        engine::Screen::setResolution(size.width, size.height, false);
        const Vec2 screen(static_cast<float>(size.width), static_cast<float>(size.height));
        engine::Input::post(engine::MouseMoveEvent{.position = screen * 0.5F});
        runFor(2s);
        const Rect atRest = panelOnScreen();
        const Vec2 playerAtRest = playerOnScreen();
        const std::string window = std::to_string(size.width) + "x" + std::to_string(size.height);
        EXPECT_LT(atRest.max().x, playerAtRest.x) << "beside the player, not over him, " << window;
        for (const Vec2 share : {Vec2(0.5F, 0.01F), Vec2(0.01F, 0.01F), Vec2(0.99F, 0.01F), Vec2(0.5F, 0.3F)}) {
            engine::Input::post(engine::MouseMoveEvent{.position = screen * share});
            runFor(2s);
            const std::string where =
                window + ", the pointer at " + std::to_string(share.x) + ", " + std::to_string(share.y);
            ASSERT_NEAR(playerOnScreen().y, playerAtRest.y, 1) << "the level's edge holds the view, " << where;
            const Rect panel = panelOnScreen();
            // Across, the view leans as far as it likes, and the panel goes with it.
            EXPECT_NEAR(panel.x, atRest.x, 2) << where;
            EXPECT_NEAR(panel.y, atRest.y, 2) << where;
            EXPECT_TRUE(panel.x >= 0 && panel.max().x <= screen.x) << "the whole width in sight, " << where;
            for (const Ref<Node> part :
                 {hud->find("HealthBarArea"), hud->find("SkillBarArea"), gc->mainGUI->toolbar->find("ToolbarBack")}) {
                EXPECT_FALSE(overlaps(panel, part->get<RectNode>()->screenRect())) << part->name << ", " << where;
            }
        }
    }
}

// In a narrower window the interface keeps the screen's width: both players' panels take about the same share of it
// as in a wide one (the panels draw in toward player 1, the view rests between the players), their middles as high,
// whole in sight and clear of both players.
TEST_F(GameTest, BothPanelsBesideTheStartTakeTheirShareOfNarrowerWindows) {
    startSettings = [](SettingsSaveData& settings) { settings.splitScreenMode = "Full"; };
    startGame({.seed = "9", .floor = 1, .players = 2});
    const WorldSpaceGUI& gui = *gc->worldSpaceGUI;
    const Ref<Camera> camera = gc->cameraScript->actualCamera;
    // Left, right and middle height of each panel's back, as shares of the screen.
    const auto shares = [&](const Ref<Node>& panel) {
        const Rect back = panel->find("Back")->get<RectNode>()->screenRect(camera);
        const Vec2 screen = engine::Screen::size();
        return std::tuple{back.x / screen.x, back.max().x / screen.x, back.center().y / screen.y};
    };
    runFor(2s);
    const auto wide = std::pair{shares(gui.startingInfo), shares(gui.startingInfo2)};
    for (const engine::Resolution size : {engine::Resolution{1024, 768}, {1280, 1024}, {1920, 1200}}) {
        engine::Screen::setResolution(size.width, size.height, false);
        runFor(2s);
        const std::string window = std::to_string(size.width) + "x" + std::to_string(size.height);
        for (const auto& [panel, before] :
             {std::pair{gui.startingInfo, wide.first}, {gui.startingInfo2, wide.second}}) {
            ASSERT_TRUE(Canvas::shows(panel->find("Back"))) << panel->name;
            const auto [left, right, middle] = shares(panel);
            EXPECT_NEAR(left, std::get<0>(before), 0.02) << panel->name << ", " << window;
            EXPECT_NEAR(right, std::get<1>(before), 0.02) << panel->name << ", " << window;
            EXPECT_NEAR(middle, std::get<2>(before), 0.005) << panel->name << ", " << window;
            EXPECT_TRUE(left >= 0 && right <= 1) << panel->name << ", " << window;
            const Rect back = panel->find("Back")->get<RectNode>()->screenRect(camera);
            for (const Ref<Agent> player : {gc->playerAgent, gc->playerAgent2}) {
                const float x = camera->worldToScreen(player->tr->position().xy()).x;
                EXPECT_FALSE(x > back.x && x < back.max().x)
                    << panel->name << " over player " << player->isPlayer << ", " << window;
            }
        }
    }
}

// The floor's name comes up in the middle of the screen as its first hints stand beside it: its strip keeps clear
// of them, alone and with a second player, whose panel stands on the other side.
TEST_F(GameTest, TheFloorsBannerLeavesThePanelsBesideTheStartInSight) {
    for (const int players : {1, 2}) {
        startGame({.players = players});
        const WorldSpaceGUI& gui = *gc->worldSpaceGUI;
        const Ref<Node> strip = gc->questNotification->background;
        ASSERT_TRUE(
            runUntil([&] { return Canvas::shows(strip) && gc->questNotification->curAnim == "LevelStart"; }, 5s));
        // While the view settles on the players, and the strip stands.
        runFor(1s);
        ASSERT_TRUE(Canvas::shows(strip));
        const Rect banner = strip->get<RectNode>()->screenRect();
        const Ref<Camera> camera = gc->cameraScript->actualCamera;
        for (const Ref<Node>& panel : {gui.startingInfo, gui.startingInfo2}) {
            if (!panel->activeInHierarchy()) {
                continue;
            }
            EXPECT_FALSE(overlaps(banner, panel->find("Back")->get<RectNode>()->screenRect(camera)))
                << panel->name << " with " << players << " players";
        }
        EXPECT_TRUE(banner.contains(gc->questNotification->myText->rectNode()->screenRect().center()))
            << "the strip stands behind the floor's name";
    }
}

TEST_F(GameTest, WithThreePlayersThePanelsBesideTheStartClearTheSmallMap) {
    startGame({.seed = "9", .floor = 1, .players = 3});
    runFor(0.5s);
    const Ref<Camera> camera = gc->cameraScript->actualCamera;
    const Rect map = gc->minimap->node()->find("MinimapImage")->get<RectNode>()->screenRect();
    const WorldSpaceGUI& gui = *gc->worldSpaceGUI;
    int shown = 0;
    for (const Ref<Node> panel : {gui.startingInfo, gui.startingInfo2}) {
        if (!panel->activeInHierarchy()) {
            continue;
        }
        ++shown;
        const Rect back = panel->find("Back")->get<RectNode>()->screenRect(camera);
        EXPECT_FALSE(overlaps(back, map)) << panel->name;
        for (int seat = 1; seat <= 3; ++seat) {
            const Ref<Node> health = gc->nonClickableGUIOf(seat)->node()->findDeep("HealthBarArea");
            EXPECT_FALSE(overlaps(back, health->get<RectNode>()->screenRect())) << panel->name << " on " << seat;
        }
    }
    EXPECT_EQ(shown, 2) << "the keys' panel and the pads' panel";
}

// The panels beside the start belong to the view that the players share: a split view draws only its own player's
// interface, so that no quarter of a four-way split shows both panels. Each row is a number of players and how they
// share the screen.
class PanelsInSplitViewsTest : public GameTest, public testing::WithParamInterface<std::tuple<int, const char*>> {};

TEST_P(PanelsInSplitViewsTest, ThePanelsBesideTheStartAreDrawnOnlyWhileTheViewIsShared) {
    const auto [players, mode] = GetParam();
    const std::string split = mode;
    startSettings = [split](SettingsSaveData& settings) {
        settings.splitScreenMode = split;
        settings.splitScreenModeFourPlayer = split;
    };
    startGame({.seed = "9", .floor = 1, .players = players});
    runFor(0.5s);
    ASSERT_EQ(gc->splitScreen, split == "Split");
    const WorldSpaceGUI& gui = *gc->worldSpaceGUI;
    for (const Ref<Node> panel : {gui.startingInfo, gui.startingInfo2}) {
        SCOPED_TRACE(panel->name);
        EXPECT_TRUE(panel->activeInHierarchy()) << "filled and in place all the same";
        EXPECT_FALSE(line(panel, 1).empty());
        EXPECT_EQ(Canvas::shows(panel->find("Back")), !gc->splitScreen);
    }
}

INSTANTIATE_TEST_SUITE_P(Views, PanelsInSplitViewsTest,
                         testing::Values(std::tuple{4, "Full"}, std::tuple{4, "Split"}, std::tuple{2, "Split"}));

// A sheet opened near the start would show the hints through its gaps and mix its own lines with theirs: the panel
// under it stays out of sight until the sheet closes. The inventory is opened through the devices, by keys or a pad.
class HintsUnderASheetTest : public GameTest {
protected:
    static constexpr int kPad = 7;

    void openAndCloseOver(int players, int seat, const char* panelName) {
        if (players > 1) {
            engine::Input::post(engine::PadConnectedEvent{.padId = kPad});
        }
        startGame({.seed = "readme", .floor = 1, .players = players});
        runFor(0.5s);
        const Ref<Node> panel = findInScene("WorldSpaceGUIZoom")->find(panelName);
        ASSERT_TRUE(panel->activeInHierarchy());
        const Ref<Node> back = panel->find("Back");
        ASSERT_TRUE(Canvas::shows(back));
        const auto toggle = [&] {
            if (seat == 1) {
                engine::Input::post(engine::KeyEvent{.key = engine::Key::Q, .down = true});
                runFrames(3);
                engine::Input::post(engine::KeyEvent{.key = engine::Key::Q, .down = false});
            } else {
                using engine::PadControl;
                engine::Input::post(engine::PadControlEvent{.padId = kPad, .control = PadControl::X, .value = 1});
                runFrames(3);
                engine::Input::post(engine::PadControlEvent{.padId = kPad, .control = PadControl::X, .value = 0});
            }
            runFor(0.5s);
        };
        toggle();
        const Ref<MainGUI> gui = gc->mainGUIOf(seat);
        ASSERT_TRUE(gui->openedInventory);
        const Rect hints = back->get<RectNode>()->screenRect(gc->cameraScript->actualCamera);
        const Rect grid = gui->invInterface->invBackground->get<RectNode>()->screenRect();
        ASSERT_TRUE(overlaps(hints, grid)) << "the inventory opens where the panel stands";
        EXPECT_TRUE(panel->activeInHierarchy());
        EXPECT_FALSE(Canvas::shows(back)) << "the panel is not drawn under the open inventory";
        toggle();
        ASSERT_FALSE(gui->openedInventory);
        EXPECT_TRUE(Canvas::shows(back)) << "and comes back once it closes";
    }
};

TEST_F(HintsUnderASheetTest, TheKeysPanelUnderPlayerOnesInventory) {
    openAndCloseOver(1, 1, "StartingInfo");
}

TEST_F(HintsUnderASheetTest, ThePadsPanelUnderPlayerTwosInventory) {
    openAndCloseOver(2, 2, "StartingInfo2");
}

// The settings opened from the pause menu are wider than the pause menu and would cut the lists beside the start
// in two: the lists stay out of sight while the menu is open over the floor, and come back on resuming.
TEST_F(GameTest, ThePanelsBesideTheStartStayOutOfSightUnderThePauseMenu) {
    engine::Input::post(engine::PadConnectedEvent{.padId = 7});
    startGame({.seed = "readme", .floor = 1, .players = 2});
    runFor(0.5s);
    const Ref<Node> zoom = findInScene("WorldSpaceGUIZoom");
    const auto shown = [&](const char* name) { return Canvas::shows(zoom->find(name)->find("Back")); };
    ASSERT_TRUE(shown("StartingInfo"));
    ASSERT_TRUE(shown("StartingInfo2"));
    const auto tapEscape = [&] {
        engine::Input::post(engine::KeyEvent{.key = engine::Key::Escape, .down = true});
        runFrames(2);
        engine::Input::post(engine::KeyEvent{.key = engine::Key::Escape, .down = false});
        runFrames(2);
    };
    tapEscape();
    ASSERT_TRUE(gc->menuGUI->onMenuReal);
    EXPECT_FALSE(shown("StartingInfo"));
    EXPECT_FALSE(shown("StartingInfo2"));
    tapEscape();
    ASSERT_FALSE(gc->menuGUI->onMenuReal);
    runFrames(2);
    EXPECT_TRUE(shown("StartingInfo"));
    EXPECT_TRUE(shown("StartingInfo2"));
}

TEST_F(GameTest, NoPanelStandsBesideTheStartUnfilled) {
    startInArena("Soldier");
    const WorldSpaceGUI& gui = *gc->worldSpaceGUI;
    for (const Ref<Node>& panel : {gui.startingInfo, gui.startingInfo2}) {
        if (panel->activeInHierarchy()) {
            EXPECT_FALSE(line(panel, 1).empty()) << panel->name << " is shown empty";
        }
    }
}

TEST_F(GameTest, APadPlayersPanelShowsTheTriggerThatAttacks) {
    startInArena("Soldier", {.players = 2});
    const WorldSpaceGUI& gui = *gc->worldSpaceGUI;
    ASSERT_TRUE(gui.startingInfo2->activeInHierarchy());
    const Ref<Image> attack = gui.startingInfo2->find("InstructionTextImage3")->get<Image>();
    EXPECT_EQ(attack->sprite, gc->playerControl->buttonRT);
    EXPECT_TRUE(attack->enabled());
}

TEST_F(GameTest, APadPlayersBagShowsTheButtonsThatUseAndClose) {
    startInArena("Soldier", {.players = 2});
    runFor(0.5s);
    const InvInterface& bag = *gc->mainGUIOf(2)->invInterface;
    const PlayerControl& pad = *gc->playerControl;
    ASSERT_TRUE(bag.instructionTextImage1 && bag.instructionTextImage2);
    EXPECT_EQ(bag.instructionTextImage1->sprite, pad.buttonA) << "beside \"Use or equip\"";
    EXPECT_EQ(bag.instructionTextImage2->sprite, pad.buttonB) << "beside \"Close\"";
}

TEST_F(GameTest, LaterFloorsOnlyGiveTheTooltipItsIcons) {
    startInArena("Soldier");
    WorldSpaceGUI& gui = *gc->worldSpaceGUI;
    gc->sessionData->gotData = true;
    gui.didSetStartingInfo = false;
    gui.didSetTooltipImages = false;
    gui.SetStartingInfo();
    runFor(0.1s);
    EXPECT_FALSE(gui.didSetStartingInfo);
    EXPECT_TRUE(gui.didSetTooltipImages);
}

}  // namespace
}  // namespace gorvanth
