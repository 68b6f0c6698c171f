// What agents of one type or another offer when a player talks to them, in the running game.
#include "agents/agent.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "support/game_test.h"
#include "world/tiles/event_trigger_floor.h"

namespace gorvanth {
namespace {

class MenusByTypeTest : public GameTest {
protected:
    Ref<Agent> player;

    void SetUp() override {
        GameTest::SetUp();
        player = startInArena("Soldier");
        give(player, "Money", 1000);
    }

    /// Talks to the agent and returns its menu, the buttons with their prices and extra texts; the talk is ended.
    struct Menu {
        List<std::string> keys;
        List<int> prices;
        List<std::string> extras;

        int count(std::string_view key) const {
            int n = 0;
            for (const std::string& k : keys) {
                n += k == key ? 1 : 0;
            }
            return n;
        }
        std::string extraOf(std::string_view key) const {
            const int at = keys.indexOf(std::string(key));
            return at >= 0 && at < extras.size() ? extras[at] : std::string("<none>");
        }
        int priceOf(std::string_view key) const {
            const int at = keys.indexOf(std::string(key));
            return at >= 0 && at < prices.size() ? prices[at] : -1;
        }
    };

    Menu talkTo(const Ref<Agent>& agent) const {
        agent->Interact(player);
        Menu menu{agent->buttons, agent->buttonPrices, agent->buttonsExtra};
        agent->StopInteraction();
        return menu;
    }
};

TEST_F(MenusByTypeTest, ASlaveOfAnotherOwnerOffersOneHelmetRemovalForEachToolButTheRemoverAlone) {
    const Ref<Agent> owner = spawnAgent("Slavemaster", at(-3));
    const Ref<Agent> slave = spawnAgent("Slave", at(1));
    slave->ClearSlaveOwners();
    slave->slaveOwners.add(owner);
    owner->slavesOwned.add(slave);
    give(player, "Wrench", 45);
    give(player, "Saw", 12);
    const Menu tools = talkTo(slave);
    EXPECT_EQ(tools.extraOf("RemoveHelmetWrench"), " (45) -30");
    EXPECT_EQ(tools.extraOf("RemoveHelmetSaw"), " (12) -30");
    EXPECT_FALSE(tools.keys.contains("YoureFree"));

    give(player, "SlaveHelmetRemover");
    const Menu remover = talkTo(slave);
    EXPECT_TRUE(remover.keys.contains("RemoveHelmetSlaveHelmetRemover"));
    EXPECT_FALSE(remover.keys.contains("RemoveHelmetWrench"));
    EXPECT_FALSE(remover.keys.contains("RemoveHelmetSaw"));
}

TEST_F(MenusByTypeTest, AVoucherAddsASecondHireButtonThatCostsTheVoucher) {
    const Ref<Agent> gorilla = spawnAgent("Gorilla", at(1));
    give(player, "Translator");
    const Menu bananas = talkTo(gorilla);
    ASSERT_EQ(bananas.count("HireAsProtection"), 1);
    EXPECT_EQ(bananas.priceOf("HireAsProtection"), 6789) << "a gorilla is hired for a banana";

    give(player, "HiringVoucher");
    const Menu vouchers = talkTo(gorilla);
    ASSERT_EQ(vouchers.count("HireAsProtection"), 2);
    EXPECT_EQ(vouchers.prices[vouchers.keys.indexOf("HireAsProtection")], 6666) << "the voucher comes first";

    const Ref<Agent> soldier = spawnAgent("Soldier", at(-1));
    const Menu soldiers = talkTo(soldier);
    ASSERT_EQ(soldiers.count("HireAsProtection"), 2);
    EXPECT_EQ(soldiers.prices[soldiers.keys.indexOf("HireAsProtection")], 6666);
    const int money = soldiers.prices[soldiers.keys.indexOf("HireAsProtection") + 1];
    EXPECT_TRUE(money > 0 && money < 6666) << "then the soldier's own price, " << money;
}

TEST_F(MenusByTypeTest, ACopTakesWhatThePlayerOwesInsteadOfABribe) {
    const Ref<Agent> cop = spawnAgent("Cop", at(1));
    const Menu clean = talkTo(cop);
    EXPECT_TRUE(clean.keys.contains("BribeCops"));
    EXPECT_FALSE(clean.keys.contains("PayCops"));
    for (const char* debt : {"OweCops1", "OweCops2"}) {
        player->statusEffects->AddStatusEffect(debt);
        const Menu owing = talkTo(cop);
        EXPECT_FALSE(owing.keys.contains("BribeCops")) << debt;
        EXPECT_EQ(owing.priceOf("PayCops"),
                  cop->determineMoneyCost(debt == std::string("OweCops1") ? "PayCops1" : "PayCops2"))
            << debt;
        player->statusEffects->RemoveStatusEffect(debt);
    }
}

TEST_F(MenusByTypeTest, ABankClerkLendsToAnyoneAndChargesTheDebtAsItStandsNow) {
    const Ref<Agent> clerk = spawnAgent("Clerk", at(1));
    clerk->setStartingChunkRealDescription("Bank");
    ASSERT_FALSE(player->statusEffects->hasTrait("CanBorrowMoney"));
    const Menu fresh = talkTo(clerk);
    EXPECT_TRUE(fresh.keys.contains("BorrowMoney"));
    EXPECT_FALSE(fresh.keys.contains("PayBackDebt"));

    gc->sessionData->debtAmount[player->isPlayer - 1] = 100;
    player->statusEffects->AddStatusEffect("InDebt2");
    const Menu owing = talkTo(clerk);
    EXPECT_EQ(owing.priceOf("PayBackDebt"), 150) << "100 at the second stage";
}

TEST_F(MenusByTypeTest, AnArenaAthleteAnswersByTheStateOfTheFight) {
    const Ref<Agent> athlete = spawnAgent("Athlete", at(1));
    athlete->setStartingChunkRealDescription("Arena");
    const Ref<EventTriggerFloor> floor = spawnObject("EventTriggerFloor", at(-4)).as<EventTriggerFloor>();
    ASSERT_TRUE(floor);
    floor->setStartingChunk(athlete->startingChunk());
    struct Row {
        const char* state;
        const char* key;  ///< the fight's button, or empty
    };
    for (const Row row : {Row{"Initial", "SignUpToFight"}, Row{"FightSignedUp", ""}, Row{"NeedToPayOut", "PayOutFight"},
                          Row{"FightsOver", ""}}) {
        floor->setTriggerState(row.state);
        const Menu menu = talkTo(athlete);
        for (const char* key : {"SignUpToFight", "PayOutFight"}) {
            EXPECT_EQ(menu.keys.contains(key), std::string_view(row.key) == key) << row.state << " " << key;
        }
    }
}

}  // namespace
}  // namespace gorvanth
