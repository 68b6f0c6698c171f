// Interactions online: the server's answer to a client's request, and what the client does with it.
#include "agents/interactions/interaction_helper.h"
#include "effects/status_effects.h"
#include "engine/net/wire.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/items/items_online_fixture.h"
#include "net/network_identity.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

// Each test plays both ends of an interaction on one set of objects: a plain call to a handler
// runs as the server, and the same kind of call inside asClient runs as a client. What either end
// would send is recorded by name and by argument bytes, and the tests compare that record, the log
// and the fields of the chest and of the interaction helper. Because both ends share these
// objects, a test that changes roles puts fields back by hand before its next step. The later
// tests ask the call table whether a sender may run a call, and follow the server's own orders to
// a client.
class InteractionsOnlineTest : public ItemsOnlineTest {
protected:
    // The base set-up goes first because the lines after it use the player. The chest's own stock
    // is cleared after it has spawned and run some frames, so that tests can count on Banana in
    // the first slot.
    void SetUp() override {
        ItemsOnlineTest::SetUp();
        chest = spawnObject("ChestBasic", at(0, 2));
        place(player, at(0, 1.3f));
        runFrames(3);
        chest->objectInvDatabase->ClearInventory(true);
        chest->objectInvDatabase->AddItem("Banana", 3);
        chest->objectInvDatabase->AddItem("Wrench", 1);
        // Being in this list is what counts as being in reach. A test that wants the chest out of
        // reach clears the list.
        player->interactionHelper->TriggerList.addOnce(chest->objectSprite->go);
        // Several tests compare the whole list of sent calls, so whatever the set-up sent has to
        // be forgotten last.
        forgetSent();
    }

    Ref<ObjectReal> chest;
};

TEST_F(InteractionsOnlineTest, AFreeChestIsTakenByTheAskingPlayerAndItsSlotsTravel) {
    player->objectMult->OnCmdInteract(chest->objectNetID);
    EXPECT_EQ(chest->interactingAgent, player);
    EXPECT_TRUE(chest->someoneInteracting());
    EXPECT_TRUE(sent().contains("RpcInteractSuccessLoadItemsFromChest")) << join(sent(), ",");
    EXPECT_TRUE(logged("InteractSuccess "));
}

TEST_F(InteractionsOnlineTest, AChestThatSomeoneUsesIsRefusedAndTheClientOpensNothing) {
    const Ref<Agent> other = spawnAgent("Cop", at(4));
    // The test sets the agent and not the someoneInteracting flag, so the refusal has to come from
    // the agent alone.
    chest->interactingAgent = other;
    forgetSent();
    player->objectMult->OnCmdInteract(chest->objectNetID);
    EXPECT_EQ(sent(), List<std::string>{"RpcInteractFail"});
    EXPECT_TRUE(logged("InteractFAIL "));

    // The client remembers what it asked for. The refusal must clear that memory on the asking
    // side and leave the chest with the agent who holds it.
    player->interactionHelper->interactionObject = chest->objectSprite->go;
    asClient([&] { player->objectMult->OnRpcInteractFail(chest->objectNetID); });
    EXPECT_TRUE(logged("RPCFAIL "));
    EXPECT_FALSE(player->interactionHelper->interactionObject);
    EXPECT_EQ(chest->interactingAgent, other);
}

TEST_F(InteractionsOnlineTest, WhatTheServerDoesNotHoldIsRefusedWithItsIdOrWithZero) {
    // The three requests name their target by id, by place and by id again. Nothing answers to the
    // id 987654 or stands at that place, and each request must still get a refusal.
    player->objectMult->OnCmdInteract(987654);
    player->objectMult->OnCmdInteractSimpleObject(at(-10, -10));
    player->objectMult->OnCmdInteractFar(987654);
    EXPECT_EQ(sent(), (List<std::string>{"RpcInteractFail", "RpcInteractFail", "RpcInteractFail"}));
    ASSERT_EQ(sentCalls().arguments.size(), 3);
    // The second request came with a place and so has no id to send back. Its refusal carries the
    // id 0, which is four zero bytes on the wire. The size check above keeps this index valid.
    EXPECT_EQ(sentCalls().arguments[1], std::string(4, '\0'));
}

TEST_F(InteractionsOnlineTest, LoadingSlotsEmptiesTheRestAndTakesCatalogueCountsWhereNoneCame) {
    const Ref<InvDatabase> inventory = chest->objectInvDatabase;
    // The lists run in parallel by slot: names, then stealable flags, then quest flags, then
    // counts. One count came for three names, so slot 0 gets 5 and slot 2 falls back to its
    // initCount. The empty name in the middle empties slot 1.
    player->objectMult->LoadItems(inventory, {"Banana", "", "Wrench"}, {true, false, false}, {false, false, true},
                                  List<int>{5}, {"", "", ""});
    ASSERT_GE(inventory->InvItemList.size(), 3);
    EXPECT_EQ(inventory->InvItemList[0]->invItemName, "Banana");
    EXPECT_EQ(inventory->InvItemList[0]->invItemCount, 5);
    EXPECT_TRUE(inventory->InvItemList[0]->stealable);
    EXPECT_TRUE(inventory->InvItemList[1]->IsEmpty());
    EXPECT_EQ(inventory->InvItemList[2]->invItemName, "Wrench");
    EXPECT_EQ(inventory->InvItemList[2]->invItemCount, inventory->InvItemList[2]->initCount);
    EXPECT_TRUE(inventory->InvItemList[2]->questItem);
    // Slots past the end of the lists are emptied too, so nothing that the client held before can
    // stay next to what the server sent.
    for (int i = 3; i < inventory->InvItemList.size(); ++i) {
        EXPECT_TRUE(inventory->InvItemList[i]->IsEmpty());
    }
}

TEST_F(InteractionsOnlineTest, ASuccessForTheLocalPlayerInReachInteractsAndOutOfReachFreesAnImmediateObject) {
    asClient([&] { player->objectMult->OnRpcInteractSuccess(chest->objectNetID, 2, 3, ""); });
    EXPECT_TRUE(player->interactionHelper->clientInteracting);
    EXPECT_EQ(chest->interactingAgent, player);
    // The first half really took the chest, so it is let go before the second half starts.
    chest->StopInteraction(true);

    // The second half is the late answer: the player has moved out of reach by the time the
    // success comes. The flag is reset by hand because the first half left it true.
    player->interactionHelper->TriggerList.clear();
    player->interactionHelper->clientInteracting = false;
    chest->immediateInteractions = true;
    forgetSent();
    asClient([&] { player->objectMult->OnRpcInteractSuccess(chest->objectNetID, 2, 3, ""); });
    EXPECT_FALSE(player->interactionHelper->clientInteracting);
    // The server takes an object for the player before it answers, so a client that cannot use the
    // object has to give it back, or it would stay taken.
    EXPECT_EQ(sent(), List<std::string>{"CmdStopInteract"});
}

TEST_F(InteractionsOnlineTest, OnlyThePlayerWhoHoldsAnObjectMayLetGoOfIt) {
    const Ref<Agent> other = spawnAgent("Cop", at(4));
    chest->interactingAgent = other;
    chest->setSomeoneInteracting(true);
    // The player asks to free a chest that the cop holds. Neither the agent nor the flag may
    // change.
    player->objectMult->OnCmdStopInteract(chest->objectNetID);
    EXPECT_EQ(chest->interactingAgent, other);
    EXPECT_TRUE(chest->someoneInteracting());
    // Nothing but the holder changes here; the flag is still set from above. The same call now
    // succeeds, which shows that the holder decides.
    chest->interactingAgent = player;
    player->objectMult->OnCmdStopInteract(chest->objectNetID);
    // The streamed text is evaluated only when the check fails, which is when interactingAgent is
    // set, so reading its name there does not touch an empty reference.
    EXPECT_FALSE(chest->interactingAgent)
        << chest->interactingAgent->debugName() << " " << (chest->interactingAgent == player);
}

// A mugger who talks to a person that keeps a stock gets both: the person's own slots take the counts that came,
// the stock's slots their catalogue counts. Talking to another player's agent, nothing of its pockets travels.
TEST_F(InteractionsOnlineTest, AMuggerGetsAPersonsPocketsAndStockButNothingOfAnotherPlayer) {
    const Ref<Agent> seller = spawnAgent("Shopkeeper", at(1, 1));
    seller->SetupSpecialInvDatabase();
    ASSERT_TRUE(seller->hasSpecialInvDatabase && seller->specialInvDatabase);
    const Ref<Agent> guest = spawnAgent("Hobo", at(-1, 1));
    // The number 2 makes the guest another player's agent and not this machine's own.
    guest->isPlayer = 2;
    guest->statusEffects->AddTrait("Mugger");
    forgetSent();
    // These calls start at the answer and skip the request. The first target is a person with a
    // stock, so both sets of slots go along; the second is a player, so the plain answer goes out
    // although the guest is a mugger.
    guest->objectMult->InteractSuccess(seller);
    guest->objectMult->InteractSuccess(player);
    EXPECT_EQ(sent(), (List<std::string>{"RpcInteractSuccessLoadItemsFromChestAndInventory", "RpcInteractSuccess"}));

    player->interactionHelper->TriggerList.addOnce(seller->objectSprite->go);
    asClient([&] {
        // The first three lists are the stock and the next six the pockets. Only the pockets have
        // counts, so Wrench arrives as 7 while Banana takes its initCount.
        player->objectMult->OnRpcInteractSuccessLoadItemsFromChestAndInventory(
            seller->objectNetID, 1, 1, {"Banana"}, {false}, {false}, {"Wrench"}, {true}, {false}, {7}, {""}, {""}, "");
    });
    const InvDatabase& pockets = *seller->agentInvDatabase;
    EXPECT_EQ(pockets.InvItemList[0]->invItemName, "Wrench");
    EXPECT_EQ(pockets.InvItemList[0]->invItemCount, 7);
    EXPECT_TRUE(pockets.InvItemList[0]->stealable);
    const InvDatabase& stock = *seller->specialInvDatabase;
    EXPECT_EQ(stock.InvItemList[0]->invItemName, "Banana");
    EXPECT_EQ(stock.InvItemList[0]->invItemCount, stock.InvItemList[0]->initCount);
    EXPECT_TRUE(player->interactionHelper->clientInteracting);
}

// A container without a network id of its own is answered by its place, with no slots. A success for another
// player's agent only clears what that agent was asking for on this client.
TEST_F(InteractionsOnlineTest, ASimpleChestIsAnsweredByItsPlaceAndAnotherPlayersAnswerOnlyClearsItsAsking) {
    const Ref<Agent> guest = spawnAgent("Hobo", at(-1, 1));
    guest->isPlayer = 2;
    // The flag is borrowed for one answer and put back afterwards, because the second half finds
    // the chest by its id.
    chest->simpleObject = true;
    forgetSent();
    guest->objectMult->InteractSuccess(chest);
    EXPECT_EQ(sent(), List<std::string>{"RpcInteractSuccessSimpleObject"});
    chest->simpleObject = false;

    guest->interactionHelper->interactionObject = chest->objectSprite->go;
    asClient([&] {
        // The answer offers nine of Wrench, but it is addressed to the guest. This client must not
        // write them into the chest, whose first slot stays Banana.
        guest->objectMult->OnRpcInteractSuccessLoadItemsFromChest(chest->objectNetID, 1, 1, {"Wrench"}, {false},
                                                                  {false}, {9}, {""}, {}, "");
    });
    EXPECT_FALSE(guest->interactionHelper->interactionObject);
    EXPECT_EQ(chest->objectInvDatabase->InvItemList[0]->invItemName, "Banana") << "the slots stay as they were";
    EXPECT_FALSE(chest->interactingAgent);
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

// Finds the table row of a call on ObjectMult by its bare name. An unknown name throws, so a
// misspelt call fails the test instead of being taken for a refusal.
const CallRow& hubRow(std::string_view name) {
    for (const CallRow& candidate : allCalls()) {
        if (candidate.signature.starts_with("ObjectMult.") && candidate.name == name) {
            return candidate;
        }
    }
    throw std::runtime_error("no row");
}

// Builds argument bytes as a sender would: the agent's net id in the first four bytes, then a zero
// for the argument after it.
std::string idOf(const Ref<Agent>& agent) {
    WireWriter writer;
    writer.u32(agent->objectNetID);
    writer.u32(0);
    return writer.take();
}

TEST_F(InteractionsOnlineTest, AClientNamesOnlyAnNpcForItsPickUpsAndItsWornDownWeapons) {
    const Ref<Agent> cop = spawnAgent("Cop", at(4));
    runFrames(2);
    const Shared<NetworkConnection> owner = player->get<NetworkIdentity>()->connectionToClient;
    ASSERT_TRUE(owner);
    // Connection and hub are the same in both checks and only the agent named in the arguments
    // differs. The sender's own player is refused and the cop is accepted, so the decision depends
    // on the id inside the arguments.
    for (const char* call : {"CmdNPCPickUp", "CmdDepleteMelee"}) {
        EXPECT_FALSE(senderMayRun(hubRow(call), *player->objectMult, owner, idOf(player))) << call;
        EXPECT_TRUE(senderMayRun(hubRow(call), *player->objectMult, owner, idOf(cop))) << call;
    }
}

// The server tells a client to leave a talk that went too far: the client leaves it as if it had walked away, and
// tells the server so. The host's own side, and a client in a far interaction, stay as they are.
TEST_F(InteractionsOnlineTest, TheServersOrderToLeaveEndsOnlyAClientsNearInteraction) {
    InteractionHelper& helper = *player->interactionHelper;
    // Sets both halves of a held interaction, the helper's and the chest's, and forgets earlier
    // calls last, so that each check sees only what the order to leave caused.
    const auto holdChest = [&] {
        helper.interactionObject = chest->objectSprite->go;
        helper.clientInteracting = true;
        chest->interactingAgent = player;
        chest->setSomeoneInteracting(true);
        forgetSent();
    };
    holdChest();
    player->objectMult->OnRpcStopInteract();
    EXPECT_EQ(helper.interactionObject, chest->objectSprite->go);
    EXPECT_TRUE(sent().empty()) << join(sent(), ",");

    // A far interaction does not depend on standing near, so the order passes it by. The held
    // state is untouched so far, which is why the last step need not set it up again.
    helper.interactingFar = true;
    asClient([&] { player->objectMult->OnRpcStopInteract(); });
    EXPECT_EQ(helper.interactionObject, chest->objectSprite->go);
    helper.interactingFar = false;

    asClient([&] { player->objectMult->OnRpcStopInteract(); });
    EXPECT_FALSE(helper.interactionObject);
    EXPECT_FALSE(helper.clientInteracting);
    EXPECT_FALSE(chest->someoneInteracting());
    EXPECT_EQ(sent(), List<std::string>{"CmdStopInteract"});
}

// A hired hacker's far interaction reaches its employer's client: a machine is worked at once, without its bar.
TEST_F(InteractionsOnlineTest, AHiredHackersFarInteractionRunsOnlyOnTheEmployersClient) {
    // The same call outside asClient runs on the host's side and must not start the hacking there.
    player->objectMult->OnRpcInteractFar(chest->objectNetID, true);
    EXPECT_FALSE(chest->hiredHackerHacking);
    // An id that this client does not know must be passed over quietly; the valid call after it
    // still has to work.
    asClient([&] { player->objectMult->OnRpcInteractFar(987654, true); });
    asClient([&] { player->objectMult->OnRpcInteractFar(chest->objectNetID, true); });
    EXPECT_TRUE(chest->hiredHackerHacking);
    EXPECT_EQ(chest->interactingAgent, player);
    EXPECT_TRUE(player->interactionHelper->interactingFar);
}

}  // namespace
}  // namespace gorvanth
