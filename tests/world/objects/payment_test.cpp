// Paying for a deal, what people ask of a player, and a player's luck, in the running game.
#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "effects/status_effect.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "menus/screens/end_stats.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// The seller stands two units from the player and already has the player as its interactingAgent.
// That link has to be set first, because moneySuccess is given only a price and no payer.
class PaymentTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        player = startInArena("Soldier");
        seller = spawnAgent("Shopkeeper", at(2));
        seller->interactingAgent = player;
    }

    // Cash is an ordinary inventory item whose count is the amount.
    int money() const { return player->inventory->money->invItemCount; }

    Ref<Agent> player;
    Ref<Agent> seller;
};

TEST_F(PaymentTest, AnItemPriceTakesOneOfThatItemAndMoneyIsTakenOnlyWhenThereIsEnough) {
    // These numbers go in where a price would, but each asks for one particular item instead of an
    // amount of money.
    const struct {
        int code;
        const char* item;
    } codes[] = {{6666, "HiringVoucher"}, {6667, "BoyPopcornS"}, {6789, "Banana"}};
    for (const auto& [code, item] : codes) {
        EXPECT_FALSE(seller->moneySuccess(code)) << item << " is not carried";
        // Two are given so that one is left after paying: FindItem still finds the stack, and a
        // count of 1 shows that exactly one was taken.
        give(player, item, 2);
        const int cash = money();
        EXPECT_TRUE(seller->moneySuccess(code)) << item;
        ASSERT_TRUE(player->inventory->FindItem(item)) << item;
        EXPECT_EQ(player->inventory->FindItem(item)->invItemCount, 1) << item;
        EXPECT_EQ(money(), cash) << item;
    }
    // One popcorn is still left from the loop above, and this payment uses it.
    player->health = 10;
    seller->moneySuccess(6667);
    EXPECT_FLOAT_EQ(player->health, player->healthMax) << "the popcorn heals whoever pays with it";

    player->inventory->money->invItemCount = 30;
    const int spent = gc->sessionData->endStats[1]->moneySpent;
    // One short is refused and leaves the 30 untouched, while the exact amount is accepted and
    // leaves 0.
    EXPECT_FALSE(seller->moneySuccess(31));
    EXPECT_EQ(money(), 30);
    EXPECT_TRUE(seller->moneySuccess(30));
    EXPECT_EQ(money(), 0);
    EXPECT_EQ(gc->sessionData->endStats[1]->moneySpent, spent + 30);
    player->inventory->money->invItemCount = 10;
    EXPECT_TRUE(seller->moneySuccess(10, false));
    EXPECT_EQ(gc->sessionData->endStats[1]->moneySpent, spent + 30) << "left out of the statistics when asked";
}

TEST_F(PaymentTest, AFriendlySellerTakesLessAndAPlayerSellerNeverDoes) {
    EXPECT_EQ(seller->determineMoneyCost(100, ""), 100);
    seller->relationships->SetRel(player, "Friendly");
    EXPECT_EQ(seller->determineMoneyCost(100, ""), 90);
    // The new relationship replaces the old one, so 60 is taken from the full 100 and not from the
    // friendly 90.
    seller->relationships->SetRel(player, "Submissive");
    EXPECT_EQ(seller->determineMoneyCost(100, ""), 60);
    // The seller is still Submissive, yet the 50 set by this kind of deal is not reduced to 30.
    EXPECT_EQ(seller->determineMoneyCost(0, "PutMoneyTowardHome"), 50) << "a deal that no one may change";
    seller->isPlayer = 2;
    EXPECT_EQ(seller->determineMoneyCost(100, ""), 100);
    seller->isPlayer = 0;
}

TEST_F(PaymentTest, APlayerFeelingLuckyGainsByTheTimeLeftAndAFourLeafClover) {
    player->statusEffects->AddStatusEffect("FeelingLucky");
    ASSERT_TRUE(player->feelingLucky);
    const Shared<StatusEffect> lucky = player->statusEffects->StatusEffectList.find(
        [](const Shared<StatusEffect>& effect) { return effect->statusEffectName == "FeelingLucky"; });
    ASSERT_TRUE(lucky);
    // The time left is pinned because the gain depends on it. At 30 the chance rises by 17, from
    // 10 to 27, and the clover below adds 3 more.
    lucky->curTime = 30;
    EXPECT_EQ(player->DetermineLuck(10, "CritChance", false), 27);
    give(player, "FourLeafClover");
    EXPECT_EQ(player->DetermineLuck(10, "CritChance", false), 30);
    // 95 and the same gain of 20 would make 115, so the result is capped at 100.
    EXPECT_EQ(player->DetermineLuck(95, "CritChance", false), 100);
    EXPECT_EQ(player->DetermineLuck(10, "NoSuchLuck", false), 10);
    // For a bad outcome, luck lowers the chance: 30 less 5 for the time, 10 flat and 5 for the clover.
    EXPECT_EQ(player->DetermineLuck(30, "DestroyGravestone", false), 10);
    // The cap belongs to a player's luck as well: 150 passes through unchanged here.
    EXPECT_EQ(seller->DetermineLuck(150, "CritChance", false), 150) << "a non-player's chance is left alone";
}

}  // namespace
}  // namespace gorvanth
