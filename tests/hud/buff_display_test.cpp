// The strip of equipped-item slots under a player's health bar.
#include "effects/buff_display.h"

#include "agents/agent.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "items/equipped_item_slot.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, AnArmourSlotNeverPaintsAPictureWithoutASprite) {
    const Ref<Agent> player = startInArena("Soldier");
    player->inventory->EquipArmor(give(player, "BulletproofVest", 100));
    player->inventory->EquipArmorHead(give(player, "HardHat", 75));
    runFor(0.5s);
    const BuffDisplay& strip = *player->inventory->buffDisplay;
    ASSERT_EQ(strip.myArmors.size(), 2);
    for (const Ref<EquippedItemSlot> slot : strip.myArmors) {
        const Image& picture = *slot->itemImage;
        if (picture.node()->activeInHierarchy() && picture.enabled()) {
            EXPECT_NE(picture.sprite, nullptr) << slot->node()->name;
        }
    }
}

TEST_F(GameTest, TheWeaponSlotCountsWhatIsLeftAndFlashesWhiteBeforeTurningRedWhenItRunsLow) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<InvDatabase> inventory = player->inventory;
    const Shared<InvItem> pistol = give(player, "Pistol", 1);
    pistol->invItemCount = pistol->lowCountThreshold + 1;
    inventory->EquipWeapon(pistol, false);
    runFrames(3);
    const EquippedItemSlot& slot = *inventory->buffDisplay->weaponSlot;
    ASSERT_EQ(slot.item, pistol);
    const Label& count = *slot.countText;
    EXPECT_TRUE(count.node()->activeSelf());
    EXPECT_EQ(count.text, std::to_string(pistol->invItemCount));
    EXPECT_EQ(count.color, Color::white());

    pistol->invItemCount -= 1;
    runFrames(1);
    EXPECT_EQ(count.text, std::to_string(pistol->invItemCount));
    EXPECT_EQ(count.color, Color::white()) << "the flash";
    runFrames(3);
    EXPECT_EQ(count.color, (Color{1, 0, 0, 1}));

    inventory->EquipWeapon(inventory->fist, false);
    runFrames(2);
    EXPECT_FALSE(count.node()->activeSelf()) << "the fist has no count";
}

}  // namespace
}  // namespace gorvanth
