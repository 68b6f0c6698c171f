// The stream's viewers choose a level-up trait: the chat's numbers are counted on the rows, the player's own press
// waits for the vote, and when the countdown ends the most voted trait is taken.
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/recycling_list.h"
#include "hud/main_gui.h"
#include "menus/lists/button_data.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"
#include "menus/lists/scrolling_menu.h"
#include "platform/twitch_chat_client.h"
#include "platform/twitch_functions.h"
#include "progression/skill_points.h"
#include "progression/unlock.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// The helpers look up the list and the vote through gc at each call, so a test keeps no reference
// of its own while frames run.
class ListVotesTest : public GameTest {
protected:
    static ScrollingMenu& list() { return *gc->mainGUI->scrollingMenuScript; }
    static TwitchFunctions& votes() { return *gc->twitchFunctions; }

    /// Player 1 has gained a level, and the viewers choose the traits in a vote of ten seconds.
    Ref<Agent> levelledUpForTheViewers() {
        const Ref<Agent> player = startInArena("Soldier");
        // The gained level is written both to the session data, under player 1's index, and to the
        // player's own skill points. A choice brings both down, so they must start equal.
        gc->sessionData->skillLevel[1] = 2;
        gc->sessionData->levelsGained[1] = 1;
        player->skillPoints->levelsGained = 1;
        // TraitOK refuses a trait that is not unlocked, so all are unlocked to leave the offer
        // enough to draw from.
        for (const Shared<Unlock>& trait : gc->sessionDataBig->traitUnlocks) {
            trait->unlocked = true;
        }
        // These settings come before the list opens, as the vote is expected to be running three
        // frames later.
        gc->sessionDataBig->twitchOn = true;
        gc->sessionDataBig->twitchTraits = true;
        gc->sessionDataBig->twitchVoteDuration = 10;
        gc->mainGUI->ShowScrollingMenu("Traits", {}, player);
        runFrames(3);
        return player;
    }

    static void chat(std::string sender, std::string text) {
        votes().OnChatMessage({.sender = std::move(sender), .text = std::move(text)});
    }
};

TEST_F(ListVotesTest, TheViewersNumbersAreCountedOnTheRowsAndTheMostVotedTraitIsTakenWhenTheCountdownEnds) {
    const Ref<Agent> player = levelledUpForTheViewers();
    ASSERT_EQ(list().buttonsData.size(), 3);
    EXPECT_TRUE(list().twitchCountdownOn);
    ASSERT_TRUE(votes().twitchVote);
    EXPECT_TRUE(votes().twitchVote->activeSelf()) << "the vote panel shows";
    EXPECT_EQ(votes().twitchCountText->text, "10");
    EXPECT_NE(votes().twitchVoteText->text.find("#3"), std::string::npos) << votes().twitchVoteText->text;

    // Viewers count rows from 1 and voteCount from 0. Ann's "2" and the 2 inside Bob's sentence
    // both land in voteCount[1]; Bob's later 3 is dropped, so voteCount[2] holds Cat's vote alone.
    chat("ann", "2");
    chat("bob", "I say 2!");
    chat("bob", "3");  // one vote a viewer
    chat("cat", "3");
    chat("dan", "4");  // there is no fourth trait
    EXPECT_EQ(votes().voteCount[0], 0);
    EXPECT_EQ(votes().voteCount[1], 2);
    EXPECT_EQ(votes().voteCount[2], 1);
    EXPECT_EQ(votes().voteCount[3], 0);
    EXPECT_NE(list().buttonsData[1]->buttonText.find("#2</color> <color=#00ffff>(2)"), std::string::npos)
        << list().buttonsData[1]->buttonText;

    // A press in the first moments after opening does not count anyway. Waiting a second makes the
    // vote the reason why the press below is refused.
    runFor(1s);
    const std::string voted = list().buttonsData[1]->scrollingButtonType;
    const Ref<ButtonHelper> first = list().scrollerController->myScroller->cellAt(0).as<ButtonHelper>();
    first->button->onSubmit();
    EXPECT_FALSE(player->statusEffects->hasTrait(list().buttonsData[0]->scrollingButtonType))
        << "the player's own press waits for the vote";

    // With the second already run this makes eleven, past the ten of the vote.
    runFor(10s);
    EXPECT_FALSE(list().twitchCountdownOn);
    EXPECT_TRUE(player->statusEffects->hasTrait(voted)) << "the most voted trait is taken";
    EXPECT_EQ(player->skillPoints->levelsGained, 0);
    EXPECT_EQ(votes().twitchCountText->text, "");
    EXPECT_NE(votes().twitchVoteText->text.find(gc->nameDB->GetName(voted, "StatusEffect")), std::string::npos)
        << "the panel names the winner: " << votes().twitchVoteText->text;
    chat("eve", "1");
    EXPECT_EQ(votes().voteCount[0], 0) << "nothing counts once the vote is over";
}

TEST_F(ListVotesTest, WithoutVotesTheTallyIsNobodysAndTiesGoEitherWay) {
    levelledUpForTheViewers();
    // The tally gives a row index from 0, so -1 cannot be mistaken for a row.
    EXPECT_EQ(votes().TallyVote(1), -1);
    chat("ann", "1");
    chat("bob", "3");
    List<int> winners;
    // Were both tied rows equally likely, forty calls would all give the same one about once in
    // 550 billion runs (2 in 2^40).
    for (int i = 0; i < 40; ++i) {
        const int winner = votes().TallyVote(1);
        if (!winners.contains(winner)) {
            winners.add(winner);
        }
    }
    EXPECT_EQ(winners.size(), 2) << "a tie goes to either option";
    EXPECT_TRUE(winners.contains(0) && winners.contains(2));
    // Cat breaks the tie: the third row now has two votes against one, and its index is 2.
    chat("cat", "3");
    EXPECT_EQ(votes().TallyVote(1), 2);
}

}  // namespace
}  // namespace gorvanth
