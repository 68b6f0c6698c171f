// An agent's inventory in the running game: stacking, room, the overflow slot, equipping, the toolbar, drops, gifts
// and theft.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/random_list.h"
#include "core/random_selection.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "hud/widgets/status_text.h"
#include "hud/widgets/talk_text.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/inv_item_catalogue.h"
#include "items/inv_item_light.h"
#include "items/item.h"
#include "items/weapon_select_image.h"
#include "net/object_mult_agent.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "save/save_game.h"
#include "save/settings_save_data.h"
#include "support/empty_handed_test.h"
#include "text/name_db.h"
#include "weapons/gun.h"
#include "world/objects/furniture/door.h"
#include "world/objects/machines/safe.h"

namespace gorvanth {
namespace {

// Counts slots and not units: a stack of five rocks counts once. It looks only at InvItemList, so
// anything in the overflow slot or the failsafe list is left out.
int countNamed(const Ref<InvDatabase>& inventory, std::string_view name) {
    return inventory->InvItemList.count([&](const Shared<InvItem>& item) { return item->invItemName == name; });
}

/// Fills every slot with a record of its own kind, none of which stacks.
void fillEverySlot(const Ref<InvDatabase>& inventory) {
    // Moves on only when a record is placed, so skipped catalogue entries leave no gaps.
    int slot = 0;
    for (const std::string& name : catalogueItemNames()) {
        // Stops at the last slot. Should the catalogue run out first, the remaining slots stay as
        // they were, which is why callers that need a full bag check hasEmptySlot or the outcome
        // afterwards.
        if (slot == inventory->InvItemList.size()) {
            return;
        }
        const Shared<InvItem> item = InvItem::Create(name, 1);
        // A stackable record could take in more of its own kind, and a bag that is meant to be
        // full would still have room for it.
        if (item->stackable || item->stackableContents || item->questItem || name == "Money") {
            continue;
        }
        // Written straight into the slot, over whatever was there, without going through AddItem
        // and its rules for joining and placing.
        inventory->InvItemList[slot++] = item;
    }
}

// Shared start for the tests below. With sorting off, a record placed at a slot number stays at
// that number, and with automatic equipping off, a weapon given to the player does not change what
// is in hand.
class InventoryTest : public EmptyHandedTest {
protected:
    Ref<Agent> arenaPlayer() {
        // The bag keeps its own order, and a new weapon stays in it until it is chosen.
        startSettings = [](SettingsSaveData& settings) {
            settings.autoSortInventory = false;
            settings.autoEquipWeapons = false;
        };
        // Called last, so that the settings hook is already in place when the base version sets up
        // the player.
        return EmptyHandedTest::arenaPlayer();
    }
};

// A weapon's invItemCount is its ammunition, so joining two pistols adds the rounds: 20 + 18 = 38,
// held to the capacity of 30. The pistol on the ground leaves the item list even though eight
// rounds were lost.
TEST_F(InventoryTest, APistolOfTwentyAndOneOfEighteenMakeOneSlotOfThirty) {
    const Ref<Agent> player = arenaPlayer();
    give(player, "Pistol", 20);
    const Ref<Item> lying = spawnItem("Pistol", at(1));
    // Set after spawning, so the ground pistol carries exactly 18 rounds whatever count it was
    // spawned with.
    lying->invItem->invItemCount = 18;

    lying->Interact(player);
    runFrames(3);
    EXPECT_EQ(countNamed(player->inventory, "Pistol"), 1);
    EXPECT_EQ(player->inventory->FindItem("Pistol")->invItemCount, 30);
    EXPECT_FALSE(gc->itemList.contains(lying));
}

// The joined count is the sum, limited to the largest of the capacity and the two counts. With a
// capacity of 12: 10 + 8 = 18 is cut to 12, 15 + 8 = 23 is cut to the 15 already held, and 10 + 20
// = 30 is cut to the 20 that came in.
TEST_F(InventoryTest, WeaponStacksAreHeldToTheirCapacityUnlessOneSideCarriedMore) {
    const Ref<Agent> player = arenaPlayer();
    const struct {
        int held;
        int added;
        int result;
    } cases[] = {{10, 8, 12}, {15, 8, 15}, {10, 20, 20}};
    for (const auto& [held, added, result] : cases) {
        // Each case starts from an empty bag, or the shotgun left by the case before would be part
        // of the sum.
        player->inventory->DestroyAllItems();
        const Shared<InvItem> stack = InvItem::Create("Shotgun", held);
        // Both records get the same capacity by hand, so the expected results do not depend on the
        // catalogue's figure for the shotgun.
        stack->maxAmmo = 12;
        ASSERT_TRUE(player->inventory->AddItemAtEmptySlot(stack, false, false));
        const Shared<InvItem> more = InvItem::Create("Shotgun", added);
        more->maxAmmo = 12;
        player->inventory->AddItemAtEmptySlot(more, false, false);
        EXPECT_EQ(countNamed(player->inventory, "Shotgun"), 1) << held << " + " << added;
        EXPECT_EQ(player->inventory->FindItem("Shotgun")->invItemCount, result) << held << " + " << added;
    }
}

// When a record joins a stack, its count is added to the record already in the slot. The second
// give therefore returns a record that is not in the bag, and later changes to it would not reach
// the stack; FindItem returns the one that counts.
TEST_F(InventoryTest, StackableItemsJoinAndTheReturnedRecordIsNotTheStack) {
    const Ref<Agent> player = arenaPlayer();
    const Shared<InvItem> first = give(player, "Rock", 2);
    const Shared<InvItem> second = give(player, "Rock", 3);
    EXPECT_EQ(countNamed(player->inventory, "Rock"), 1);
    EXPECT_EQ(player->inventory->FindItem("Rock")->invItemCount, 5);
    EXPECT_NE(player->inventory->FindItem("Rock"), second);
    EXPECT_EQ(player->inventory->FindItem("Rock"), first);

    const Shared<InvItem> keyA = InvItem::Create("Key", 1);
    keyA->contents = {"A"};
    const Shared<InvItem> keyB = InvItem::Create("Key", 1);
    keyB->contents = {"B"};
    // B is added before A on purpose: the contents are joined in the order of arrival, so the
    // result is B, A and not the alphabetical order.
    player->inventory->AddItemAtEmptySlot(keyB, false, false);
    player->inventory->AddItemAtEmptySlot(keyA, false, false);
    EXPECT_EQ(player->inventory->FindItem("Key")->contents, (List<std::string>{"B", "A"}));

    // HasItem also looks in the overflow slot and the failsafe list, so the nuggets are shown to
    // be in none of those places either.
    player->inventory->AddItem("Nugget", 2);
    EXPECT_FALSE(player->inventory->HasItem("Nugget"));
}

// Follows one refused pickup from end to end: the room check says no, the item stays out of the
// bag, the player says the bag is full, and the item remains listed and active on the ground.
TEST_F(InventoryTest, AFullInventoryLeavesANewKindOfItemOnTheGround) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<InvDatabase> inventory = player->inventory;
    // Other tests address slots by number up to 24, which holds only for a bag of this size.
    ASSERT_EQ(inventory->InvItemList.size(), 25);
    fillEverySlot(inventory);
    ASSERT_FALSE(inventory->hasEmptySlot());
    const Ref<Item> lying = spawnItem("Banana", at(1));

    // Asked before the pickup is tried, so the check and what Interact then does are seen to
    // agree.
    EXPECT_FALSE(inventory->hasEmptySlotForItem(lying->invItem));
    lying->Interact(player);
    runFrames(3);
    EXPECT_FALSE(inventory->HasItem("Banana"));
    ASSERT_TRUE(player->hasTalkText && player->talkText);
    EXPECT_EQ(player->talkText->TextString(), gc->nameDB->GetName("NA_InventoryFull", "Dialogue"));
    EXPECT_TRUE(gc->itemList.contains(lying));
    EXPECT_TRUE(lying->node()->activeInHierarchy());

    // A record that the action uses up frees its slot; a stack of it does not.
    EXPECT_TRUE(inventory->hasEmptySlotForItem(lying->invItem, InvItem::Create("Beer", 1)));
    EXPECT_FALSE(inventory->hasEmptySlotForItem(lying->invItem, InvItem::Create("Beer", 3)));
}

// A full bag still takes one mission item, in tempSlot. A second one neither joins it nor replaces
// it and is put on the ground, with both counts, 40 and 30, kept as they were.
TEST_F(InventoryTest, AMissionItemWaitsInTheOverflowSlotAndASecondOneLandsAtTheFeet) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<InvDatabase> inventory = player->inventory;
    const Shared<Quest> quest = makeShared<Quest>();
    // The quest has to be in the list before the crowbar is added, since its type and target name
    // are what make an ordinary crowbar a mission item.
    quest->questType = "Retrieve";
    quest->questTargetName1 = "Crowbar";
    gc->quests->mainQuestList.add(quest);
    fillEverySlot(inventory);
    // The filling takes catalogue entries in their order, so this makes sure a crowbar was not
    // among them; one in the bag would offer the new one something to join.
    ASSERT_FALSE(inventory->HasItem("Crowbar"));

    const Shared<InvItem> first = InvItem::Create("Crowbar", 40);
    // True although no ordinary slot is free, because the overflow slot is still empty and this
    // item may use it.
    EXPECT_TRUE(inventory->hasEmptySlotForItem(first));
    inventory->AddItem(first, 0);
    EXPECT_TRUE(inventory->HasItem("Crowbar"));
    EXPECT_EQ(inventory->tempSlot->invItemCount, 40);

    // Taken after the first crowbar went into the overflow slot, so exactly one more item on the
    // ground must be the second.
    const int lying = gc->itemList.size();
    inventory->AddItem(InvItem::Create("Crowbar", 30), 0);
    runFrames(2);
    EXPECT_EQ(inventory->tempSlot->invItemCount, 40);
    ASSERT_EQ(gc->itemList.size(), lying + 1);
    EXPECT_EQ(gc->itemList.last()->invItem->invItemCount, 30);

    // The overflow record is removed by the same call as one in the bag, after which the name is
    // no longer found.
    inventory->DestroyItem(inventory->tempSlot);
    EXPECT_FALSE(inventory->HasItem("Crowbar"));
}

// Shows three ways the random filling is replaced: the word None leaves the bag empty, an item
// name in extraVarString2 gives just that item, and the home base gives nothing.
TEST_F(InventoryTest, PresetItemsReplaceTheRandomFillingOfAnAgent) {
    arenaPlayer();
    const Ref<Agent> none = spawnAgent("Thief", at(2));
    // Spawning may already have filled the agent, so the bag is emptied and FillAgent is called
    // again with the preset in place. The other two agents are treated the same way.
    none->inventory->DestroyAllItems();
    none->extraVarString = "None";
    none->inventory->FillAgent();
    EXPECT_TRUE(none->inventory->isEmpty());

    const Ref<Agent> armed = spawnAgent("Thief", at(3));
    armed->inventory->DestroyAllItems();
    armed->extraVarString2 = "Knife";
    armed->inventory->FillAgent();
    ASSERT_TRUE(armed->inventory->HasItem("Knife"));
    // The knife's starting durability varies, so only its limits of 50 and 100 are checked.
    const int durability = armed->inventory->FindItem("Knife")->invItemCount;
    EXPECT_GE(durability, 50);
    EXPECT_LE(durability, 100);
    // Having no money shows the preset took the place of the ordinary filling and was not merely
    // added to it.
    EXPECT_FALSE(armed->inventory->HasItem("Money"));

    // Set before the third agent is spawned. It has no preset at all, so the level type alone must
    // account for the empty bag.
    gc->levelType = "HomeBase";
    const Ref<Agent> resting = spawnAgent("Thief", at(4));
    resting->inventory->DestroyAllItems();
    resting->inventory->FillAgent();
    EXPECT_TRUE(resting->inventory->isEmpty());
}

// The overflow slot and the failsafe list lie outside InvItemList, and not every search covers
// them. Code that asks for an item should know which form of FindItem it is calling.
TEST_F(InventoryTest, FoundItemsCountInTheOverflowAndFailsafeListsButOnlyBySomeSearches) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<InvDatabase> inventory = player->inventory;
    inventory->tempSlot = InvItem::Create("Crowbar", 1);
    inventory->failsafeItemList.add(InvItem::Create("Wrench", 1));
    EXPECT_TRUE(inventory->HasItem("Crowbar"));
    EXPECT_TRUE(inventory->HasItem("Wrench"));
    EXPECT_EQ(inventory->FindItem("Crowbar"), inventory->tempSlot);
    // The crowbar has been given no such contents and is still found, so the overflow slot is
    // matched by name alone.
    EXPECT_EQ(inventory->FindItem("Crowbar", {"Anything"}), inventory->tempSlot);
    EXPECT_TRUE(inventory->FindItem("Wrench"));
    // Passing a contents list, even an empty one, picks the form of the search that leaves out the
    // failsafe list, so the wrench found one line earlier is missed here.
    EXPECT_FALSE(inventory->FindItem("Wrench", {}));
    EXPECT_FALSE(inventory->FindItem(""));
    EXPECT_FALSE(inventory->HasItem(""));
}

// The bag keeps equippedWeapon, lastEquippedWeapon and each record's equipped flag in step.
// Dropping the weapon in hand must put the fist back in both places, so that nothing still points
// to a record that has left the bag.
TEST_F(InventoryTest, EquippingPutsTheWeaponInHandAndDroppingItBringsBackTheFist) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<InvDatabase> inventory = player->inventory;
    give(player, "Pistol", 10);
    // Looked up again rather than taken from give, whose returned record need not be the one in
    // the slot.
    const Shared<InvItem> pistol = inventory->FindItem("Pistol");
    inventory->EquipWeapon(pistol);
    runFrames(2);
    EXPECT_EQ(inventory->equippedWeapon, pistol);
    EXPECT_TRUE(pistol->equipped);
    EXPECT_FALSE(inventory->fist->equipped);
    EXPECT_EQ(inventory->lastEquippedWeapon, pistol);

    const Ref<Item> dropped = inventory->DropItem(pistol);
    runFrames(2);
    ASSERT_TRUE(dropped);
    EXPECT_EQ(inventory->equippedWeapon, inventory->fist);
    EXPECT_FALSE(inventory->HasItem("Pistol"));
    EXPECT_EQ(inventory->lastEquippedWeapon, inventory->fist);
    // A dropped item lands slightly to one side: from 0 to 0.08 units in x, with 0.001 allowed for
    // rounding, and not below the player in y.
    const Vec2 offset = dropped->node()->position().xy() - player->node()->position().xy();
    EXPECT_GE(offset.x, 0);
    EXPECT_LE(offset.x, 0.08f + 0.001f);
    EXPECT_GE(offset.y, 0);
}

// EquipWeapon asks what the agent's traits permit and leaves the present weapon in hand when the
// answer is no. CantUseGuns bars the pistol but not the knife; CantAttack bars the knife as well,
// and the fist is always permitted.
TEST_F(InventoryTest, AgentsThatMayNotHoldWeaponsKeepTheFist) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<InvDatabase> inventory = player->inventory;
    player->statusEffects->AddTrait("CantUseGuns");
    give(player, "Pistol", 10);
    inventory->EquipWeapon(inventory->FindItem("Pistol"));
    EXPECT_EQ(inventory->equippedWeapon, inventory->fist);
    give(player, "Knife", 50);
    inventory->EquipWeapon(inventory->FindItem("Knife"));
    EXPECT_EQ(inventory->equippedWeapon->invItemName, "Knife");

    player->statusEffects->AddTrait("CantAttack");
    // The rule is asked directly here. The knife was equipped before the trait came, so looking at
    // the weapon in hand would not show the new answer.
    EXPECT_FALSE(inventory->DetermineIfCanUseWeapon(inventory->FindItem("Knife")));
    EXPECT_TRUE(inventory->DetermineIfCanUseWeapon(inventory->fist));
}

// Five points of wear use up the vest's five, so it leaves the bag, and the other record of the
// same name is put on without being asked for.
TEST_F(InventoryTest, ArmorBreaksAndTheNextOfItsNameGoesOn) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<InvDatabase> inventory = player->inventory;
    const Shared<InvItem> vest = InvItem::Create("BulletproofVest", 5);
    const Shared<InvItem> spare = InvItem::Create("BulletproofVest", 40);
    // Put into the slots directly so that the two vests stay separate records with counts of 5 and
    // 40, whatever AddItem would make of two of one kind.
    inventory->InvItemList[0] = vest;
    inventory->InvItemList[1] = spare;
    inventory->EquipArmor(vest);
    ASSERT_EQ(inventory->equippedArmor, vest);
    inventory->DepleteArmor("Normal", 5);
    EXPECT_FALSE(inventory->InvItemList.contains(vest));
    EXPECT_EQ(inventory->equippedArmor, spare);
}

// The knife has three points left and the swing costs ten before scaling, so it breaks even with
// the trait that makes melee weapons last. The fist then comes back to hand.
TEST_F(InventoryTest, MeleeWearIsScaledOncePerSwingAndABrokenWeaponIsReplaced) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<InvDatabase> inventory = player->inventory;
    give(player, "Knife", 3);
    inventory->EquipWeapon(inventory->FindItem("Knife"));
    player->statusEffects->AddTrait("MeleeLastLonger");
    inventory->DepleteMelee(10);
    EXPECT_FALSE(inventory->HasItem("Knife"));
    EXPECT_EQ(inventory->equippedWeapon, inventory->fist);

    // The same wear with bare hands must leave the fist's count at 1: it does not wear out, so
    // there is always something to fall back on.
    inventory->DepleteMelee(10);
    EXPECT_EQ(inventory->fist->invItemCount, 1);
}

// Moving onto a taken toolbar slot swaps the two records, moving onto a free one leaves an empty
// record behind, and moving back goes to the first free slot of the bag.
TEST_F(InventoryTest, TheToolbarTakesItemsAndGivesThemBack) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<InvDatabase> inventory = player->inventory;
    for (int slot = 0; slot < 3; ++slot) {
        // Three separate wrenches hold slots 0 to 2, which makes it certain where the first free
        // slot is at the end.
        inventory->InvItemList[slot] = InvItem::Create("Wrench", 10);
    }
    const Shared<InvItem> moved = InvItem::Create("Crowbar", 10);
    const Shared<InvItem> held = InvItem::Create("Axe", 10);
    inventory->InvItemList[3] = moved;
    inventory->InvItemList[22] = held;
    // Slot 22 already holds the axe, so the crowbar goes there and the axe takes its place in slot
    // 3.
    inventory->MoveItemToToolbarSlot(3, 22);
    EXPECT_EQ(inventory->InvItemList[22], moved);
    EXPECT_EQ(inventory->InvItemList[3], held);

    // Two moves within the toolbar, 22 to 24 and 24 to 21. Slot 24 must be empty again, or the
    // crowbar would exist twice.
    inventory->MoveItemToToolbarSlot(22, 24);
    inventory->MoveItemToToolbarSlot(24, 21);
    EXPECT_EQ(inventory->InvItemList[21], moved);
    EXPECT_TRUE(inventory->InvItemList[24]->IsEmpty());

    // Slots 0 to 2 hold wrenches and slot 3 holds the axe from the swap, so the first free one is
    // 4.
    EXPECT_TRUE(inventory->MoveItemFromToolbar(21));
    EXPECT_EQ(inventory->InvItemList[4], moved);
}

// The hasKey flag is what others see of the bag. A move that took the key out and put it back
// could clear the flag on the way, though the key never left; only destroying it should do so.
TEST_F(InventoryTest, MovingAKeyToTheToolbarKeepsTheFlagThatOthersSee) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<InvDatabase> inventory = player->inventory;
    const Shared<InvItem> key = InvItem::Create("Key", 1);
    inventory->InvItemList[2] = key;
    // Set by hand, since placing the record straight into a slot goes round the code that would
    // raise the flag.
    player->oma->setHasKey(true);
    ASSERT_TRUE(inventory->MoveItemToToolbar(2));
    // Slot 20 is the first one of the toolbar and was free, so the key goes there.
    EXPECT_EQ(inventory->InvItemList[20], key);
    EXPECT_TRUE(player->oma->hasKey());
    inventory->DestroyItem(key);
    EXPECT_FALSE(player->oma->hasKey());
}

// The gap is closed with an item from further back, and the order is not kept. With the wrench in
// 1 and the crowbar in 3, the crowbar fills slot 0 and the wrench stays where it is.
TEST_F(InventoryTest, ResortingMovesEveryItemAheadOfTheGaps) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<InvDatabase> inventory = player->inventory;
    const Shared<InvItem> a = InvItem::Create("Wrench", 1);
    const Shared<InvItem> b = InvItem::Create("Crowbar", 1);
    inventory->InvItemList[1] = a;
    inventory->InvItemList[3] = b;
    inventory->DragResortItemSlot();
    EXPECT_EQ(inventory->InvItemList[0], b);
    EXPECT_EQ(inventory->InvItemList[1], a);
    EXPECT_TRUE(inventory->InvItemList[2]->IsEmpty());
    EXPECT_TRUE(inventory->InvItemList[3]->IsEmpty());
}

// Five rocks less two dropped leaves three, and giving passes on a single one, leaving two. The
// pistol's ten is ammunition and not a number of pistols, so it is given whole with all its
// rounds.
TEST_F(InventoryTest, AStackIsDroppedInPartsAndGivenOneByOne) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<Agent> friendly = spawnAgent("Thief", at(2));
    give(player, "Rock", 5);
    const Shared<InvItem> rocks = player->inventory->FindItem("Rock");
    const Ref<Item> part = player->inventory->DropItemAmount(rocks, 2);
    ASSERT_TRUE(part);
    EXPECT_EQ(rocks->invItemCount, 3);
    EXPECT_EQ(part->invItem->invItemCount, 2);

    player->inventory->GiveItem(rocks, friendly);
    EXPECT_EQ(rocks->invItemCount, 2);
    EXPECT_EQ(friendly->inventory->FindItem("Rock")->invItemCount, 1);

    give(player, "Pistol", 10);
    player->inventory->GiveItem(player->inventory->FindItem("Pistol"), friendly);
    EXPECT_FALSE(player->inventory->HasItem("Pistol"));
    EXPECT_EQ(friendly->inventory->FindItem("Pistol")->invItemCount, 10);
}

// The contents must be copied into the dropped part and the saved record, not shared with them. A
// shared list would be emptied for all three when the original slot is reset.
TEST_F(InventoryTest, WhatADroppedPartOrASaveCopyContainsOutlivesTheRecordItCameFrom) {
    const Ref<Agent> player = arenaPlayer();
    const Shared<InvItem> syringes = give(player, "Syringe", 3);
    syringes->contents = {"Poisoned"};
    const Ref<Item> part = player->inventory->DropItemAmount(syringes, 1);
    ASSERT_TRUE(part);
    const Shared<InvItemLight> saved = gc->saveGame->GetItemLight(syringes);

    // Resetting a slot in place empties its lists; the dropped part and the saved run must keep theirs.
    syringes->RevertInvItem();
    EXPECT_TRUE(syringes->contents.empty());
    EXPECT_EQ(part->invItem->contents, List<std::string>{"Poisoned"});
    EXPECT_EQ(saved->contents, List<std::string>{"Poisoned"});
}

// Giving takes the item from the giver even when the receiver has no room, so it has to appear on
// the ground or it would be lost.
TEST_F(InventoryTest, AGiftThatFindsNoRoomLandsAtTheReceiversFeet) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<Agent> receiver = spawnAgent("Thief", at(3));
    // These records are ones that do not stack, so the bag offers neither a free slot nor a stack
    // for the gift to join.
    fillEverySlot(receiver->inventory);
    give(player, "Crowbar", 10);
    // Taken just before the gift, so the one additional ground item must be the crowbar.
    const int before = gc->itemList.size();
    player->inventory->GiveItem(player->inventory->FindItem("Crowbar"), receiver);
    runFrames(2);
    EXPECT_FALSE(player->inventory->HasItem("Crowbar"));
    EXPECT_FALSE(receiver->inventory->HasItem("Crowbar"));
    ASSERT_EQ(gc->itemList.size(), before + 1);
    EXPECT_EQ(gc->itemList.last()->invItem->invItemName, "Crowbar");
}

// Having an employer is what makes the agent a follower here. It equips a weapon it receives, and
// when hurt it eats food it receives, both as part of GiveItem and the frames that follow.
TEST_F(InventoryTest, AFollowerTakesUpTheWeaponAndEatsTheFoodItIsGiven) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<Agent> follower = spawnAgent("Thief", at(2));
    // With its brain off the follower does nothing of its own accord, so a change of weapon or
    // health comes from the gift.
    follower->SetBrainActive(false);
    follower->employer = player;
    follower->inventory->DestroyAllItems();
    // Starting from the fist makes the change to the pistol visible.
    follower->inventory->EquipWeapon(follower->inventory->fist, false);
    give(player, "Pistol", 10);
    player->inventory->GiveItem(player->inventory->FindItem("Pistol"), follower);
    runFrames(2);
    ASSERT_TRUE(follower->inventory->equippedWeapon);
    EXPECT_EQ(follower->inventory->equippedWeapon->invItemName, "Pistol");

    // The follower's two bananas and the one given make three; one is eaten, leaving two. The
    // player's three drop to two.
    give(follower, "Banana", 2);
    give(player, "Banana", 3);
    // Twenty points are missing, so there is something for the banana to heal.
    follower->health = follower->healthMax - 20;
    const float hungry = follower->health;
    player->inventory->GiveItem(player->inventory->FindItem("Banana"), follower);
    runFrames(2);
    EXPECT_GT(follower->health, hungry);
    EXPECT_EQ(player->inventory->FindItem("Banana")->invItemCount, 2);
    // The one given joined the follower's own bananas and is eaten from there.
    EXPECT_EQ(follower->inventory->FindItem("Banana")->invItemCount, 2);
}

// The first argument tells whether the thief is a player. A player gets the key ahead of the rest,
// while a non-player gets the wrench, and gets the money once the wrench is gone.
TEST_F(InventoryTest, APlayerThiefPrefersKeysAndANonPlayerOneTakesOnlyOrdinaryThings) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<InvDatabase> inventory = player->inventory;
    give(player, "Key", 1);
    give(player, "Money", 20);
    give(player, "Wrench", 10);
    EXPECT_EQ(inventory->StealItem(true, true)->invItemName, "Key");
    EXPECT_EQ(inventory->StealItem(false, true)->invItemName, "Wrench");
    inventory->DestroyItem(inventory->FindItem("Wrench"));
    EXPECT_EQ(inventory->StealItem(false, true)->invItemName, "Money");
}

// The factor follows the size of playerAgentList. One player leaves 10 as it is, three turn 10
// into 18, a factor of 1.8, and four turn 7 into 14, a factor of 2.
TEST_F(InventoryTest, MoneyFoundIsScaledByThePlayersAndCutAfterAMission) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<InvDatabase> inventory = player->inventory;
    EXPECT_EQ(inventory->MoneyAdjustForPlayers(10), 10);
    // Ordinary agents are added to the player list by hand, which is enough because the sum
    // depends on how many are listed.
    gc->playerAgentList.add(spawnAgent("Thief", at(2)));
    gc->playerAgentList.add(spawnAgent("Thief", at(3)));
    EXPECT_EQ(inventory->MoneyAdjustForPlayers(10), 18);
    gc->playerAgentList.add(spawnAgent("Thief", at(4)));
    EXPECT_EQ(inventory->MoneyAdjustForPlayers(7), 14);
}

// A forbidden weapon is exchanged for one of the permitted sort. An empty result means nothing is
// given at all: a silencer has no use without guns, and with both challenges on, a pistol or knife
// has nothing left to be exchanged for.
TEST_F(InventoryTest, TheWeaponChallengesSwapForbiddenWeapons) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<InvDatabase> inventory = player->inventory;
    const struct {
        const char* challenge;
        const char* item;
        const char* result;
    } cases[] = {
        {"NoGuns", "Pistol", "BaseballBat"},
        {"NoGuns", "Silencer", ""},
        {"NoGuns", "BombMaker", "BombMaker"},
        {"NoGuns", "Banana", "Banana"},
        {"NoMelee", "Sword", "Shotgun"},
        {"NoMelee", "Chainsaw", "MachineGun"},
        {"Both", "Pistol", ""},
        {"Both", "Knife", ""},
        {"Both", "WaterCannon", "WaterCannon"},
        {"Both", "WaterPistol", "WaterPistol"},
        {"Both", "StealingGlove", "StealingGlove"},
    };
    for (const auto& [challenge, item, result] : cases) {
        // Cleared for each row, as the challenges would otherwise pile up and single-challenge
        // rows would be judged as if both were on.
        gc->challenges->clear();
        // Compared as a string_view because comparing two const char pointers would compare
        // addresses and not the words.
        if (std::string_view(challenge) == "Both") {
            gc->challenges->add("NoGuns");
            gc->challenges->add("NoMelee");
        } else {
            gc->challenges->add(challenge);
        }
        EXPECT_EQ(inventory->SwapWeaponTypes(item), result) << challenge << " " << item;
    }
    gc->challenges->clear();
    // Without a challenge the name comes back unchanged.
    EXPECT_EQ(inventory->SwapWeaponTypes("Pistol"), "Pistol");
}

// Cycling moves the weapon in hand along weaponList and joins its ends. The strip of pictures it
// brings up slows the game, and the normal speed has to return once the strip has gone.
TEST_F(InventoryTest, CyclingGoesRoundTheWeaponListWhileTheStripSlowsTheGameAndFades) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<InvDatabase> inventory = player->inventory;
    give(player, "Pistol", 10);
    give(player, "Knife", 50);
    runFrames(2);
    // The fist, the pistol and the knife make three. The fist is at index 0, since nothing has
    // been equipped yet.
    ASSERT_EQ(inventory->weaponList.size(), 3);
    ASSERT_EQ(inventory->weaponList.indexOf(inventory->equippedWeapon), 0);
    // Without this setting the strip would not slow the game, and the time scale of 0.2 checked
    // below would not be reached.
    gc->sessionDataBig->slowMotionMenus = true;

    inventory->CycleWeapon("Down");
    EXPECT_EQ(inventory->equippedWeapon, inventory->weaponList[1]);
    inventory->CycleWeapon("Up");
    // The first Up goes from 1 back to 0 and this one passes the front end to the last weapon, 2.
    // The Down that follows passes the other end, back to 0.
    inventory->CycleWeapon("Up");
    EXPECT_EQ(inventory->equippedWeapon, inventory->weaponList[2]);
    inventory->CycleWeapon("Down");
    EXPECT_EQ(inventory->equippedWeapon, inventory->weaponList[0]);

    ASSERT_EQ(inventory->weaponSelectImageList.size(), 9);
    EXPECT_FLOAT_EQ(gc->mainTimeScale, 0.2f);
    runFor(1s);
    EXPECT_FLOAT_EQ(gc->mainTimeScale, gc->selectedTimeScale) << "once the strip has gone";
    List<int> positions;
    for (const Ref<WeaponSelectImage>& picture : inventory->weaponSelectImageList) {
        positions.add(picture->curPos);
        EXPECT_FALSE(picture->isActive);
    }
    // Cycling changes which picture stands where, so the places are sorted before comparing. Each
    // from -4 to 4 must be taken exactly once; two pictures in one place would leave another
    // empty.
    positions.sort();
    EXPECT_EQ(positions, (List<int>{-4, -3, -2, -1, 0, 1, 2, 3, 4}));
}

// The other player has to go on playing, so opening the strip must not change the time scale even
// with slow-motion menus on. The strip stays up longer to make up for it.
TEST_F(InventoryTest, InATwoPlayerGameTheStripShowsForLongerAndNeverSlowsTheGame) {
    const Ref<Agent> player = startInArena("Soldier", {.players = 2});
    ASSERT_TRUE(gc->coopMode);
    gc->sessionDataBig->slowMotionMenus = true;
    const Ref<InvDatabase> inventory = player->inventory;
    give(player, "Pistol", 10);
    runFrames(2);
    inventory->CycleWeapon("Down");
    EXPECT_FLOAT_EQ(gc->mainTimeScale, gc->selectedTimeScale);
    const Ref<WeaponSelectImage> first = inventory->weaponSelectImageList.find(
        [](const Ref<WeaponSelectImage>& picture) { return picture->weaponSelectNum == 0; });
    ASSERT_TRUE(first);
    EXPECT_FLOAT_EQ(first->defaultTime, 0.8f);
    // The picture's time is 0.8 seconds: after 0.6 it must still show, and after 1.0 in all it
    // must have gone.
    runFor(0.6s);
    EXPECT_TRUE(first->isActive);
    runFor(0.4s);
    EXPECT_FALSE(first->isActive);
}

// Ties each picture's place on the strip to the weapon it shows and to how strongly it shows it.
// The middle, place 0, belongs to the weapon in hand.
TEST_F(InventoryTest, TheStripShowsTheWeaponInHandInItsMiddleWithItsNeighboursFadingTowardTheEnds) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<InvDatabase> inventory = player->inventory;
    for (const char* weapon : {"Pistol", "Knife", "Crowbar", "Wrench", "Shotgun"}) {
        give(player, weapon, 10);
    }
    runFrames(2);
    // The five weapons given and the fist.
    ASSERT_EQ(inventory->weaponList.size(), 6);
    inventory->CycleWeapon("Down");
    inventory->CycleWeapon("Down");
    runFor(0.6s);
    const int held = inventory->weaponList.indexOf(inventory->equippedWeapon);
    ASSERT_GE(held, 0);
    // Six or more weapons: a picture fades by 0.00375 for each of the 80 points it stands from the middle.
    const float alphaAt[] = {1, 0.7f, 0.4f, 0.1f};
    for (const Ref<WeaponSelectImage>& picture : inventory->weaponSelectImageList) {
        // The remainder of a negative number is negative in C++, so 6 is added before it is taken
        // again. With index 2 in hand and place -4: -2 % 6 is -2, plus 6 is 4. Nine places for six
        // weapons mean some weapons appear twice, as at -4 and 2.
        const int shown = ((held + picture->curPos) % 6 + 6) % 6;
        EXPECT_EQ(picture->item, inventory->weaponList[shown]) << "at " << picture->curPos;
        if (std::abs(picture->curPos) < 4) {
            EXPECT_NEAR(picture->canvasGroup->alpha, alphaAt[std::abs(picture->curPos)], 0.02f) << picture->curPos;
        } else {
            EXPECT_LE(picture->canvasGroup->alpha, 0) << "the ends are out of sight";
        }
    }
}

// The stock is a second InvDatabase on a child node, apart from the shopkeeper's own bag. Its tag
// marks it as special, and it finds its agent and fills its five slots by itself in the first
// frames.
TEST_F(InventoryTest, AShopkeepersStockIsDrawnOnceFromItsOwnList) {
    arenaPlayer();
    const Ref<Agent> shopkeeper = spawnAgent("Shopkeeper", at(3));
    const Ref<Node> holder = shopkeeper->node()->addChild("SpecialInvDatabase");
    holder->tag = "SpecialInvDatabase";
    const Ref<InvDatabase> stock = holder->add<InvDatabase>();
    runFrames(2);
    EXPECT_TRUE(stock->isSpecialInventory);
    EXPECT_EQ(stock->agent, shopkeeper);
    ASSERT_EQ(stock->InvItemList.size(), 5);
    const int named = stock->InvItemList.count([](const Shared<InvItem>& item) { return !item->IsEmpty(); });
    EXPECT_GE(named, 1);
    // Called a second time to show that a stock already drawn is not drawn again; the number of
    // filled slots must not change.
    stock->FillSpecialInv();
    EXPECT_EQ(stock->InvItemList.count([](const Shared<InvItem>& item) { return !item->IsEmpty(); }), named);
}

// AddRandItem draws again while it gets something that the agent already has and that may not
// repeat, up to a hundred draws. The bag is arranged so that the first acceptable item comes
// exactly at the hundredth, which is too late.
TEST_F(InventoryTest, AnItemThatMayNotComeTwiceIsDrawnAgainAHundredTimesAtMostAndThenNothingComes) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<InvDatabase> inventory = player->inventory;
    // The wrench must be both held and unrepeatable, or the first draw would be accepted and the
    // limit never reached.
    ASSERT_FALSE(give(player, "Wrench")->canRepeatInShop);
    // A list whose bag holds 99 of what the agent has, then two others, in that order.
    RandomSelection& tables = *gc->rnd;
    // The list's name is the agent's name followed by Probe, which is how AddRandItem finds it
    // when given just the last part.
    const Shared<RandomList> list = tables.CreateRandomList(player->agentName() + "Probe", "Items", "Item");
    const Shared<RandomElement> wrench = tables.CreateRandomElement(list, "Wrench", 1);
    const Shared<RandomElement> crowbar = tables.CreateRandomElement(list, "Crowbar", 1);
    const Shared<RandomElement> rock = tables.CreateRandomElement(list, "Rock", 1);
    // The tickets are replaced by hand to fix their order: 99 wrenches, a crowbar, then a rock.
    list->elementList.clear();
    for (int ticket = 0; ticket < 99; ++ticket) {
        list->elementList.add(wrench);
    }
    list->elementList.add(crowbar);
    list->elementList.add(rock);
    EXPECT_FALSE(inventory->AddRandItem("Probe"));
    EXPECT_FALSE(inventory->HasItem("Crowbar")) << "the hundredth draw is never kept";
    // Draws 1 to 99 took the wrenches and draw 100 took the crowbar, so the next one is the rock.
    // Had the drawing stopped at 99, the crowbar would come out here.
    EXPECT_EQ(tables.RandomSelect(list->rName, "Items"), "Rock") << "but it was drawn";
}

// ChooseWeapon takes the gun with the highest hierarchy2, or with true passed, the best melee
// weapon, even though guns are in the bag.
TEST_F(InventoryTest, ANonPlayerChoosesItsBestGunOrWithoutGunsItsBestBlade) {
    arenaPlayer();
    const Ref<Agent> guard = spawnAgent("Thief", at(3));
    const Ref<InvDatabase> inventory = guard->inventory;
    inventory->DestroyAllItems();
    for (const char* name : {"Pistol", "MachineGun", "Knife", "Sword"}) {
        inventory->AddItem(name, 10);
    }
    // Works out the expected weapon from the records themselves, so the test holds if the
    // catalogue's ranking changes. On a tie the earlier slot wins, because only a strictly higher
    // value replaces the choice.
    const auto best = [&](std::string_view type) {
        Shared<InvItem> top;
        for (const Shared<InvItem>& item : inventory->InvItemList) {
            if (item->itemType == type && (!top || item->hierarchy2 > top->hierarchy2)) {
                top = item;
            }
        }
        return top;
    };
    inventory->ChooseWeapon();
    EXPECT_EQ(inventory->equippedWeapon, best("WeaponProjectile"));
    inventory->ChooseWeapon(true);
    EXPECT_EQ(inventory->equippedWeapon, best("WeaponMelee"));
}

// The key uses an item only if its healing is not partly wasted. With 5 points missing the first
// aid kit is left alone. With 15 missing the banana is used and heals 10, leaving 5, while the kit
// stays out of it.
TEST_F(InventoryTest, TheHealthKeyWastesNothingUnlessHealthIsLow) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<InvDatabase> inventory = player->inventory;
    give(player, "FirstAidKit", 1);
    const int kit = inventory->FindItem("FirstAidKit")->invItemCount;
    player->health = player->healthMax - 5;
    inventory->ChooseHealthItem();
    runFrames(2);
    ASSERT_TRUE(inventory->HasItem("FirstAidKit"));
    EXPECT_EQ(inventory->FindItem("FirstAidKit")->invItemCount, kit);

    give(player, "Banana", 1);
    player->health = player->healthMax - 15;
    inventory->ChooseHealthItem();
    runFrames(2);
    EXPECT_FALSE(inventory->HasItem("Banana"));
    EXPECT_EQ(player->health, player->healthMax - 5);
}

// Sets out how the health key chooses among several items: the largest healing that fits, an
// overheal only under the LowHealth challenge and then the smallest, and nothing when two drinks
// tie for best unless a later food breaks the tie.
TEST_F(InventoryTest, TheHealthKeyWeighsOverhealsOnlyForLowHealthAndPassesOverDrinksThatTie) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<InvDatabase> inventory = player->inventory;
    struct Row {
        const char* what;
        // Points below full health when the key is pressed, which decides what fits and what
        // overheals.
        float missing;
        std::vector<const char*> items;  ///< each in a slot of its own
        bool lowHealth;
        bool bartender;
        // At most one item is used for each press, so a single name is enough.
        const char* used;  ///< empty: nothing is used
    };
    const Row rows[] = {
        {"only overheals", 10, {"BoyPopcorn", "HotFud"}, false, false, ""},
        {"the smallest overheal with low health", 4, {"BoyPopcorn", "HotFud"}, true, false, "HotFud"},
        {"the biggest that fits", 16, {"Fud", "HotFud", "Banana"}, false, false, "HotFud"},
        {"two drinks that tie cancel out", 15, {"Beer", "Beer"}, false, false, ""},
        {"a tie that a later food breaks", 15, {"Beer", "Beer", "Fud"}, false, false, "Fud"},
        {"a bartender leaves drink alone", 12, {"HotFud", "Beer"}, false, true, ""},
        {"a bartender with only drink", 12, {"Beer"}, false, true, "Beer"},
    };
    for (const Row& row : rows) {
        // Items, challenges and bigQuest are all set anew for each row, so nothing carries over
        // from the one before.
        inventory->DestroyAllItems();
        gc->challenges->clear();
        if (row.lowHealth) {
            gc->challenges->add("LowHealth");
        }
        player->bigQuest = row.bartender ? "Bartender" : "";
        for (int slot = 0; slot < static_cast<int>(row.items.size()); ++slot) {
            // Placed straight into a slot so that two beers stay two records; joined into one
            // stack they could not tie with each other.
            const Shared<InvItem> record = InvItem::Create(row.items[static_cast<size_t>(slot)], 1);
            // Filling the slot directly leaves the record without its holder and its bag, so both
            // are set here before it is used.
            record->agent = player;
            record->database = inventory;
            inventory->InvItemList[slot] = record;
        }
        player->health = player->healthMax - row.missing;
        inventory->ChooseHealthItem();
        runFrames(2);
        const auto held = [&](std::string_view name) {
            return inventory->InvItemList.count([&](const Shared<InvItem>& item) { return item->invItemName == name; });
        };
        for (const char* item : row.items) {
            // Names can repeat within a row. For the two beers had is 2, and the expected number
            // left is 2 if nothing is used or 1 if Beer is. The string_view makes the count
            // compare the text and not the pointers.
            const int had = static_cast<int>(std::count(row.items.begin(), row.items.end(), std::string_view(item)));
            EXPECT_EQ(held(item), std::string_view(item) == row.used ? had - 1 : had) << row.what << ": " << item;
        }
        // Health must rise exactly when the row names a used item, which also catches healing that
        // costs nothing.
        EXPECT_EQ(player->health > player->healthMax - row.missing, *row.used != '\0') << row.what;
    }
    gc->challenges->clear();
}

// While it recharges, the taser's invItemCount is a countdown and not ammunition: a shot sets it
// to rechargeAmount, each second takes one off, and at 1 it is ready again. rechargingItem tells
// the two meanings apart.
TEST_F(InventoryTest, AFiredTaserCountsDownUntilItIsRechargedAndPausesWhileItsOwnerIsOut) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<InvDatabase> inventory = player->inventory;
    give(player, "Taser", 1);
    const Shared<InvItem> taser = inventory->FindItem("Taser");
    // At least 4 is needed, so that after the two ticks below the countdown is still running and
    // has not reached the ready value of 1.
    ASSERT_GE(taser->rechargeAmount, 4);
    inventory->EquipWeapon(taser);
    // What a shot does to the weapon's count.
    player->gun->SubtractBullets(1, taser);
    EXPECT_EQ(taser->invItemCount, taser->rechargeAmount);
    EXPECT_TRUE(taser->rechargingItem);
    // Two and a half seconds hold two full ticks, with half a second to spare on either side of
    // the next.
    runFor(2.5s);
    EXPECT_EQ(taser->invItemCount, taser->rechargeAmount - 2);
    // A shot that gets through while it counts down, as another peer's can, does not wind it back.
    player->gun->SubtractBullets(1, taser);
    EXPECT_EQ(taser->invItemCount, taser->rechargeAmount - 2);
    player->setKnockedOut(true);
    // Two more seconds would take off two more, but the count must stand still while the holder is
    // knocked out.
    runFor(2s);
    EXPECT_EQ(taser->invItemCount, taser->rechargeAmount - 2);
    player->setKnockedOut(false);
    const std::string recharged = gc->nameDB->GetName("Recharged", "StatusEffect");
    // Looks through the floating status texts for the translated word, so the check works in
    // whatever language is loaded.
    const auto saysRecharged = [&] {
        return gc->statusTextList.any([&](Ref<StatusText> text) { return text->myText->text == recharged; });
    };
    EXPECT_FALSE(saysRecharged());
    // From rechargeAmount - 2 down to 1 takes rechargeAmount - 3 ticks, so the limit of
    // rechargeAmount seconds leaves a few to spare.
    EXPECT_TRUE(runUntil([&] { return taser->invItemCount == 1; },
                         std::chrono::duration<float>(static_cast<float>(taser->rechargeAmount))));
    runFrames(2);
    EXPECT_TRUE(saysRecharged()) << "the charged weapon says so over its holder";
    // Longer than one tick, to show that the countdown has ended at 1 and does not run on to 0.
    runFor(1.5s);
    EXPECT_EQ(taser->invItemCount, 1);
    EXPECT_FALSE(taser->rechargingItem);
}

// A player with automatic equipping off keeps the fist on picking up a gun, yet still puts on
// armor. A non-player takes up what it finds, provided its traits permit that weapon; a barred one
// is still carried.
TEST_F(InventoryTest, WhatIsPickedUpIsHeldOrWornByTheRulesOfItsOwner) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<InvDatabase> inventory = player->inventory;
    gc->sessionDataBig->autoEquipWeapons = false;
    spawnItem("Pistol", at(1))->Interact(player);
    spawnItem("BulletproofVest", at(2))->Interact(player);
    runFrames(3);
    EXPECT_EQ(inventory->equippedWeapon, inventory->fist);
    ASSERT_TRUE(inventory->equippedArmor);
    EXPECT_EQ(inventory->equippedArmor->invItemName, "BulletproofVest");

    // The trait is added after the bag is emptied and before the pickup, so the pistol is the
    // first weapon it is tested on.
    const Ref<Agent> pacifist = spawnAgent("Thief", at(4));
    pacifist->inventory->DestroyAllItems();
    pacifist->statusEffects->AddTrait("CantUseGuns");
    spawnItem("Pistol", at(5))->Interact(pacifist);
    runFrames(3);
    EXPECT_TRUE(pacifist->inventory->HasItem("Pistol"));
    EXPECT_EQ(pacifist->inventory->equippedWeapon, pacifist->inventory->fist);
    spawnItem("Knife", at(6))->Interact(pacifist);
    runFrames(3);
    EXPECT_EQ(pacifist->inventory->equippedWeapon->invItemName, "Knife");
}

// Covers what counts in a search: a silencer is no weapon, while a throwing weapon is one. Taking
// weapons away must leave the first aid kit, and taking drink away puts it on the ground.
TEST_F(InventoryTest, SearchesFindRealWeaponsAndContrabandAndTakeThemAway) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<InvDatabase> inventory = player->inventory;
    give(player, "Silencer", 1);
    EXPECT_FALSE(inventory->HasWeapons());
    give(player, "Shuriken", 3);
    EXPECT_TRUE(inventory->HasWeapons());
    give(player, "Pistol", 10);
    give(player, "Revolver", 6);
    give(player, "FirstAidKit", 1);
    inventory->DropWeapons();
    runFrames(2);
    EXPECT_FALSE(inventory->HasItem("Pistol"));
    EXPECT_FALSE(inventory->HasItem("Revolver"));
    EXPECT_FALSE(inventory->HasWeapons());
    EXPECT_TRUE(inventory->HasItem("FirstAidKit"));

    give(player, "Beer", 1);
    EXPECT_TRUE(inventory->HasDrugsAndAlcohol());
    // A zero vector means no destination was found. The beer then has to land within 0.2 units of
    // the player, as checked at the end.
    EXPECT_TRUE(inventory->FindTeleportItemLocation() == Vec2());
    // Counted after the weapons were dropped, so that only the beer can add one.
    const int lying = gc->itemList.size();
    inventory->TeleportDrugsAlcohol();
    runFrames(2);
    EXPECT_FALSE(inventory->HasDrugsAndAlcohol());
    ASSERT_EQ(gc->itemList.size(), lying + 1);
    EXPECT_LE((gc->itemList.last()->node()->position().xy() - player->node()->position().xy()).length(), 0.2f);
}

// The things are copied and not moved, so the body keeps its knife. Neither copy may stay marked
// as equipped, or the new holder would have a record flagged as in hand that was never equipped
// there.
TEST_F(InventoryTest, TakingOverABodyCopiesItsThingsUnequipped) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<Agent> body = spawnAgent("Thief", at(3));
    const Ref<InvDatabase> theirs = body->inventory;
    theirs->DestroyAllItems();
    theirs->AddItem("Knife", 40);
    theirs->EquipWeapon(theirs->FindItem("Knife"));
    theirs->AddItem("Beer", 2);
    player->inventory->CopyAllFromOtherAgent(body);
    EXPECT_EQ(player->inventory->FindItem("Knife")->invItemCount, 40);
    EXPECT_FALSE(player->inventory->FindItem("Knife")->equipped);
    EXPECT_EQ(player->inventory->FindItem("Beer")->invItemCount, 2);
    EXPECT_TRUE(theirs->HasItem("Knife"));
    EXPECT_FALSE(theirs->FindItem("Knife")->equipped);

    // The same two arguments give false before the trait and true after it, so the answer here
    // turns on TheLaw alone.
    EXPECT_FALSE(player->inventory->stoleFromInnocent(7, 3));
    player->statusEffects->AddTrait("TheLaw");
    EXPECT_TRUE(player->inventory->stoleFromInnocent(7, 3));
}

// A count of 0 asks for the item's initCount and -1 for its rewardCount. Each name goes into the
// remembered list once, even when the item is added twice, and the home base neither gives nor
// keeps anything.
TEST_F(InventoryTest, StartingItemsTakeTheirStartingOrRewardCountsAndAreRememberedOnce) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<InvDatabase> inventory = player->inventory;
    // Set first, since nothing is added on the home base, as the last check shows.
    gc->levelType = "Normal";
    // A reference to the session's own list, so the names added later are seen in it.
    List<std::string>& remembered = gc->sessionDataBig->characterStartingItems1;
    remembered.clear();
    inventory->AddItemPlayerStart("FirstAidKit", 0);
    inventory->AddItemPlayerStart("Banana", -1);
    inventory->AddItemPlayerStart("Wrench", 0);
    inventory->AddItemPlayerStart("FirstAidKit", 0);
    const Shared<InvItem> kit = inventory->FindItem("FirstAidKit");
    ASSERT_TRUE(kit);
    EXPECT_TRUE(kit->startingItem);
    EXPECT_EQ(kit->invItemCount, 2 * InvItem::Create("FirstAidKit", 1)->initCount) << "the second joins the first";
    EXPECT_EQ(inventory->FindItem("Banana")->invItemCount, InvItem::Create("Banana", 1)->rewardCount);
    // A melee weapon whose reward is 200 starts with all of it.
    ASSERT_EQ(InvItem::Create("Wrench", 1)->rewardCount, 200);
    // Asked for with 0 like the first aid kit, but the reward of 200 makes it start with the full
    // count.
    EXPECT_EQ(inventory->FindItem("Wrench")->invItemCount, 200);
    EXPECT_EQ(remembered, (List<std::string>{"FirstAidKit", "Banana", "Wrench"}));

    gc->levelType = "HomeBase";
    inventory->AddItemPlayerStart("Crowbar", 0);
    EXPECT_FALSE(inventory->HasItem("Crowbar"));
}

// Both local players are checked, as the mark must not depend on being the first one. The item
// teleporter is marked and the banana is not, so the rule picks out particular items and does not
// cover all starting ones.
TEST_F(InventoryTest, UnderANewCharacterEveryFloorEachLocalPlayerMarksTheStartingItemsItMayNotDrop) {
    startInArena("Soldier", {.players = 2});
    gc->levelType = "Normal";
    gc->challenges->add("NewCharacterEveryLevel");
    for (const Ref<Agent>& player : {gc->playerAgent, gc->playerAgent2}) {
        // Removes what the player started with, so each item found afterwards was added under the
        // challenge.
        player->inventory->DestroyAllItems();
        player->inventory->AddItemPlayerStart("ItemTeleporter", 0);
        player->inventory->AddItemPlayerStart("Banana", 0);
        const Shared<InvItem> teleporter = player->inventory->FindItem("ItemTeleporter");
        ASSERT_TRUE(teleporter) << player->isPlayer;
        EXPECT_TRUE(teleporter->justAddedForNewCharacterEveryLevel) << player->isPlayer;
        EXPECT_FALSE(player->inventory->FindItem("Banana")->justAddedForNewCharacterEveryLevel) << player->isPlayer;
    }
    gc->challenges->clear();
}

// While a level loads, filling an agent also hands out the keys and combinations of its owner's
// doors and safes. The order of the FillAgent calls matters: whoever is filled first and is
// entitled takes what has no holder yet.
TEST_F(InventoryTest, KeysAndCombinationsGoToWhomTheOwnersLeaveThem) {
    arenaPlayer();
    constexpr int kOwner = 5;
    constexpr int kChunk = 1;
    // Makes an agent with an empty bag that shares owner 5 and chunk 1 with the doors and the
    // safe; the link between keys and holders rests on those values.
    const auto ownedBy = [&](std::string type, int slot) {
        const Ref<Agent> agent = spawnAgent(std::move(type), at(slot));
        agent->inventory->DestroyAllItems();
        agent->ownerID = kOwner;
        agent->setStartingChunk(kChunk);
        return agent;
    };
    // Makes a locked cell door of the same owner and chunk. Its distributedKey is cleared, which
    // is how a door shows that nobody has been given its key yet.
    const auto lockedCell = [&](int slot) {
        const Ref<Door> door = spawnObject("Door", at(slot)).as<Door>();
        door->setOwner(kOwner);
        door->setPrisonObject(1);
        door->setLocked(true);
        door->setStartingChunkRealDescription("Generic");
        door->setStartingChunk(kChunk);
        door->distributedKey = {};
        return door;
    };
    const Ref<Door> first = lockedCell(2);
    const Ref<Door> second = lockedCell(3);
    const Ref<Safe> safe = spawnObject("Safe", at(4)).as<Safe>();
    safe->setOwner(kOwner);
    safe->setStartingChunk(kChunk);
    safe->distributedKey = {};
    const Ref<Agent> guard = ownedBy("Guard", 5);
    const Ref<Agent> keeper = ownedBy("Thief", 6);
    // Puts the game back into its loading state, since this is when the keys are handed out.
    gc->loadComplete = false;

    // A guard leaves the keys to anyone of its owner who is not a guard.
    guard->inventory->FillAgent();
    EXPECT_FALSE(guard->inventory->HasItem("Key"));
    EXPECT_FALSE(guard->inventory->HasItem("SafeCombination"));

    keeper->inventory->FillAgent();
    // One key serves both doors: there is a single record, while each door names the keeper as its
    // holder.
    EXPECT_EQ(countNamed(keeper->inventory, "Key"), 1);
    EXPECT_EQ(first->distributedKey, keeper);
    EXPECT_EQ(second->distributedKey, keeper);
    // The two cells are in the same place and are listed once, under GuardPost, although the
    // doors' own description is Generic.
    EXPECT_EQ(keeper->inventory->FindItem("Key")->contents, List<std::string>{"GuardPost"});
    EXPECT_TRUE(keeper->inventory->HasItem("SafeCombination"));
    EXPECT_EQ(safe->distributedKey, keeper);
    // Receiving the items also raises the flags others see, and makes the keeper stand its ground.
    EXPECT_TRUE(keeper->oma->hasKey());
    EXPECT_TRUE(keeper->oma->hasSafeCombination());
    EXPECT_TRUE(keeper->wontFlee);

    // In sectors a guard with the key role yields to a prisoner who has it too.
    gc->levelShape = 2;
    // A fresh door without a holder, and no cell door this time, so that there is something left
    // to hand out.
    const Ref<Door> sectorDoor = lockedCell(7);
    sectorDoor->setPrisonObject(0);
    keeper->prisoner = 1;
    keeper->chunkFunctionType = "Key";
    guard->chunkFunctionType = "Key";
    // The safe and the first two doors are marked as dealt with, which leaves the new door as the
    // only one the guard could get a key for.
    safe->distributedKey = keeper;
    for (const Ref<Door>& door : {first, second}) {
        door->distributedKey = keeper;
    }
    guard->inventory->FillAgent();
    EXPECT_FALSE(guard->inventory->HasItem("Key"));
    // With the prisoner's key role gone, nothing goes before the guard any longer, and the same
    // FillAgent call that gave nothing a moment ago now gives it the key.
    keeper->chunkFunctionType.clear();
    guard->inventory->FillAgent();
    EXPECT_TRUE(guard->inventory->HasItem("Key"));
    EXPECT_EQ(sectorDoor->distributedKey, guard);
}

}  // namespace
}  // namespace gorvanth
