// The panels of first hints at the start of a run.
#include "core/session_data.h"
#include "engine/ui/label.h"
#include "hud/world_space_gui.h"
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
    EXPECT_TRUE(line(gui.startingInfo, 13).empty());
    EXPECT_FALSE(gui.startingInfo->find("InstructionTextImage1")->activeSelf()) << "keys have no icons";

    gui.DestroyStartingInfo();
    gui.didSetStartingInfoRevert = false;
    gui.SetStartingInfo();
    runFor(0.1s);
    EXPECT_FALSE(gui.startingInfo->activeSelf()) << "once destroyed the panels stay hidden";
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
