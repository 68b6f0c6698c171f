// The tip that the phone's first floor gives once: the touch controls can be moved and resized.
#include "core/game_controller.h"
#include "engine/io/preferences.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "input/touch/mobile_controller_manager.h"
#include "menus/characters/character_select.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, ThePhonesFirstFloorTellsOnceThatTheButtonsCanBeArrangedAndTheTipGoesByItself) {
    startGame({.character = "Soldier", .seed = "tip", .edition = Edition::Phone});
    const Ref<Node> tip = MobileControllerManager::Instance()->customButtonPanel;
    ASSERT_TRUE(tip);
    // Waiting on activeInHierarchy means that the tip is really visible, its parents included. The
    // later checks use activeSelf, which turns false only when the tip itself is switched off.
    EXPECT_TRUE(runUntil([&] { return tip->activeInHierarchy(); }, 10s)) << "the floor's opening shows it";
    EXPECT_EQ(tip->find("Text")->get<Label>()->text, gc->nameDB->GetName("TouchCustomButtonsTip", "Interface"));
    EXPECT_EQ(engine::prefs::getInt("operationTips", 0), 1) << "once on this device";
    // The wait above ends as the tip appears, so these two readings fall at about 2.5 s and 3.5 s
    // of its life, on either side of the three seconds.
    runFor(2.5s);
    EXPECT_TRUE(tip->activeSelf());
    runFor(1s);
    EXPECT_FALSE(tip->activeSelf()) << "three seconds after it came";
}

TEST_F(GameTest, ThePhonesFirstFloorTipLeavesWithTheButtonsWhenAFullScreenComesUp) {
    startGame({.character = "Soldier", .seed = "tip", .edition = Edition::Phone});
    const Ref<Node> tip = MobileControllerManager::Instance()->customButtonPanel;
    ASSERT_TRUE(tip);
    ASSERT_TRUE(runUntil([&] { return tip->activeInHierarchy(); }, 10s));
    // The editor opens as soon as the tip is up and only three frames pass, far less than three
    // seconds, so the tip's own timer cannot be what hides it.
    gc->mainGUI->ShowCharacterCreation({}, gc->playerAgent, CharacterSelect::agentCount);
    runFrames(3);
    EXPECT_FALSE(tip->activeSelf()) << "the character editor covers the screen, and the buttons are gone";
}

}  // namespace
}  // namespace gorvanth
