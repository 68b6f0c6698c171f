// Containers and item effects online: what leaves a chest, a shop or a robbed agent, and the items that the server
// uses for a client.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/items/items_online_fixture.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

// These tests call the OnCmd and OnRpc handlers of an agent's objectMult directly, with no second
// machine, then read the inventories and the recorded calls to see what changed and what was sent.
// A call made plainly is handled as the host; one wrapped in asClient is handled as a client, so a
// single process plays both ends of a message. The record behind sent() is shared and keeps
// growing, which is why forgetSent has to come before an exact comparison.
class ChestsOnlineTest : public ItemsOnlineTest {
protected:
    // The two frames come before the clear, so that whatever the chest holds by then goes too and
    // it ends up with just the given names, one of each. HasItem and isEmpty can then be checked
    // without regard to random loot.
    Ref<ObjectReal> chestWith(List<std::string> names) {
        const Ref<ObjectReal> chest = spawnObject("ChestBasic", at(0, 3));
        runFrames(2);
        chest->objectInvDatabase->ClearInventory(true);
        for (const std::string& name : names) {
            chest->objectInvDatabase->AddItem(name, 1);
        }
        // Forgetting comes last, so that calls recorded while the chest was spawned and filled
        // cannot show up in a test's sent().
        forgetSent();
        return chest;
    }
};

TEST_F(ChestsOnlineTest, TheLastItemTakenEmptiesTheChestOnEveryPeerAndAnEarlierOneSendsNothing) {
    const Ref<ObjectReal> chest = chestWith({"Banana", "Wrench"});
    // One of two items goes, so the chest still holds the Wrench: nothing is sent and it can still
    // be highlighted. Taking the Wrench next is what empties it and produces both calls.
    player->objectMult->OnCmdTakeItemFromChest(chest->objectNetID, "Banana");
    EXPECT_FALSE(chest->objectInvDatabase->HasItem("Banana"));
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(chest->noHighlighting());

    player->objectMult->OnCmdTakeItemFromChest(chest->objectNetID, "Wrench");
    EXPECT_TRUE(chest->objectInvDatabase->isEmpty());
    EXPECT_TRUE(chest->noHighlighting()) << "shown as emptied";
    EXPECT_EQ(sent(), (List<std::string>{"RpcMakeChestNonInteractable", "RpcTakeItemFromChest"}));

    const Ref<ObjectReal> copy = chestWith({"Banana"});
    const Ref<Agent> cop = spawnAgent("Cop", at(3));
    runFrames(2);
    // The same message is handled through two agents. The player is the local one and so counts as
    // the taker, whose copy of the chest is left alone; the cop stands for somebody else's agent,
    // so there the Banana is removed.
    asClient([&] { player->objectMult->OnRpcTakeItemFromChest(copy->objectNetID, "Banana"); });
    EXPECT_TRUE(copy->objectInvDatabase->HasItem("Banana")) << "the taker has moved it already";
    asClient([&] { cop->objectMult->OnRpcTakeItemFromChest(copy->objectNetID, "Banana"); });
    EXPECT_TRUE(copy->objectInvDatabase->isEmpty());
    EXPECT_TRUE(copy->noHighlighting());
}

TEST_F(ChestsOnlineTest, ABuyFromTheSpecialStockLeavesItOnTheServerAndOnEveryOtherClient) {
    const Ref<Agent> seller = spawnAgent("Shopkeeper", at(3));
    runFrames(2);
    ASSERT_TRUE(seller->hasSpecialInvDatabase && seller->specialInvDatabase);
    // Two wares are added because two removals follow, one by the server's command and one by
    // another client's handler. The count goes from n to n - 1, stays there for the buyer, and
    // ends at n - 2.
    for (int i = 0; i < 2; ++i) {
        const Shared<InvItem> ware = InvItem::Create("Banana", 1);
        ware->ItemSetup(false);
        seller->specialInvDatabase->InvItemList.add(ware);
    }
    const int before = seller->specialInvDatabase->InvItemList.size();
    auto count = [&] {
        int n = 0;
        for (const Shared<InvItem>& item : seller->specialInvDatabase->InvItemList) {
            // Entries of the list may be null, so each is tested before its name is read.
            n += item && item->invItemName == "Banana" ? 1 : 0;
        }
        return n;
    };
    const int bananas = count();
    player->objectMult->OnCmdTakeItemFromShop(seller->objectNetID, "Banana", true);
    EXPECT_EQ(count(), bananas - 1);
    EXPECT_TRUE(sent().contains("RpcTakeItemFromShop"));
    asClient([&] { player->objectMult->OnRpcTakeItemFromShop(seller->objectNetID, "Banana", true); });
    EXPECT_EQ(count(), bananas - 1) << "the buyer has it already";
    asClient([&] { seller->objectMult->OnRpcTakeItemFromShop(seller->objectNetID, "Banana", true); });
    EXPECT_EQ(count(), bananas - 2);
    EXPECT_LE(seller->specialInvDatabase->InvItemList.size(), before);

    const Ref<ObjectReal> chest = spawnObject("ChestBasic", at(-3));
    runFrames(2);
    // The id belongs to a chest, which is no agent, so the handler finds no seller and logs that.
    asClient([&] { seller->objectMult->OnRpcTakeItemFromShop(chest->objectNetID, "Banana", true); });
    EXPECT_TRUE(logged("RpcTakeItemFromShop: Couldn't find Agent"));
}

TEST_F(ChestsOnlineTest, TheServerUsesOnlyItsElevenItemsForAClient) {
    player->objectMult->OnCmdClientUseItem(0, "ResurrectionShampoo");
    runFrames(2);
    EXPECT_TRUE(logged("CmdClientUseItem refused"));
    EXPECT_FALSE(player->statusEffects->hasStatusEffect("Resurrection"));

    // The server's copy of a remote player stands in for the client's player here.
    const Ref<Agent> cop = spawnAgent("Cop", at(4));
    const Ref<Agent> remote = spawnAgent("Cop", at(-4));
    runFrames(2);
    // The id matches none of the remote player's items, so the name alone decides what is used.
    // The effect is looked for on the cop standing nearby, not on the agent that used the item.
    remote->objectMult->OnCmdClientUseItem(987654, "HearingBlocker");
    runFrames(2);
    EXPECT_TRUE(cop->statusEffects->hasStatusEffect("HearingBlocked"))
        << "an id that names no item of the player falls back to a fresh record of the name";
}

// The host tells a player's own machine what a syringe held; only that machine adds it to what it knows, and the
// host, which told it, learns nothing for its own player.
TEST_F(ChestsOnlineTest, ASyringeIsIdentifiedOnlyOnThePlayersOwnMachine) {
    const Ref<Agent> other = spawnAgent("Soldier", at(3));
    runFrames(2);
    other->isPlayer = 2;  // stands for another machine's player, which is not the local one here
    // Counting the entries, where a plain lookup would do for presence, also shows a name that was
    // added twice.
    const auto known = [] { return gc->syringesIdentified.count([](const std::string& e) { return e == "Giant"; }); };
    forgetSent();
    other->objectMult->OnRpcIdentifySyringe("Giant");
    asClient([&] { other->objectMult->OnRpcIdentifySyringe("Giant"); });
    EXPECT_EQ(known(), 0) << "another player's machine is not this one";
    EXPECT_TRUE(sent().empty()) << "the host does not tell it again";
    asClient([&] { player->objectMult->OnRpcIdentifySyringe("Giant"); });
    EXPECT_EQ(known(), 1);
    other->isPlayer = 0;
}

}  // namespace
}  // namespace gorvanth
