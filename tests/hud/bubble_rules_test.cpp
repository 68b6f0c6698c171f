// The bubble's closing sound and the presses it takes while a panel slides.
#include "audio/audio_handler.h"
#include "audio/sound_helper.h"
#include "crate_in_reach_fixture.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "items/inv_item.h"

namespace gorvanth {
namespace {

class BubbleRulesTest : public CrateInReachTest {
protected:
    WorldSpaceGUI& bubble() const { return *player->worldSpaceGUI; }

    // A clip counts as started in this frame while its clipTicks is still 0, so ask before running
    // another frame. Empty entries in the list are skipped.
    static bool startedThisFrame(std::string_view clip) {
        for (const Ref<SoundHelper> sound : gc->soundHelperList) {
            if (sound && sound->clipName == clip && sound->clipTicks == 0) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(BubbleRulesTest, ASaleOfThisFrameSilencesTheClosingSoundButOneOfTheFrameBeforeDoesNot) {
    give(player, "Crowbar", 45);
    for (const bool sameFrame : {true, false}) {
        crate->Interact(player);
        ASSERT_TRUE(bubble().openedObjectButtons);
        runFrames(3);
        gc->audioHandler->Play(player, "BuyItem");
        // One frame is enough to make the sale an earlier one, and then the closing sound must be
        // heard.
        if (!sameFrame) {
            runFrames(1);
        }
        bubble().HideObjectButtons();
        EXPECT_EQ(startedThisFrame("HideInterface"), !sameFrame) << "sale in the same frame: " << sameFrame;
        crate->StopInteraction();
        runFor(1s);
    }
}

TEST_F(BubbleRulesTest, APressWhileAPanelSlidesTakesTheToolUseButDoesNotReachTheObject) {
    const Shared<InvItem> crowbar = give(player, "Crowbar", 45);
    crate->Interact(player);
    ASSERT_TRUE(bubble().openedObjectButtons);
    // The press is meant to spend the tool: the count goes from 45 to 44 and the crate is marked,
    // although its buttons stay open. The wait at the end gives an unlocking the time to happen,
    // so a crate still locked shows that none was begun.
    player->interactingUsingItem = crowbar;
    player->mainGUI->interfaceAnimPlaying = true;
    bubble().PressedButton(1);
    EXPECT_EQ(crowbar->invItemCount, 44);
    EXPECT_TRUE(crate->hackingToolUsed);
    EXPECT_TRUE(bubble().openedObjectButtons) << "the crate was not told of the press";
    runFor(2.2s);
    EXPECT_TRUE(crate->locked());
}

}  // namespace
}  // namespace gorvanth
