// Throwing out of an inventory in the running game: how hard a weapon flies, the last of a stack, putting down what
// is carried, and where a drop lands and how it sounds.
#include "agents/agent.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "audio/sound_helper.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/physics/rigid_body.h"
#include "hud/widgets/status_text.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "support/empty_handed_test.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

// The fixture judges a throw by the body of the item it returned and a drop by the sounds now in
// the game's list. Speed times mass gives back the push, so one expected number serves for light
// and heavy items alike.
class ThrowingTest : public EmptyHandedTest {
protected:
    /// The push that sent the item off, whatever the item weighs.
    static float impulseOf(const Ref<Item>& flying) { return flying->rb->velocity().length() * flying->rb->mass(); }

    // True if some helper in the list carries exactly this clip, whoever caused it. A sound left
    // from an earlier step therefore counts too, and a test that expects silence has to let old
    // sounds run out first.
    static bool sounding(std::string_view clip) {
        return gc->soundHelperList.any(
            [&](const Ref<SoundHelper>& helper) { return helper && helper->clipName == clip; });
    }
};

// Aims below and beyond the reach of both weapons, so that the aim decides one row and the reach
// the next. For the grenade that gives 5 * 3 = 15 and 5 * 6 = 30; for the shuriken 5 * (3 + 3) =
// 30, and 5 * (8 + 3) = 55, which the limit cuts to 50.
TEST_F(ThrowingTest, AThrownWeaponFliesAsFarAsItsAimWithinItsReach) {
    const Ref<Agent> player = arenaPlayer();
    ASSERT_EQ(player->controllerType, "Keyboard");
    struct Row {
        const char* weapon;
        float aimDistance;
        float reach;
        float extra;
    };
    // A grenade reaches 6; a shuriken reaches 8 and flies 3 further, even past its reach.
    for (const Row row :
         {Row{"Grenade", 3, 6, 0}, Row{"Grenade", 20, 6, 0}, Row{"Shuriken", 3, 8, 3}, Row{"Shuriken", 20, 8, 3}}) {
        give(player, row.weapon, 1);
        player->inventory->EquipWeapon(player->inventory->FindItem(row.weapon), false);
        pointAt(player->node()->position().xy() + Vec2{row.aimDistance, 0});
        runFrames(2);
        // The pointer sits on a whole pixel, so the aim is only about where it was sent.
        const float aimed = player->movement->GetDistanceMouse(player->node(), player->agentCamera);
        // Stops the row if the pointer ended up far from where it was sent. The margin is 0.15 at
        // a distance of 3 and 1 at 20, so the far rows stay well beyond a reach of 6 or 8.
        ASSERT_NEAR(aimed, row.aimDistance, row.aimDistance * 0.05f);
        const Ref<Item> flying = player->inventory->ThrowWeapon(true, false, 0, "");
        ASSERT_TRUE(flying) << row.weapon;
        // The push is five times the strength, at most 50.
        const float impulse = std::min(5 * (std::min(aimed, row.reach) + row.extra), 50.0f);
        EXPECT_NEAR(impulseOf(flying), impulse, 0.1f) << row.weapon << " aimed " << row.aimDistance << " away";
        // Clears the thrown item before the next row; a grenade left lying would go off about a
        // second later, in the middle of the other throws.
        flying->DestroyMe(true);
        runFrames(2);
    }

    // Someone else aims at its opponent and throws two units past it.
    const Ref<Agent> thrower = spawnAgent("Thief", at(-6));
    give(thrower, "Grenade", 1);
    thrower->inventory->EquipWeapon(thrower->inventory->FindItem("Grenade"), false);
    // The opponent stands 3 away straight up, so that the direction of the throw shows in y alone.
    place(player, thrower->node()->position().xy() + Vec2{0, 3});
    thrower->opponent = player;
    const Ref<Item> flying = thrower->inventory->ThrowWeapon(true, false, 0, "");
    ASSERT_TRUE(flying);
    // 3 to the opponent and 2 past it make 5, still inside the grenade's reach of 6, and five
    // times that is 25.
    EXPECT_NEAR(impulseOf(flying), 25, 0.2f);
    EXPECT_GT(flying->rb->velocity().y, 0) << "toward the opponent";
}

// Throws a stack of three down to nothing. The test keeps its own shared pointer to the stack, so
// the count can still be read as 0 after the inventory has let go of it.
TEST_F(ThrowingTest, OnlyTheLastOfAStackSaysItIsGoneAndLeavesTheFist) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<InvDatabase> inventory = player->inventory;
    give(player, "Shuriken", 3);
    const Shared<InvItem> stack = inventory->FindItem("Shuriken");
    inventory->EquipWeapon(stack, false);
    for (const int left : {2, 1, 0}) {
        const int texts = gc->statusTextList.size();
        ASSERT_TRUE(inventory->ThrowWeapon(true, false, 0, ""));
        EXPECT_EQ(stack->invItemCount, left);
        // Compares two truths: the list of texts has grown exactly when nothing is left. The size
        // is taken anew before each throw, so a text from an earlier one cannot pass for the last.
        EXPECT_EQ(gc->statusTextList.size() > texts, left == 0) << left << " left";
        runFrames(2);
    }
    EXPECT_FALSE(inventory->HasItem("Shuriken"));
    EXPECT_EQ(inventory->equippedWeapon, inventory->fist);
}

// The toss item is equipped without anything having been picked up to toss. The throw then returns
// nothing, yet it must still end the carrying and bring back the fist.
TEST_F(ThrowingTest, PuttingDownWhatIsNotThereLeavesTheFistInHand) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<InvDatabase> inventory = player->inventory;
    give(player, "TossItem", 1);
    inventory->EquipWeapon(inventory->FindItem("TossItem"), false);
    ASSERT_EQ(inventory->equippedWeapon->invItemName, "TossItem");
    // Set by hand, since no real object was hoisted; otherwise the later check that the flag is
    // cleared would prove nothing.
    player->isHoisting = true;
    EXPECT_FALSE(inventory->ThrowWeapon(true, false, 0, ""));
    EXPECT_FALSE(player->isHoisting);
    EXPECT_EQ(inventory->equippedWeapon, inventory->fist);
}

TEST_F(ThrowingTest, ACarriedThingIsPutDownFartherAndThePreviousWeaponComesBack) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<InvDatabase> inventory = player->inventory;
    give(player, "Pistol", 10);
    const Shared<InvItem> pistol = inventory->FindItem("Pistol");
    // The pistol has to be in hand before the chair is picked up, because it is the weapon that
    // should return after the throw.
    inventory->EquipWeapon(pistol, false);
    const Ref<ObjectReal> chair = spawnObject("Chair", at(1));
    player->statusEffects->Toss(chair);
    ASSERT_EQ(inventory->equippedWeapon->invItemName, "TossItem");
    pointAt(player->node()->position().xy() + Vec2{3, 0});
    runFrames(2);
    // The measured aim goes into the expected push, not the 3 that was asked for: an error of 0.1
    // in the aim would already move the push by 0.5, past the margin of 0.1. At an aim of 3 the
    // push is 5 * (3 + 3) = 30.
    const float aimed = player->movement->GetDistanceMouse(player->node(), player->agentCamera);

    const Ref<Item> flying = inventory->ThrowWeapon(true, false, 0, "");
    ASSERT_TRUE(flying);
    EXPECT_TRUE(flying->hasItemObject);
    EXPECT_EQ(flying->itemObject, chair);
    // Three further than the aim, and five times that as a push.
    EXPECT_NEAR(impulseOf(flying), 5 * (aimed + 3), 0.1f);
    EXPECT_FALSE(player->isHoisting);
    EXPECT_FALSE(player->hoistingObject);
    // Compares the inventory record itself and not its name, so a new pistol would not pass.
    EXPECT_EQ(inventory->equippedWeapon, pistol);
    EXPECT_TRUE(pistol->equipped);
}

TEST_F(ThrowingTest, ADropLandsUpAndRightOfItsOwnerOrWhereItWasSentWithItsOwnSound) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<InvDatabase> inventory = player->inventory;
    const Vec2 feet = player->node()->position().xy();
    give(player, "Wrench", 40);
    const Ref<Item> beside = inventory->DropItem(inventory->FindItem("Wrench"));
    ASSERT_TRUE(beside);
    const Vec2 offset = beside->node()->position().xy() - feet;
    EXPECT_GE(offset.x, 0);
    EXPECT_LE(offset.x, 0.08f);
    EXPECT_GE(offset.y, 0);
    EXPECT_LE(offset.y, 0.08f);
    EXPECT_TRUE(sounding("DropItem"));
    runFrames(2);
    // An ordinary drop must not play the sound of a drop that was sent elsewhere. The wait is the
    // same two frames after which the second half does expect that sound.
    EXPECT_FALSE(sounding("Spawn"));
    // Lets the sound of the first drop run out; otherwise the check below that the second drop
    // makes no such sound would find the old one.
    runFor(2s);

    give(player, "Crowbar", 40);
    const Vec2 sent = at(5, 3);
    const Ref<Item> away = inventory->DropItem(inventory->FindItem("Crowbar"), {.teleportingItemLocation = sent});
    ASSERT_TRUE(away);
    // A shift of 0.08 on both axes is about 0.113 long, so the margin of 0.12 just covers it.
    EXPECT_LE((away->node()->position().xy() - sent).length(), 0.12f);
    EXPECT_FALSE(sounding("DropItem"));
    EXPECT_FALSE(sounding("Spawn")) << "a frame later";
    runFrames(2);
    EXPECT_TRUE(sounding("Spawn"));
}

TEST_F(ThrowingTest, AThrownRockHurtsAndPushesWhomItHitsWhoHoldsItAgainstTheThrowerButSparesTheThrower) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<Agent> target = spawnAgent("Thief", player->node()->position().xy() + Vec2{2, 0});
    // Fixes the relationship before the throw, so that the strike counted below comes from a
    // target that started out neutral.
    target->relationships->SetRel(player, "Neutral");
    const float playerHealth = player->health;
    const float targetHealth = target->health;
    // Serves both as the point aimed at and as the mark the push is measured from. The target
    // stands to the right of the player, so being pushed away from the rock means a larger x.
    const Vec2 targetStart = target->node()->position().xy();
    give(player, "Rock", 3);
    player->inventory->EquipWeapon(player->inventory->FindItem("Rock"), false);
    pointAt(targetStart);
    runFrames(2);

    const Ref<Item> rock = player->inventory->ThrowWeapon(true, false, 0, "");
    ASSERT_TRUE(rock);
    runFor(0.5s);
    EXPECT_LT(target->health, targetHealth);
    EXPECT_GT(target->node()->position().x, targetStart.x + 0.05f) << "pushed away from the rock";
    EXPECT_EQ(target->relationships->GetRelationship(player)->relStrikes, 1);
    EXPECT_FALSE(rock->node()->activeInHierarchy()) << "a rock breaks on whom it hits";
    EXPECT_EQ(player->health, playerHealth);
}

}  // namespace
}  // namespace gorvanth
