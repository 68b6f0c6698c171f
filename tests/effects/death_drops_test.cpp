// What falls from someone who dies: a stranger drops what its things allow and keeps the rest, a shopkeeper killed by
// the right hands also gives up some of its stock.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

class DeathDropsTest : public GameTest {
protected:
    Ref<Agent> player;

    void SetUp() override {
        GameTest::SetUp();
        player = startInArena("Soldier");
        gc->lightingType = "None";
    }

    /// A still stranger a few tiles off, carrying only what the test gives it.
    Ref<Agent> stranger(std::string type) {
        const Ref<Agent> agent = spawnAgent(std::move(type), at(3));
        agent->SetBrainActive(false);
        agent->inventory->DestroyAllItems();
        return agent;
    }

    static List<Ref<Item>> droppedBy(const Ref<Agent>& agent) {
        List<Ref<Item>> dropped;
        for (const Ref<Item> item : gc->itemList) {
            if (item && item->invItem && item->source == Ref<PlayfieldObject>(agent)) {
                dropped.add(item);
            }
        }
        return dropped;
    }

    static bool holds(const List<Ref<Item>>& items, std::string_view name) {
        return items.any([&](const Ref<Item>& item) { return item->invItem->invItemName == name; });
    }
};

TEST_F(DeathDropsTest, AStrangerDropsWhatMayFallKeepsTheRestAndKeepsItsSlots) {
    const Ref<Agent> victim = stranger("Thief");
    give(victim, "Wrench");
    give(victim, "RocketLauncherInf");
    give(victim, "Money", 50);
    // Money it was told to spill falls whatever the chance says.
    victim->extraVarString = "Money";
    const int slots = victim->inventory->InvItemList.size();

    victim->statusEffects->ChangeHealth(-1000);
    runFrames(3);

    ASSERT_TRUE(victim->dead());
    const List<Ref<Item>> dropped = droppedBy(victim);
    EXPECT_TRUE(holds(dropped, "Wrench"));
    EXPECT_TRUE(holds(dropped, "Money"));
    EXPECT_FALSE(holds(dropped, "RocketLauncherInf"));
    for (const Ref<Item> item : dropped) {
        EXPECT_TRUE(item->canCleanUp) << item->invItem->invItemName;
        EXPECT_FALSE(item->cantPickUp()) << item->invItem->invItemName;
    }
    EXPECT_TRUE(victim->inventory->HasItem("RocketLauncherInf"));
    EXPECT_FALSE(victim->inventory->HasItem("Wrench"));
    EXPECT_EQ(victim->inventory->InvItemList.size(), slots);
}

TEST_F(DeathDropsTest, AShopkeeperGivesUpTwoDifferentPiecesOfStockOnceToAKillerWithTheBetterTrait) {
    const Ref<Agent> shopkeeper = stranger("Shopkeeper");
    ASSERT_TRUE(shopkeeper->hasSpecialInvDatabase && shopkeeper->specialInvDatabase);
    // Three wares that may fall and one that may not.
    for (const std::string ware : {"Wrench", "Crowbar", "Fud", "RocketLauncherInf"}) {
        const Shared<InvItem> record = InvItem::Create(ware, 1);
        record->ItemSetup(false);
        shopkeeper->specialInvDatabase->InvItemList.add(record);
    }
    List<std::string> stock;
    for (const Shared<InvItem> item : shopkeeper->specialInvDatabase->InvItemList) {
        if (item && !item->invItemName.empty() && item->doSpill) {
            stock.add(item->invItemName);
        }
    }
    ASSERT_GE(stock.size(), 2);
    player->statusEffects->AddTrait("VendorsDropShopItem2");
    shopkeeper->justHitByAgent2 = player;

    shopkeeper->statusEffects->ChangeHealth(-1000);
    runFrames(3);

    const List<Ref<Item>> dropped = droppedBy(shopkeeper);
    ASSERT_EQ(dropped.size(), 2);
    EXPECT_TRUE(stock.contains(dropped[0]->invItem->invItemName));
    EXPECT_TRUE(stock.contains(dropped[1]->invItem->invItemName));
    EXPECT_NE(dropped[0]->invItem, dropped[1]->invItem);
    EXPECT_TRUE(shopkeeper->didShopDrops);
}

}  // namespace
}  // namespace gorvanth
