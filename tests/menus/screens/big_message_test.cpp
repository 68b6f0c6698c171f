// The big message in front of the game: its prompt, and going on from it.
#include "menus/screens/big_message.h"

#include "engine/ui/image.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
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
    EXPECT_FALSE(message.instructionTextImage1->node()->activeInHierarchy())
        << "the phone has no pad glyph to show beside the prompt";
    tap(middleOf(gc->mainGUI->bigMessage));
    EXPECT_FALSE(gc->mainGUI->openedBigMessage) << "the tap is the continue press";
    EXPECT_FALSE(banner.showingWinMessage);
}

}  // namespace
}  // namespace gorvanth
