// Effects given as favours or shared with others, and the strip of slots that shows a player's armour.
#include "agents/agent.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/buff_display.h"
#include "effects/status_effects.h"
#include "engine/ui/image.h"
#include "items/equipped_item_slot.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Places agents in an arena, applies effects and lets game time run, then checks who was touched
// and how opinions, health and the armour strip responded. Each test begins with startInArena, and
// runFor separates an action from checks that need time to pass. Results are read straight from
// the agents: relationships for favours, health for shared healing, and the inventory's
// buffDisplay for the slots. Where an effect reaches other agents, a case that must not be touched
// stands beside the one that must, so an effect that spreads too far fails too.
TEST_F(GameTest, ADrinkTakesEffectFiveSecondsLaterAndAFavourWarmsTheDrinkerToTheGiver) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> pleased = spawnAgent("Thief", at(3));
    const Ref<Agent> sickened = spawnAgent("Thief", at(-3));
    runFor(0.5s);
    ASSERT_EQ(pleased->relationships->GetRel(player), "Neutral");
    ASSERT_EQ(sickened->relationships->GetRel(player), "Neutral");
    for (const auto& [drinker, drink] : {std::pair{pleased, "Fast"}, std::pair{sickened, "Poisoned"}}) {
        // AddStatusEffectDelayed yields the delayed work and start sets it going on the drinker.
        // Passing the player as giver is what lets the drink change the drinker's opinion of the
        // player.
        drinker->statusEffects->start(drinker->statusEffects->AddStatusEffectDelayed(drink, player));
    }
    // The two waits bracket the delay: nothing at 4.8 seconds, the effect at 5.2.
    runFor(4.8s);
    EXPECT_FALSE(pleased->statusEffects->hasStatusEffect("Fast"));
    runFor(0.4s);
    EXPECT_TRUE(pleased->statusEffects->hasStatusEffect("Fast"));
    EXPECT_EQ(pleased->relationships->GetRel(player), "Friendly");
    EXPECT_TRUE(sickened->statusEffects->hasStatusEffect("Poisoned"));
    EXPECT_NE(sickened->relationships->GetRel(player), "Friendly");
    EXPECT_TRUE(gc->syringesIdentified.contains("Fast")) << "the giver learns what the syringe held";
}

TEST_F(GameTest, RegainingHealthHealsOnlyTheFollowersWithinAChunk) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> near = spawnAgent("Thief", at(3));
    const Ref<Agent> far = spawnAgent("Thief", at(20));
    const Ref<Agent> stranger = spawnAgent("Thief", at(-3));
    runFor(0.5s);
    // All three start from the same 20 health, so any difference at the end comes from employment
    // and distance.
    for (const Ref<Agent>& other : {near, far, stranger}) {
        other->SetBrainActive(false);
        other->health = 20;
    }
    // The employer is what makes a follower here. The stranger stands as near as the first thief
    // but has none, so nearness alone must not heal.
    near->employer = player;
    far->employer = player;
    player->statusEffects->AddTrait("HealthItemsGiveFollowersExtraHealth");
    player->statusEffects->AddStatusEffect("RegenerateHealth");
    runFor(2.5s);
    EXPECT_EQ(near->health, 23) << "one health at each of three ticks";
    EXPECT_EQ(far->health, 20);
    EXPECT_EQ(stranger->health, 20);
}

TEST_F(GameTest, CologneBefriendsTheNeutralAndLeavesTheHostileAlone) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> neutral = spawnAgent("Thief", at(3));
    const Ref<Agent> hostile = spawnAgent("Thief", at(-3));
    runFor(0.5s);
    // The hatred has to be in place before the cologne, because the opinions are checked straight
    // after the effect is added, with no time passing.
    hostile->relationships->SetRel(player, "Hateful");
    player->statusEffects->AddStatusEffect("NiceSmelling");
    EXPECT_EQ(neutral->relationships->GetRel(player), "Friendly");
    EXPECT_EQ(neutral->relationships->GetStrikes(player), 0);
    EXPECT_TRUE(neutral->relationships->GetRelationship(player)->didCologne);
    EXPECT_EQ(hostile->relationships->GetRel(player), "Hateful");
}

TEST_F(GameTest, EachArmourPieceGetsOneSlotInARowThatGoesOnFromTheWeaponAwayFromTheScreensEdge) {
    startInArena("Soldier", {.players = 2});
    const Ref<Agent> players[] = {gc->playerAgent, gc->playerAgent2};
    for (const Ref<Agent>& player : players) {
        // The second round equips a fresh vest and hat over the first, and the strip must still
        // end with two armour slots, not four.
        for (int twice = 0; twice < 2; twice++) {
            player->inventory->EquipArmor(give(player, "BulletproofVest"), false);
            player->inventory->EquipArmorHead(give(player, "HardHat"), false);
            runFor(0.2s);
        }
    }
    // Two seats share the screen, so the slots stand 64 apart rather than the 80 of a player alone.
    const float step[] = {64, -64};
    // Index 0 stands one step from the weapon. For the second player, index 1 is at weapon.x - 64
    // * 2, which is 128 to the left.
    const auto placeOf = [&](const BuffDisplay& strip, int p, int index) {
        const Vec3 weapon = strip.weaponSlot->node()->localPosition();
        return Vec2(weapon.x + step[p] * static_cast<float>(index + 1), weapon.y);
    };
    for (int p = 0; p < 2; p++) {
        const BuffDisplay& strip = *players[p]->inventory->buffDisplay;
        SCOPED_TRACE(p + 1);
        ASSERT_EQ(strip.myArmors.size(), 2);
        // Each slot shows the piece it stands for, though it was made while the floor was playing.
        const InvDatabase& worn = *players[p]->inventory;
        for (const auto& [slot, piece] : {std::pair{strip.myArmorSlot, worn.equippedArmor},
                                          std::pair{strip.myArmorHeadSlot, worn.equippedArmorHead}}) {
            const Ref<EquippedItemSlot> shown = slot->get<EquippedItemSlot>();
            EXPECT_EQ(shown->item, piece);
            EXPECT_TRUE(shown->itemImage->node()->activeSelf());
            EXPECT_EQ(shown->itemImage->sprite, piece->itemIcon);
        }
        for (int i = 0; i < strip.myBuffs.size(); i++) {
            EXPECT_EQ(strip.myBuffs[i]->localPosition().xy(), placeOf(strip, p, i));
        }
        // Only the body armour comes off, so the hat's slot has to move up into the freed place.
        players[p]->inventory->UnequipArmor(false, false);
    }
    runFor(0.2s);
    for (int p = 0; p < 2; p++) {
        const BuffDisplay& strip = *players[p]->inventory->buffDisplay;
        EXPECT_FALSE(strip.myArmorSlot);
        ASSERT_EQ(strip.myArmors.size(), 1);
        EXPECT_EQ(strip.myBuffs.last(), strip.myArmorHeadSlot);
        EXPECT_EQ(strip.myBuffs.last()->localPosition().xy(), placeOf(strip, p, strip.myBuffs.size() - 1));
    }
}

TEST_F(GameTest, TheStripShowsTheWeaponInHandAndTheSpecialAbility) {
    const Ref<Agent> player = startInArena("Vampire");
    runFor(0.5s);
    const BuffDisplay& strip = *player->inventory->buffDisplay;
    ASSERT_TRUE(strip.specialAbilitySlot);
    for (const auto& [slot, item] : {std::pair{strip.specialAbilitySlot, player->inventory->equippedSpecialAbility},
                                     std::pair{strip.weaponSlot, player->inventory->equippedWeapon}}) {
        // Without this check, an empty slot item and an empty inventory item would compare equal
        // and pass.
        ASSERT_TRUE(item);
        EXPECT_EQ(slot->item, item);
        EXPECT_TRUE(slot->itemImage->node()->activeSelf());
        EXPECT_EQ(slot->itemImage->sprite, item->itemIcon);
    }
}

}  // namespace
}  // namespace gorvanth
