// The big message in front of the game: its prompt, and going on from it.
#include "menus/screens/big_message.h"

#include "engine/ui/image.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "input/player_control.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, OnThePhoneAFingerOnTheBigCongratulationGoesOnAndItsPromptHasNoBlankGlyph) {
    startGame({.character = "Soldier", .edition = Edition::Phone});
    // As a completed big quest or a won run shows it: the game waits until the player goes on from it.
    QuestNotification& banner = *gc->mainGUI->questNotification;
    banner.showingWinMessage = true;
    gc->mainGUI->ShowBigMessage("Well done", "", "", {});
    runFor(1s);
    const BigMessage& message = *gc->mainGUI->bigMessage->get<BigMessage>();
    // Beside the prompt stands the phone's own picture of the button, never an empty square.
    EXPECT_TRUE(message.instructionTextImage1->node()->activeInHierarchy());
    EXPECT_NE(message.instructionTextImage1->sprite, nullptr);
    EXPECT_EQ(message.instructionTextImage1->sprite, gc->playerControl->buttonA);
    tap(middleOf(gc->mainGUI->bigMessage));
    EXPECT_FALSE(gc->mainGUI->openedBigMessage) << "the tap is the continue press";
    EXPECT_FALSE(banner.showingWinMessage);
}

}  // namespace
}  // namespace gorvanth
