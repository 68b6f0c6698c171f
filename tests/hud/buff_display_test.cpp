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
    // The size is checked first because the loop below would pass without testing anything if the
    // strip had no slots.
    ASSERT_EQ(strip.myArmors.size(), 2);
    for (const Ref<EquippedItemSlot> slot : strip.myArmors) {
        const Image& picture = *slot->itemImage;
        // A picture that is hidden or disabled paints nothing, so it may lack a sprite.
        if (picture.node()->activeInHierarchy() && picture.enabled()) {
            EXPECT_NE(picture.sprite, nullptr) << slot->node()->name;
        }
    }
}

TEST_F(GameTest, TheWeaponSlotCountsWhatIsLeftAndFlashesWhiteBeforeTurningRedWhenItRunsLow) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<InvDatabase> inventory = player->inventory;
    const Shared<InvItem> pistol = give(player, "Pistol", 1);
    // One above the threshold is still a normal count. Taking one away lands exactly on the
    // threshold, which already counts as low: white in the first frame, red three frames later.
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

struct StartingHeadPiece {
    const char* character;
    bool hostsLan;
    /// A piece that takes a place in the bag is worn again on the next floor; a permanent one is only drawn there.
    bool inTheBag;
};

// Joins the game fixture with the table of rows, so each row runs as a test with a fixture of its
// own.
class StartingHeadPieceTest : public GameTest, public ::testing::WithParamInterface<StartingHeadPiece> {};

TEST_P(StartingHeadPieceTest, TheHeadPieceAPlayerStartsInHasItsSlotBesideTheFist) {
    const StartingHeadPiece row = GetParam();
    StartOptions options{.character = row.character, .seed = "helmet"};
    if (row.hostsLan) {
        // Left unset, the option starts the game without hosting.
        options.hostLan = 0;
    }
    // A fatal assertion in here leaves only the lambda, so the check on the next floor still runs
    // after a failure on the first. The floor's name in each message tells the two apart. The
    // inventory and its strip are read anew from the player given, since the next floor hands back
    // its own.
    const auto expectHeadSlot = [this](const Ref<Agent>& player, std::string_view floor) {
        runFor(0.5s);
        const Shared<InvItem> worn = player->inventory->equippedArmorHead;
        ASSERT_TRUE(worn && !worn->IsEmpty()) << floor;
        const Ref<BuffDisplay> strip = player->inventory->buffDisplay;
        ASSERT_TRUE(strip) << floor;
        ASSERT_TRUE(strip->myArmorHeadSlot) << "no head slot in the strip on the " << floor;
        const Ref<EquippedItemSlot> slot = strip->myArmorHeadSlot->get<EquippedItemSlot>();
        EXPECT_EQ(slot->slotType, "ArmorHeadSlot") << floor;
        EXPECT_EQ(slot->item, worn) << floor;
        EXPECT_EQ(slot->countText->text, std::to_string(worn->invItemCount)) << floor;
    };
    expectHeadSlot(startGame(options), "first floor");
    if (row.inTheBag) {
        // Skipped for the Firefighter row, whose head piece is not in the bag.
        expectHeadSlot(goToNextFloor(), "next floor");
    }
}

INSTANTIATE_TEST_SUITE_P(OfflineAndHostingLan, StartingHeadPieceTest,
                         ::testing::Values(StartingHeadPiece{"Soldier", false, true},
                                           StartingHeadPiece{"Soldier", true, true},
                                           StartingHeadPiece{"Firefighter", true, false}),
                         [](const auto& info) {
                             // Test names must be unique and made of letters and digits, hence the
                             // suffix: the two Soldier rows become SoldierAlone and
                             // SoldierHostingLan.
                             return std::string(info.param.character) + (info.param.hostsLan ? "HostingLan" : "Alone");
                         });

}  // namespace
}  // namespace gorvanth
