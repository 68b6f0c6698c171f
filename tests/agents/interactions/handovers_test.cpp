// Keys, combinations, mission items and the mayor's hat changing hands, in the running game.
#include "agents/agent.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult_agent.h"
#include "quests/quest.h"
#include "support/game_test.h"
#include "world/objects/furniture/door.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

// Checks that items move between agents by calling the handover methods directly, without opening
// a menu, and then reading both inventories and the marks left on quests, doors and containers.
// The fixture starts the arena and keeps the receiving player, and its counter adds up stacks
// across inventory records. This number is the owner given to the key holder and its things; one
// more than it stands for a different household.
constexpr int kHousehold = 6;

class HandoversTest : public GameTest {
protected:
    Ref<Agent> player;

    void SetUp() override {
        GameTest::SetUp();
        player = startInArena("Soldier");
    }

    static int count(const Ref<Agent>& agent, std::string_view name) {
        int n = 0;
        // Adds stack sizes rather than records, since && binds tighter than the conditional: two
        // Key records of 1 each give 2, and an empty or differently named record adds 0.
        for (const Shared<InvItem>& item : agent->inventory->InvItemList) {
            n += !item->IsEmpty() && item->invItemName == name ? item->invItemCount : 0;
        }
        return n;
    }
};

TEST_F(HandoversTest, AMissionTargetHandsOverItsItemWhenAskedAndAPaidTargetCountsAsBoughtEvenEmptyHanded) {
    const Ref<Agent> target = spawnAgent("Worker", at(2));
    target->killForQuest = makeShared<Quest>();
    const Shared<InvItem> item = give(target, "Wrench");
    item->questItem = true;
    target->agentInteractions->GiveMeQuestItem(target, player);
    EXPECT_TRUE(player->inventory->InvItemList.contains(item)) << "the very record moves";
    EXPECT_FALSE(target->inventory->InvItemList.contains(item));
    EXPECT_TRUE(target->killForQuest->boughtItem);

    const Ref<Agent> seller = spawnAgent("Worker", at(-2));
    // The seller has a quest but is handed no quest item, so the mark can't depend on an item
    // moving.
    seller->killForQuest = makeShared<Quest>();
    seller->agentInteractions->BribeQuestItem(seller, player);
    EXPECT_TRUE(seller->killForQuest->boughtItem);
}

TEST_F(HandoversTest, EveryKeyMovesAndTheBothDealOpensTheHouseholdsDoorsAndContainersEvenWithNothingToGive) {
    const Ref<Agent> owner = spawnAgent("Shopkeeper", at(2));
    owner->ownerID = kHousehold;
    give(owner, "Key");
    owner->inventory->AddItemAtEmptySlot(InvItem::Create("Key", 1), false, false);
    // Measured instead of assumed, because a shopkeeper may already hold keys when spawned; the
    // player must end up with exactly this many.
    const int keys = count(owner, "Key");
    ASSERT_GE(keys, 2);
    owner->agentInteractions->BuyKey(owner, player);
    EXPECT_EQ(count(owner, "Key"), 0);
    EXPECT_EQ(count(player, "Key"), keys);
    EXPECT_EQ(owner->relationships->GetRel(player), "Friendly");

    const Ref<Door> door = spawnObject("Door", at(-3)).as<Door>();
    const Ref<ObjectReal> fridge = spawnObject("Refrigerator", at(-5));
    const Ref<ObjectReal> strangers = spawnObject("Refrigerator", at(-7));
    ASSERT_TRUE(door && fridge && strangers);
    // The door is wrapped as Ref<ObjectReal> because a braced list needs elements of one type.
    for (const Ref<ObjectReal>& object : {Ref<ObjectReal>(door), fridge, strangers}) {
        // All three objects share the owner's chunk, so only the owner number can set the
        // strangers' refrigerator apart.
        object->setStartingChunk(owner->startingChunk());
        object->setOwner(kHousehold);
    }
    strangers->setOwner(kHousehold + 1);
    ASSERT_TRUE(fridge->chestReal);
    // The first deal already emptied the owner of keys, so this one has to open things without a
    // key to pass on.
    owner->agentInteractions->BuyKeyAndSafeCombination(owner, player);
    EXPECT_TRUE(door->boughtKeyInChunk);
    EXPECT_TRUE(fridge->allowedToSteal);
    EXPECT_FALSE(strangers->allowedToSteal) << "another household's things stay theirs";
}

TEST_F(HandoversTest, ASubmissiveMayorHandsHisHatOverWhenAsked) {
    const Ref<Agent> mayor = spawnAgent("Mayor", at(2));
    // Given only when missing: with two hats, one could stay behind and the check that the mayor
    // has none would fail.
    if (!mayor->inventory->HasItem("MayorHat")) {
        give(mayor, "MayorHat");
    }
    mayor->relationships->SetRel(player, "Submissive");
    mayor->agentInteractions->AskMayorHat(mayor, player);
    EXPECT_TRUE(player->inventory->HasItem("MayorHat"));
    EXPECT_FALSE(mayor->inventory->HasItem("MayorHat"));
    EXPECT_TRUE(mayor->oma->didAsk()) << "he is asked only once";
}

TEST_F(HandoversTest, AMindControlledMayorGivesHisHatAndStopsFollowing) {
    const Ref<Agent> mayor = spawnAgent("Mayor", at(2));
    if (!mayor->inventory->HasItem("MayorHat")) {
        give(mayor, "MayorHat");
    }
    mayor->oma->setMindControlled(true);
    // Gives the last check something to clear; a mayor who never followed would pass it without
    // the handover doing anything.
    mayor->SetFollowing(player);
    mayor->agentInteractions->MayorGiveHat(mayor, player);
    EXPECT_TRUE(player->inventory->HasItem("MayorHat"));
    EXPECT_FALSE(mayor->inventory->HasItem("MayorHat"));
    EXPECT_FALSE(mayor->following);
}

}  // namespace
}  // namespace gorvanth
