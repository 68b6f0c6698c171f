// The strip of equipped-item slots under a player's health bar.
#include "effects/buff_display.h"

#include "agents/agent.h"
#include "engine/ui/image.h"
#include "items/equipped_item_slot.h"
#include "items/inv_database.h"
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

}  // namespace
}  // namespace gorvanth
