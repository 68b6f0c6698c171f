/*
 * Runs the phone edition's helper methods in a started game: the search for a free spot near a
 * point, the seed copy, the full health shortcut and the tutorial's guides. Each test starts its
 * own phone game first, then calls the touch manager and reads the outcome from gc, the clipboard
 * or the open windows. The tutorial test restarts the game into another level, so it waits on
 * conditions before it looks up agents there.
 */
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "app/start.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/input/input.h"
#include "input/touch/mobile_controller_manager.h"
#include "input/touch/ui_setting_panel_window.h"
#include "level/load_level.h"
#include "menus/widgets/mono_trigger.h"
#include "support/game_test.h"
#include "tutorial/tutorial.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

class TouchExtrasTest : public GameTest {
protected:
    Ref<Agent> startOnPhone() { return startInArena("Soldier", {.edition = Edition::Phone}); }
    static Ref<MobileControllerManager> touch() { return MobileControllerManager::Instance(); }
};

TEST_F(TouchExtrasTest, ASafeSpotLiesInTheRingAndOutOfWallsAndARingOfWallGivesTheOriginBack) {
    startOnPhone();
    const Vec3 origin(at(0), 0);
    for (int draw = 0; draw < 200; ++draw) {
        // The arguments stay the same for all 200 calls, as one good answer would not show that
        // the bounds hold for the next.
        const Vec3 spot = touch()->GetSafePosition(origin, 0.5F, 2);
        const float distance = (spot - origin).length();
        EXPECT_GE(distance, 0.5F - 1e-4F);
        EXPECT_LE(distance, 2 + 1e-4F);
        const Shared<TileData> tile = gc->tileInfo->GetTileData(spot.xy());
        // A point without a tile counts as free, so a null tile passes.
        EXPECT_TRUE(!tile || tile->wallMaterial == wallMaterialType::None);
    }
    const Vec2 middle = at(3, 3);
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            // The nine points lie up to 0.64 from the middle on each axis, further than the outer
            // radius of 0.3 asked for below, so the search finds no free spot and has to give up.
            const Shared<TileData> tile = gc->tileInfo->GetTileData(middle + Vec2(x, y) * 0.64F);
            ASSERT_TRUE(tile);
            tile->wallMaterial = wallMaterialType::Normal;
        }
    }
    const Vec3 walled(middle, 0);
    EXPECT_EQ(touch()->GetSafePosition(walled, 0.1F, 0.3F), walled) << "the search ends";
}

TEST_F(TouchExtrasTest, TheSeedIsCopiedOnlyWhenThereIsOne) {
    startOnPhone();
    engine::Input::setClipboard("before");
    gc->sessionDataBig->userSetSeed = "Gorvanth";
    touch()->CopySeed();
    EXPECT_EQ(engine::Input::clipboard(), "Gorvanth");
    // A third value, set through the manager and read back from the engine below, tells an
    // untouched clipboard from one that still holds the copied seed.
    touch()->setClipboardString("x");
    EXPECT_EQ(touch()->ClipboardString(), "x");
    gc->sessionDataBig->userSetSeed.clear();
    gc->levelType = "HomeBase";
    touch()->CopySeed();
    EXPECT_EQ(engine::Input::clipboard(), "x") << "the home base has no level seed to copy";
    gc->levelType = "Normal";
}

TEST_F(TouchExtrasTest, TheFullHealthShortcutOnTheFifthDistrictsLastFloorCompletesOnlyTheRunQuestOfThePlayer) {
    const Ref<Agent> player = startOnPhone();
    gc->floorNameNum = "5-3";
    touch()->TestFullHp();
    SessionData& session = *gc->sessionData;
    // The two lists count differently: for isPlayer 1 the finished quest is in slot 0 and slot 1
    // stays empty, while the score of 999 is in slot 1.
    EXPECT_EQ(session.bigQuestStatusGame[player->isPlayer - 1], "QuestCompleted");
    EXPECT_EQ(session.bigQuestStatusGame[player->isPlayer], "");
    EXPECT_EQ(session.electionScore[player->isPlayer], 999);
    EXPECT_EQ(player->healthMax, 9999);
}

TEST_F(TouchExtrasTest, TheTutorialsGuidesOpenTheLayoutEditorOrTalkAndThenAskForFiveSeconds) {
    startGame({.character = "Soldier", .floor = 2, .edition = Edition::Phone});
    gc->loadLevel->RestartGame(101);
    // Waiting for the old level to end first keeps its finished loading from being taken for the
    // tutorial's.
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 30s));
    ASSERT_TRUE(runUntil([] { return gc && gc->loadComplete && gc->levelType == "Tutorial"; }, 30s));
    // The opening's lines are read on until the first lesson.
    for (int press = 0; press < 200 && !(gc->tutorial->tutorialPart == "FirstMove" && !gc->cinematic); ++press) {
        touch()->SimulateToTapButton("BtnInteract");
        runFor(0.3s);
    }
    // The loop above also ends when its 200 presses run out, so the state is checked before going
    // on.
    ASSERT_FALSE(gc->cinematic);
    runFor(1s);
    Map<int, Ref<Agent>> guides;
    for (const Ref<Agent> agent : gc->agentList) {
        // Guides are told from other agents by a number above 1000, which is also their key. Two
        // guides with the same number would share one entry and fail the count of five.
        if (agent->extraVar > 1000) {
            guides.set(agent->extraVar, agent);
        }
    }
    ASSERT_EQ(guides.size(), 5);

    for (int time = 0; time < 2; ++time) {
        guides[1001]->Interact(gc->playerAgent);
        runFrames(2);
        EXPECT_TRUE(UISettingPanelWindow::isShowing) << "the first guide opens the layout editor, every time";
        EXPECT_FALSE(gc->cinematic);
        // Closing the window makes the second pass prove that the guide opened it again.
        touch()->UISettingPannel->Close();
        runFrames(2);
    }

    const Ref<Agent> guide = guides[1003];
    runFor(5s);  // the guides talk from five seconds of the app's time on
    guide->Interact(gc->playerAgent);
    runFrames(2);
    EXPECT_TRUE(gc->cinematic);
    EXPECT_TRUE(touch()->_ui_blocker->node()->activeSelf()) << "the controls are covered while the guide talks";
    for (int press = 0; press < 20 && gc->cinematic; ++press) {
        touch()->SimulateToTapButton("BtnInteract");
        runFor(0.3s);
    }
    EXPECT_FALSE(gc->cinematic) << "two lines, each dismissed";
    EXPECT_FALSE(touch()->_ui_blocker->node()->activeSelf());
    guide->Interact(gc->playerAgent);
    runFrames(2);
    EXPECT_FALSE(gc->cinematic) << "asked again at once, the guide only asks for a moment";
    // The guide that has just refused talks again after this wait, so it was the time that held it
    // back and not having been heard before.
    runFor(5s);
    guide->Interact(gc->playerAgent);
    runFrames(2);
    EXPECT_TRUE(gc->cinematic);
    expectGuards(0);
}

}  // namespace
}  // namespace gorvanth
