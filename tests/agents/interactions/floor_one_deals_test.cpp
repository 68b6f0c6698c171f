// Deals that a new player makes with people on the first floor, through the button bubble over them.
#include "agents/agent.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "hud/main_gui.h"
#include "hud/widgets/talk_text.h"
#include "hud/world_space_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "support/game_test.h"
#include "text/name_db.h"
#include "world/objects/object_button.h"

namespace gorvanth {
namespace {

// Starts each test as a Hobo on the first floor with nothing but 500 in cash, which lets the tests
// compare whole balances. Deals go through press, which opens the real bubble and reports the
// price shown on the button, and said reads what the agent answers.
class FloorOneDealsTest : public GameTest {
protected:
    Ref<Agent> player;

    void SetUp() override {
        GameTest::SetUp();
        player = startInArena("Hobo");
        ASSERT_EQ(gc->sessionDataBig->curLevel, 1);
        // Emptying the inventory before the gift makes the balance exactly 500, whatever the
        // character brought along.
        player->inventory->DestroyAllItems();
        give(player, "Money", 500);
    }

    int money() const { return player->inventory->money ? player->inventory->money->invItemCount : 0; }

    /// Talks to the agent, lets its bubble pop in, and presses the button of that key. Returns its price, or -1
    /// when the bubble has no such button.
    int press(const Ref<Agent>& agent, std::string_view key) {
        agent->Interact(player);
        runFor(0.5s);
        WorldSpaceGUI& bubble = *player->worldSpaceGUI;
        for (int i = 0; i < bubble.ObjectButtonList.size(); ++i) {
            if (bubble.ObjectButtonList[i]->buttonName == key) {
                // Read before the press, since the deal may change or clear the list of buttons.
                // PressedButton counts from one, so the button at index 0 is pressed as 1.
                const int price = bubble.ObjectButtonList[i]->buttonPrice;
                bubble.PressedButton(i + 1);
                runFrames(3);
                return price;
            }
        }
        agent->StopInteraction();
        return -1;
    }

    // Needs both the flag and the text object; with either missing, the agent counts as saying
    // nothing.
    static std::string said(const Ref<Agent>& agent) {
        return agent->hasTalkText && agent->talkText ? agent->talkText->TextString() : std::string();
    }
};

// The second soldier still offers the button at 30. The refusal comes only on pressing it, so the
// balance stays at 500 - 30 = 470 and the reply line tells the reason.
TEST_F(FloorOneDealsTest, ANeutralSoldierIsHiredForThirtyAndASecondWillNotJoin) {
    const Ref<Agent> first = spawnAgent("Soldier", at(1));
    const Ref<Agent> second = spawnAgent("Soldier", at(-1));
    ASSERT_EQ(first->relationships->GetRel(player), "Neutral");

    EXPECT_EQ(press(first, "HireAsProtection"), 30);
    EXPECT_EQ(money(), 470);
    ASSERT_TRUE(runUntil([&] { return first->employer == player; }, 2s));
    EXPECT_EQ(first->following, player);
    // The player is moved well away, so that ending up within three tiles takes actual following
    // and not just standing where the hire was made.
    place(player, at(5, 5));
    runFor(4s);
    EXPECT_LT(distance(first->node()->position().xy(), player->node()->position().xy()), 3 * kTileSize)
        << "the hireling follows";

    place(player, at(-1, 1));
    runFrames(3);
    EXPECT_EQ(press(second, "HireAsProtection"), 30);
    EXPECT_EQ(money(), 470) << "the refusal takes nothing";
    EXPECT_FALSE(second->employer);
    EXPECT_EQ(said(second), gc->nameDB->GetName("Soldier_WontJoinB", "Dialogue"));
}

// Friendship takes about a tenth off the price. The two rounds share one purse, which goes from
// 500 to 441 and then to 388.
TEST_F(FloorOneDealsTest, ANeutralDoctorHealsForFiftyNineAndAFriendlyOneForFiftyThree) {
    for (const auto& [relation, price] : {std::pair{"Neutral", 59}, {"Friendly", 53}}) {
        const Ref<Agent> doctor = spawnAgent("Doctor", at(1));
        doctor->relationships->SetRelInitial(player, relation);
        ASSERT_EQ(doctor->relationships->GetRel(player), relation);
        // The player is hurt anew in each round, as the previous doctor has restored full health
        // and the final check would otherwise hold without any healing.
        player->statusEffects->ChangeHealth(-40);
        ASSERT_LT(player->health, player->healthMax);
        const int before = money();
        EXPECT_EQ(press(doctor, "Heal"), price) << relation;
        EXPECT_EQ(money(), before - price) << relation;
        EXPECT_FLOAT_EQ(player->health, player->healthMax) << relation;
        doctor->DestroyMe(true);
        runFrames(2);
    }
}

// Four loans of 50 make 200 and the fifth is refused. At the first debt stage 200 has grown to
// 250, so the player needs the extra 100 to pay and is left with 300 - 250 = 50.
TEST_F(FloorOneDealsTest, AClerkLendsFiftyFourTimesThenNoMoreAndTheDebtIsPaidBackAtOnceForTwoHundredAndFifty) {
    // The fixture's 500 is removed so that the balance equals the sum of the loans.
    player->inventory->DestroyAllItems();
    const Ref<Agent> clerk = spawnAgent("Clerk", at(1));
    AgentInteractions& menu = *clerk->agentInteractions;
    // Outside a bank the clerk shows no loan button, so the presses go to his menu's record as the bubble would.
    for (int loan = 1; loan <= 4; ++loan) {
        // Set again before each press, so that no press depends on the one before having left the
        // talk open.
        clerk->interactingAgent = player;
        menu.PressedButton(clerk, player, "BorrowMoney", 0);
        EXPECT_EQ(money(), 50 * loan);
    }
    clerk->interactingAgent = player;
    menu.PressedButton(clerk, player, "BorrowMoney", 0);
    EXPECT_EQ(money(), 200);
    EXPECT_EQ(said(clerk), gc->nameDB->GetName("NA_CantBorrowAnyMore", "Dialogue"));
    ASSERT_TRUE(player->statusEffects->hasStatusEffect("InDebt"));
    // With this trait a favoured borrower could owe less, and the 250 expected below would not
    // hold.
    ASSERT_FALSE(player->statusEffects->hasTrait("CanBorrowMoney"));

    give(player, "Money", 100);
    const int owed = player->CalculateDebt();
    EXPECT_EQ(owed, 250);
    clerk->interactingAgent = player;
    // The sum owed is passed as the button's price, the part the bubble would otherwise supply.
    menu.PressedButton(clerk, player, "PayBackDebt", owed);
    EXPECT_EQ(money(), 50);
    EXPECT_EQ(gc->sessionData->debtAmount[player->isPlayer - 1], 0);
    EXPECT_FALSE(player->statusEffects->hasStatusEffect("InDebt"));
}

}  // namespace
}  // namespace gorvanth
