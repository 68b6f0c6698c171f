// Rarer turns of taking items in and letting them go in the running game: extra rounds in picked-up guns, money
// milestones, one pick-up sound for a burst of adds, keys that join, the water pistol running dry, the health key for
// oil drinkers, armor chosen by name, and the names a chest shows other peers.
#include "agents/agent.h"
#include "audio/sound_helper.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult_object.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "support/empty_handed_test.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

// The fixture adds just a sound counter to EmptyHandedTest. The tests take a player or a chest,
// put the item records into the state they need, call the inventory and read the same records
// back.
class AddingTest : public EmptyHandedTest {
protected:
    // Counts the helpers in the game's list that carry this clip, passing over null entries. The
    // result is a total and not what one action played, so callers take a count beforehand and
    // compare the difference.
    static int sounding(std::string_view clip) {
        return gc->soundHelperList.count(
            [&](const Ref<SoundHelper>& helper) { return helper && helper->clipName == clip; });
    }
};

// The rows differ in the trait alone: the one ending in 2 gives 16 rounds, the plain one 8, and no
// trait gives 0. The trait is removed after its row so that bonuses cannot mix.
TEST_F(AddingTest, APickedUpGunHoldsExtraRoundsForThoseWhoFindMore) {
    struct Row {
        const char* trait;
        int rounds;
    };
    const Ref<Agent> player = emptyHandedPlayer();
    for (const Row row : {Row{"MoreAmmoInDroppedWeapons2", 16}, Row{"MoreAmmoInDroppedWeapons", 8}, Row{"", 0}}) {
        // An empty name stands for having no trait, so that row neither adds nor removes one.
        if (*row.trait != 0) {
            player->statusEffects->AddTrait(row.trait);
        }
        // The gun starts with 0 rounds, which makes the count read after the add equal to the
        // bonus itself.
        const Shared<InvItem> gun = InvItem::Create("Pistol", 0);
        gun->maxAmmo = 24;
        gun->canHaveExtraAmmo = true;
        ASSERT_TRUE(player->inventory->AddItemAtEmptySlot(gun, false, false));
        EXPECT_EQ(gun->invItemCount, row.rounds) << row.trait;
        // Taking the gun in uses up the flag even when the bonus was 0, so a gun that changes
        // hands again does not qualify a second time.
        EXPECT_FALSE(gun->canHaveExtraAmmo) << row.trait;
        player->inventory->DestroyItem(gun);
        if (*row.trait != 0) {
            player->statusEffects->RemoveTrait(row.trait);
        }
    }
}

TEST_F(AddingTest, FiveHundredInThePocketMakesABusinessman) {
    const Ref<Agent> player = emptyHandedPlayer();
    const Shared<Unlock> businessman = gc->unlocks->GetUnlock("Businessman", "Agent");
    ASSERT_TRUE(businessman);
    // The unlock is cleared first so that the later check can pass only through the money added
    // here.
    businessman->unlocked = false;
    // 499 is one short of the milestone, and the single coin after it brings the stack to exactly
    // 500. This pins the limit as reached at 500, not above it.
    player->inventory->AddItem("Money", 499);
    EXPECT_FALSE(businessman->unlocked);
    player->inventory->AddItem("Money", 1);
    EXPECT_EQ(player->inventory->money->invItemCount, 500);
    EXPECT_TRUE(businessman->unlocked);
}

TEST_F(AddingTest, ABurstOfAddsPlaysOnePickUpSound) {
    const Ref<Agent> player = emptyHandedPlayer();
    // Time passes first so that a sound from the setup cannot fall into the same burst as the
    // wrench.
    runFor(0.2s);
    int before = sounding("SelectItem");
    player->inventory->AddItem("Wrench", 1);
    player->inventory->AddItem("Crowbar", 1);
    EXPECT_EQ(sounding("SelectItem"), before + 1);
    // A tenth of a second is enough to end the burst, so the banana is heard again.
    runFor(0.1s);
    before = sounding("SelectItem");
    player->inventory->AddItem("Banana", 1);
    EXPECT_EQ(sounding("SelectItem"), before + 1);
}

// The keys are added as B, A, B. The count rises to 3, while the contents become B, A: a door
// already listed is not listed twice, and the order of first arrival stays.
TEST_F(AddingTest, KeysJoinOneStackThatOpensEveryDoorOfBoth) {
    const Ref<Agent> player = emptyHandedPlayer();
    const Ref<InvDatabase> inventory = player->inventory;
    inventory->AddItem("Key", 1, {.contents = {"B"}});
    inventory->AddItem("Key", 1, {.contents = {"A"}});
    inventory->AddItem("Key", 1, {.contents = {"B"}});
    ASSERT_EQ(inventory->InvItemList.count([](const Shared<InvItem>& item) { return item->invItemName == "Key"; }), 1);
    const Shared<InvItem> keys = inventory->FindItem("Key");
    EXPECT_EQ(keys->invItemCount, 3);
    EXPECT_EQ(keys->contents, (List<std::string>{"B", "A"}));
}

TEST_F(AddingTest, AWaterPistolIsPutAwayAtEveryShotAndWaitsToBeRefilled) {
    const Ref<Agent> player = emptyHandedPlayer();
    const Ref<InvDatabase> inventory = player->inventory;
    // Loaded with something to squirt, it is a gun.
    const Shared<InvItem> held = give(player, "WaterPistol", 5);
    // Contents, weapon flag and item type are set together by hand, since the shot below has to
    // undo all three.
    held->contents = {"Poisoned"};
    held->isWeapon = true;
    held->itemType = "WeaponProjectile";
    inventory->EquipWeapon(held, false);
    ASSERT_EQ(inventory->equippedWeapon, held);
    // One shot takes 5 down to 4 and also empties the contents, turns the type back to Combine and
    // puts the fist in hand. The pistol stays in the inventory although it can no longer be fired.
    inventory->SubtractFromItemCount(held, 1, true);
    EXPECT_EQ(held->invItemCount, 4);
    EXPECT_EQ(held->itemType, "Combine");
    EXPECT_FALSE(held->isWeapon);
    EXPECT_TRUE(held->contents.empty());
    EXPECT_EQ(inventory->equippedWeapon, inventory->fist);
    EXPECT_TRUE(inventory->HasItem("WaterPistol"));
}

TEST_F(AddingTest, TheHealthKeyPoursOnlyTheOilThatIsNeeded) {
    struct Row {
        int oil;
        int oilLeft;
        float healthMissing;
    };
    const Ref<Agent> player = emptyHandedPlayer();
    player->statusEffects->AddTrait("OilRestoresHealth");
    // Ten missing at one and a half a unit needs six units; four units give six.
    for (const Row row : {Row{100, 94, 0}, Row{4, 0, 4}}) {
        const Shared<InvItem> can = give(player, "OilContainer", row.oil);
        // Health is set relative to the maximum, so the ten missing points do not depend on the
        // character's own maximum.
        player->health = player->healthMax - 10;
        player->inventory->ChooseHealthItem();
        EXPECT_EQ(can->invItemCount, row.oilLeft) << row.oil;
        EXPECT_EQ(player->health, player->healthMax - row.healthMissing) << row.oil;
        player->inventory->DestroyItem(can);
    }
}

TEST_F(AddingTest, ArmorChosenByNameTakesTheFirstOfThatNameEvenWhenItIsSpent) {
    const Ref<Agent> player = emptyHandedPlayer();
    const Ref<InvDatabase> inventory = player->inventory;
    const Shared<InvItem> spent = InvItem::Create("BulletproofVest", 0);
    const Shared<InvItem> whole = InvItem::Create("BulletproofVest", 50);
    // The slots are written directly to fix the order: the spent vest, with a count of 0, stands
    // before the whole one.
    inventory->InvItemList[0] = spent;
    inventory->InvItemList[1] = whole;
    // The name leads to slot 0, whose vest has nothing left, and the search does not go on to slot
    // 1. Without a name the whole vest is found.
    inventory->ChooseArmor("BulletproofVest");
    EXPECT_FALSE(inventory->equippedArmor);
    inventory->ChooseArmor();
    EXPECT_EQ(inventory->equippedArmor, whole);
}

TEST_F(AddingTest, AChestShowsOtherPeersTheNamesInItsSlots) {
    startInArena();
    const Ref<ObjectReal> chest = spawnObject("ChestBasic", at(2, 2));
    const Ref<InvDatabase> inventory = chest->objectInvDatabase;
    inventory->ClearInventory(true);
    // One published name belongs to one slot, so the checks below hold only for a chest with three
    // slots.
    ASSERT_EQ(inventory->InvItemList.size(), 3);
    gc->multiplayerMode = true;
    for (const std::string name : {"Wrench", "Crowbar", "Banana"}) {
        inventory->AddItem(name, 1);
    }
    const Ref<ObjectMultObject> shown = chest->ora;
    EXPECT_EQ(shown->chestItem1(), "Wrench");
    EXPECT_EQ(shown->chestItem2(), "Crowbar");
    EXPECT_EQ(shown->chestItem3(), "Banana");
    // The argument is a slot index. Slot 1 becomes a gap with an empty name, and the banana keeps
    // its place in slot 2 until the rock fills the gap.
    inventory->DestroyItem(1);
    EXPECT_EQ(shown->chestItem1(), "Wrench");
    EXPECT_EQ(shown->chestItem2(), "");
    EXPECT_EQ(shown->chestItem3(), "Banana");
    inventory->AddItem("Rock", 1);
    // The mode is switched back before the last check, as the name was published during the add.
    gc->multiplayerMode = false;
    EXPECT_EQ(shown->chestItem2(), "Rock");
}

}  // namespace
}  // namespace gorvanth
