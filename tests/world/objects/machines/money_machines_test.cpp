/*
 * Drives money and entertainment machines in a running game and checks what they do to the
 * player's cash, inventory and relationships. A test starts a level, spawns the machine, lets
 * frames pass so that it can set itself up, then has its buttons built by useNear or by the
 * fixture's hack. It presses a button or calls the machine's method directly, and compares the
 * state before and after. Some effects outlive the machine, such as the item kept in the session
 * data, and others need game time, so the frames run between steps are part of what is tested.
 */
#include "agents/agent.h"
#include "agents/ai/noise.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/inv_item_light.h"
#include "items/item.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"
#include "world/objects/machines/atm_machine.h"
#include "world/objects/machines/capsule_machine.h"
#include "world/objects/machines/pawn_shop_machine.h"
#include "world/objects/machines/speaker.h"
#include "world/objects/machines/television.h"
#include "world/objects/machines/turntables.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

class MoneyMachinesTest : public GameTest {
protected:
    /// What a finished hack shows the agent.
    static void hack(Ref<Agent> agent, Ref<ObjectReal> machine) {
        // Both the far flag and the agent are set before DetermineButtons, so that the button list
        // is built for an agent who works the machine from a distance.
        agent->interactionHelper->interactingFar = true;
        machine->interactingAgent = agent;
        machine->DetermineButtons();
    }
};

// Three sales at 50 take the 500 down to 350, and a fourth visit leaves it there. The second
// machine is fresh, so its lowered price cannot come from the sales of the first.
TEST_F(MoneyMachinesTest, OnTheFirstFloorACapsuleMachineSellsThreeItemsAtFiftyThenIsEmpty) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<CapsuleMachine> machine = spawnObject("CapsuleMachine", at(0, 2)).as<CapsuleMachine>();
    place(player, at(0, 1));
    give(player, "Money", 500);
    runFrames(3);
    for (int sale = 1; sale <= 3; ++sale) {
        useNear(player, machine);
        ASSERT_TRUE(machine->buttons.contains("SpawnCapsuleItem")) << sale;
        // The prices run parallel to the buttons, so the position of the key in one list finds its
        // price in the other.
        EXPECT_EQ(machine->buttonPrices[machine->buttons.indexOf("SpawnCapsuleItem")], 50);
        const int before = cash(player);
        const int items = player->inventory->InvItemList.size();
        machine->PressedButton("SpawnCapsuleItem", 50);
        EXPECT_EQ(cash(player), before - 50) << sale;
        EXPECT_EQ(machine->numPurchases(), sale);
        // An unchanged number of entries is accepted too, so this rules out a loss rather than
        // proving a new entry.
        EXPECT_GE(player->inventory->InvItemList.size(), items) << sale;
    }
    useNear(player, machine);
    // A sold-out machine does not keep the agent attached, so there is no menu from which a fourth
    // item could be bought.
    EXPECT_FALSE(machine->interactingAgent);
    EXPECT_EQ(cash(player), 500 - 150);

    // The hack lowers the price to 35 and is used up.
    const Ref<CapsuleMachine> other = spawnObject("CapsuleMachine", at(4, 2)).as<CapsuleMachine>();
    hack(player, other);
    ASSERT_TRUE(other->buttons.contains("LowerCapsuleMachinePrice"));
    other->PressedButton("LowerCapsuleMachinePrice");
    EXPECT_TRUE(other->hacked());
    EXPECT_FALSE(other->hackable());
    EXPECT_EQ(other->determineMoneyCost("CapsuleMachine"), 35);
    // Its count of sales is one byte wide, and stops at the top rather than wrapping round to zero.
    other->setNumPurchases(254);
    // The first call takes 254 to 255 and the second leaves it there.
    other->IncreaseNumPurchases();
    other->IncreaseNumPurchases();
    EXPECT_EQ(other->numPurchases(), 255);
    expectGuards(0);
}

// Follows one wrench through three cash machines: stored in the first, found and destroyed in the
// second, absent from the third. What links them is the stored item in the session data, which a
// machine reads when it sets itself up.
TEST_F(MoneyMachinesTest, AnItemStoredInACashMachineIsInEveryLaterCashMachine) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<ATMMachine> atm = spawnObject("ATMMachine", at(0, 2)).as<ATMMachine>();
    place(player, at(0, 1));
    give(player, "Money", 200);
    const Shared<InvItem> kept = give(player, "Wrench", 50);
    runFrames(3);
    useNear(player, atm);
    ASSERT_TRUE(atm->buttons.contains("StoreItem"));
    EXPECT_FALSE(atm->buttons.contains("RetrieveStoredItem"));
    // Money is refused as something to store, and the wrench below is accepted through the same
    // call.
    EXPECT_FALSE(atm->UseItemOnObject(player->inventory->FindItem("Money"), 0, "", "StoreItem"));
    const int before = cash(player);
    // The fee is worked out from the item's value while the player still holds it. Although the
    // method prices a sale, storing takes this sum from the player instead of paying it.
    const int fee = atm->determineMoneyCostSelling(kept, kept->itemValue, "ATMMachine");
    EXPECT_TRUE(atm->UseItemOnObject(kept, 0, "Combine", "StoreItem"));
    EXPECT_EQ(cash(player), before - fee);
    EXPECT_FALSE(player->inventory->HasItem("Wrench"));
    EXPECT_TRUE(atm->specialInvDatabase->HasItem("Wrench"));
    ASSERT_TRUE(gc->sessionDataBig->storedItem);
    EXPECT_EQ(gc->sessionDataBig->storedItem->invItemName, "Wrench");

    // The next machine fills its storage from what was kept.
    const Ref<ATMMachine> later = spawnObject("ATMMachine", at(5, 2)).as<ATMMachine>();
    // The storage is read only after some frames, which give the new machine time to fill it.
    runFrames(3);
    EXPECT_TRUE(later->specialInvDatabase->HasItem("Wrench"));
    place(player, at(5, 1));
    useNear(player, later);
    EXPECT_TRUE(later->buttons.contains("RetrieveStoredItem"));
    EXPECT_TRUE(later->buttons.contains("DestroyItem"));

    // Destroying it in the storage view takes it from the kept copies too, so no later machine holds it.
    player->interactionHelper->interactionObject = later->objectSprite->go;
    player->interactionHelper->interactionObjectReal = later;
    later->PressedButton("DestroyItem", 0);
    // The button itself destroys nothing. It puts the machine into a mode in which the item picked
    // next is destroyed, so the test still has to find and click a slot.
    ASSERT_TRUE(later->destroyingItem);
    runFrames(2);
    const Shared<InvItem> shown = later->specialInvDatabase->FindItem("Wrench");
    // The slot is matched by the item object and not by its name, so the item must come from this
    // machine's own storage. The frames before it let the interface fill its slots.
    const Ref<InvSlot> slot = player->mainGUI->invInterface->Slots.find(
        [&](const Ref<InvSlot>& each) { return each->slotType == "NPCChest" && each->item == shown; });
    ASSERT_TRUE(slot);
    const int cashBefore = cash(player);
    // In the destroying mode the purchase call succeeds without a price and without a delivery:
    // the wrench leaves the machine, the cash stays the same and the player receives nothing.
    EXPECT_TRUE(slot->BuyItem());
    EXPECT_EQ(cash(player), cashBefore);
    EXPECT_FALSE(later->specialInvDatabase->HasItem("Wrench"));
    EXPECT_FALSE(player->inventory->HasItem("Wrench"));
    // The kept item is still an object after the destruction, just no longer a wrench. Code that
    // asks whether something is stored cannot go by null alone.
    ASSERT_TRUE(gc->sessionDataBig->storedItem);
    EXPECT_NE(gc->sessionDataBig->storedItem->invItemName, "Wrench");
    const Ref<ATMMachine> after = spawnObject("ATMMachine", at(-5, 2)).as<ATMMachine>();
    runFrames(3);
    EXPECT_FALSE(after->specialInvDatabase->HasItem("Wrench"));
    expectGuards(0);
}

TEST_F(MoneyMachinesTest, AHackedCashMachineSpitsTheSameSumOnceAndNeverAgain) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<ATMMachine> atm = spawnObject("ATMMachine", at(0, 2), "S").as<ATMMachine>();
    runFrames(3);
    hack(player, atm);
    ASSERT_TRUE(atm->buttons.contains("SpitOutMoney"));
    // Counted before the press, so that exactly one new item on the ground is shown to come from
    // it. That item is then the last in the list.
    const int items = gc->itemList.size();
    atm->PressedButton("SpitOutMoney");
    ASSERT_EQ(gc->itemList.size(), items + 1);
    const Ref<Item> pile = gc->itemList.last();
    EXPECT_EQ(pile->invItem->invItemName, "Money");
    EXPECT_GE(pile->invItem->invItemCount, 10);
    EXPECT_LE(pile->invItem->invItemCount, 40);
    EXPECT_EQ(pile->startingOwner, 888);
    // The machine is hacked a second time to rebuild its buttons. The key has to be missing from
    // the new list, not merely left out of an old one.
    hack(player, atm);
    EXPECT_FALSE(atm->buttons.contains("SpitOutMoney"));
    EXPECT_FALSE(atm->hackable());
    expectGuards(0);
}

// Three states of the machine's budget of 240 are tried: fresh, nearly spent at 230 and fully
// spent at 240.
TEST_F(MoneyMachinesTest, APawnMachineBuysUntilItsCashIsSpentAndOneUnitOfAStackAtATime) {
    const Ref<Agent> player = startInArena("Slum");
    const Ref<PawnShopMachine> pawn = spawnObject("PawnShopMachine", at(0, 2)).as<PawnShopMachine>();
    place(player, at(0, 1));
    runFrames(3);
    EXPECT_EQ(pawn->moneyLimit, 240);
    const Shared<InvItem> stack = give(player, "Banana", 5);
    useNear(player, pawn);
    // The price is asked before the sale, while the stack is whole, yet it is what one unit
    // brings: five bananas become four and the cash equals this price once.
    const int price = pawn->determineMoneyCostSelling(stack, stack->itemValue, "PawnShopMachine");
    EXPECT_TRUE(pawn->UseItemOnObject(stack, 0, "Combine", "SellItem"));
    EXPECT_EQ(player->inventory->FindItem("Banana")->invItemCount, 4);
    EXPECT_EQ(cash(player), price);
    EXPECT_FLOAT_EQ(pawn->moneyEarned(), static_cast<float>(price));

    // Nearly spent, it still buys one more, whatever its price; then it is out.
    pawn->setMoneyEarned(230);
    const Shared<InvItem> gun = give(player, "Pistol", 10);
    // With 230 of 240 spent, just 10 is left, but the pistol is taken all the same. The limit is
    // held against what has been spent so far, not against the total after the sale, so that total
    // may end above 240.
    EXPECT_TRUE(pawn->UseItemOnObject(gun, 0, "Combine", "SellItem"));
    EXPECT_FALSE(player->inventory->HasItem("Pistol"));
    EXPECT_GT(pawn->moneyEarned(), 230);
    pawn->setMoneyEarned(240);
    const int now = cash(player);
    // The call returns true even when the machine is out of money, so its result does not tell
    // whether a sale took place. The unchanged cash does.
    EXPECT_TRUE(pawn->UseItemOnObject(player->inventory->FindItem("Banana"), 0, "Combine", "SellItem"));
    EXPECT_EQ(cash(player), now);
    // A report from a client may only raise the total.
    pawn->ObjectAction("SetMoneyEarned", "", -5, player, {});
    // The total stood at 240, so this fails if the reported -5 replaces it.
    EXPECT_GE(pawn->moneyEarned(), 230);
    expectGuards(0);
}

TEST_F(MoneyMachinesTest, ATurnedUpTelevisionSendsFourNoisesAndHidesItsButtonMeanwhile) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Television> tv = spawnObject("Television", at(0, 2), "N").as<Television>();
    runFrames(3);
    hack(player, tv);
    ASSERT_TRUE(tv->buttons.contains("IncreaseVolume"));
    // The game's count of noises keeps running, so the television's share is the difference from
    // this start.
    const int noises = gc->noiseCount;
    tv->IncreaseVolume();
    EXPECT_TRUE(tv->isHighVolume());
    // At 3.5 seconds the four noises are out and the button is still hidden. One second later, 4.5
    // in all, the volume is back to normal.
    runFor(3.5s);
    EXPECT_EQ(gc->noiseCount - noises, 4);
    hack(player, tv);
    EXPECT_FALSE(tv->buttons.contains("IncreaseVolume"));
    runFor(1s);
    EXPECT_FALSE(tv->isHighVolume());
    // Blown up once, however often it is asked.
    tv->BlowUpTelevision(player);
    tv->BlowUpTelevision(player);
    EXPECT_TRUE(tv->spawnedExplosion);
    expectGuards(0);
}

TEST_F(MoneyMachinesTest, TurntablesPlayOnlyWhileASpeakerWorksAndBadMusicAnnoysTheCrowd) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Turntables> decks = spawnObject("Turntables", at(0, 2)).as<Turntables>();
    const Ref<Speaker> speaker = spawnObject("Speaker", at(3, 2)).as<Speaker>();
    const Ref<Agent> dancer = spawnAgent("Slum", at(-3, 0));
    runFrames(3);
    // Speaker and dancer are put into the chunk of the turntables by hand, so that sharing it does
    // not depend on where they were spawned.
    speaker->setStartingChunk(decks->startingChunk());
    dancer->setStartingChunk(decks->startingChunk());
    place(player, at(0, 1));
    useNear(player, decks);
    ASSERT_TRUE(decks->buttons.contains("SpinRecords"));
    // The chance is shown as extra text beside the button, at the same position as its key, and
    // begins with a space because it follows the label.
    EXPECT_EQ(decks->buttonsExtra[decks->buttons.indexOf("SpinRecords")], " (50%)");
    decks->StopInteraction();

    // The dancer starts out friendly, so "Annoyed" can only be the result of a change.
    dancer->relationships->SetRel(player, "Friendly");
    // Ending the interaction above let the player go. The agent is attached again by hand, as the
    // music has to be blamed on somebody.
    decks->interactingAgent = player;
    decks->PlayBadMusic();
    EXPECT_TRUE(decks->badMusicPlaying);
    EXPECT_EQ(dancer->relationships->GetRel(player), "Annoyed");
    runFor(15.5s);
    EXPECT_FALSE(decks->badMusicPlaying);

    // Without a working speaker there is no music at all.
    speaker->DamagedObject(player, 20);
    runFor(0.5s);
    EXPECT_FALSE(decks->SpeakersFunctional());
    // The player is attached again, so that the broken speaker is what keeps the music from
    // starting and not a missing agent.
    decks->interactingAgent = player;
    decks->PlayBadMusic();
    EXPECT_FALSE(decks->badMusicPlaying);
    expectGuards(0);
}

TEST_F(MoneyMachinesTest, TheMayorsEvidenceOverTheSpeakersTurnsTheChunkAgainstALivingMayor) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Turntables> decks = spawnObject("Turntables", at(0, 2)).as<Turntables>();
    const Ref<Speaker> speaker = spawnObject("Speaker", at(3, 2)).as<Speaker>();
    const Ref<Agent> mayor = spawnAgent("Mayor", at(-4, 0));
    const Ref<Agent> guard = spawnAgent("Slum", at(-3, 0));
    runFrames(3);
    // Sharing the turntables' chunk makes both agents part of the audience. The mayor has to be
    // there as well, for the crowd to have someone to turn on.
    for (const Ref<Agent>& agent : {mayor, guard}) {
        agent->setStartingChunk(decks->startingChunk());
    }
    speaker->setStartingChunk(decks->startingChunk());
    mayor->isMayor = true;
    give(player, "MayorEvidence");
    place(player, at(0, 1));
    useNear(player, decks);
    ASSERT_TRUE(decks->buttons.contains("PlayMayorEvidence"));
    decks->PressedButton("PlayMayorEvidence", 0);
    // The press marks the evidence as played and takes the item at once. The crowd reacts later,
    // between 2.5 and 3.5 seconds after the press, which the two waits below enclose.
    EXPECT_TRUE(decks->playedEvidence());
    EXPECT_FALSE(player->inventory->HasItem("MayorEvidence"));
    runFor(2.5s);
    EXPECT_FALSE(guard->angryAtMayor);
    runFor(1s);
    EXPECT_TRUE(guard->angryAtMayor);
    EXPECT_EQ(guard->relationships->GetRel(mayor), "Hateful");
    EXPECT_TRUE(guard->assignedAgent == mayor);
    EXPECT_EQ(guard->defaultGoal, "Investigate");
    EXPECT_EQ(guard->investigation, 9);
    // The mayor shares the chunk but is treated apart from the crowd: he gets a goal of his own
    // and is not angry at himself.
    EXPECT_EQ(mayor->defaultGoal, "WanderFar");
    EXPECT_FALSE(mayor->angryAtMayor);

    // Once the evidence has played, it is not offered again.
    give(player, "MayorEvidence");
    // The player holds evidence again and the old visit is closed, so the rebuilt list lacks the
    // key because of the earlier playing, not for want of the item.
    decks->StopInteraction();
    useNear(player, decks);
    EXPECT_FALSE(decks->buttons.contains("PlayMayorEvidence"));
    expectGuards(0);
}

TEST_F(MoneyMachinesTest, TheCashMachineChoosesOneRecipientAtATimeAndEndingTheChainReleasesIt) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<ATMMachine> atm = spawnObject("ATMMachine", at(-10, 2)).as<ATMMachine>();
    const Ref<Agent> shopkeeper = spawnAgent("Shopkeeper", at(10, 8));
    const Ref<Agent> stranger = spawnAgent("Slum", at(10, -8));
    runFrames(3);
    shopkeeper->ownerID = 1;
    shopkeeper->setStartingChunk(1);
    // The first search accepts any distance, and only the agents of the recipient kinds.
    const Ref<Agent> chosen = atm->FindDeliveryAgent(player, true, false);
    ASSERT_TRUE(chosen == shopkeeper);
    EXPECT_TRUE(shopkeeper->oma->hasCourierPackage());
    EXPECT_FALSE(stranger->oma->hasCourierPackage());
    // The shopkeeper still holds the package, so a second search finds nobody.
    EXPECT_FALSE(atm->FindDeliveryAgent(player, true, false));

    // Set by hand to show that ending the chain clears this mark as well as the package.
    shopkeeper->oma->setPreviouslyHadCourierPackage(true);
    atm->EndDelivery(true);
    EXPECT_FALSE(shopkeeper->oma->hasCourierPackage());
    EXPECT_FALSE(shopkeeper->oma->previouslyHadCourierPackage());
    EXPECT_FALSE(atm->readyForDelivery());

    // A player who has made all deliveries is told so.
    player->deliveriesMade = 6;
    // The shopkeeper is free again at this point, so the empty result comes from the six
    // deliveries made.
    EXPECT_FALSE(atm->FindDeliveryAgent(player, true, false));
    // With more allowed, a later search still wants a recipient over 15 units away, and this one is nearer.
    player->statusEffects->AddTrait("MoreDeliveries");
    EXPECT_FALSE(atm->FindDeliveryAgent(player, true, false));
    // A tile is 0.64 units wide. From the machine, the old spot is 20 tiles east and 6 north,
    // about 13.4 units away. The new one is 23 east and 11 north, about 16.3, and so passes the
    // limit of 15.
    place(shopkeeper, at(13, 13));
    EXPECT_TRUE(atm->FindDeliveryAgent(player, true, false) == shopkeeper);
    expectGuards(0);
}

TEST_F(MoneyMachinesTest, AHandedInPackagePaysByTheDeliveriesMadeAndABrokenOneNothing) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<ATMMachine> atm = spawnObject("ATMMachine", at(0, 2)).as<ATMMachine>();
    place(player, at(0, 1));
    runFrames(3);
    const struct {
        const char* package;
        int made;
        int pay;
    } cases[] = {{"CourierPackage", 0, 5}, {"CourierPackage", 3, 11}, {"CourierPackageBroken", 2, 0}};
    // Both whole packages fit a pay of 5 plus 2 for every delivery made before: 5 + 2 * 0 = 5 and
    // 5 + 2 * 3 = 11. The broken one pays nothing but still counts as a delivery.
    for (const auto& [package, made, pay] : cases) {
        player->deliveriesMade = made;
        give(player, package);
        // The chain ends in every round, so the machine has to be made to wait again before its
        // button can appear.
        atm->setReadyForDelivery(true);
        useNear(player, atm);
        ASSERT_TRUE(atm->buttons.contains("DeliverPackage")) << package << made;
        const int before = cash(player);
        atm->PressedButton("DeliverPackage");
        EXPECT_EQ(cash(player) - before, pay) << package << made;
        EXPECT_EQ(player->deliveriesMade, made + 1);
        // No one else needs a package, so the chain ends and the machine waits no more.
        EXPECT_FALSE(atm->readyForDelivery());
        // The package is cleared away here, so that the next case starts with just its own.
        player->inventory->DestroyItem(player->inventory->FindItem(package));
    }
}

}  // namespace
}  // namespace gorvanth
