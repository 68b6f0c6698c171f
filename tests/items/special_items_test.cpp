// World items that act by themselves in the running game: traps that snap on whoever steps in, a boombox that keeps
// the neighbourhood listening, weapons and money that people notice lying about, and a flying item that passes its
// thrower on to what it hits.
#include "agents/agent.h"
#include "agents/ai/noise.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "items/item_hitbox.h"
#include "level/spawner_main.h"
#include "support/empty_handed_test.h"
#include "world/objects/furniture/window.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

class SpecialItemsTest : public EmptyHandedTest {
protected:
    // Being in the list is not enough: items are pooled, and a spent one may still be listed with
    // its node switched off.
    static bool lies(const Ref<Item>& item) { return gc->itemList.contains(item) && item->node()->activeInHierarchy(); }

    static int boomboxNoises() {
        // The null check comes first, as the list may hold a reference to a noise that is gone;
        // likewise a noise need not have an object behind it.
        return gc->noiseList.count([](const Ref<Noise>& noise) {
            return noise && noise->distraction && noise->playfieldObject &&
                   noise->playfieldObject->objectName() == "Boombox";
        });
    }
};

// The owner set on the trap is the one the victim comes to hate. The relation starts at Neutral
// and the hate is taken as a difference from its value before the snap, so 15 and 5 are pure
// gains.
TEST_F(SpecialItemsTest, AnArmedTrapSnapsOnWhoeverStepsInAndTheParalyzedHateWhoLaidIt) {
    const Ref<Agent> player = arenaPlayer();
    struct Row {
        const char* trap;
        const char* effect;
        float hateOfLayer;  ///< the bear trap bites, and its bite is held against the layer
    };
    float east = 3;
    for (const Row row : {Row{"BearTrap", "Slow", 15}, Row{"ParalyzerTrap", "Paralyzed", 5}}) {
        const Ref<Item> trap = spawnItem(row.trap, at(east));
        trap->owner = player;
        trap->ThrowAsWeapon();
        ASSERT_TRUE(trap->cantPickUp()) << row.trap;
        ASSERT_TRUE(trap->dangerous()) << row.trap;
        const Ref<Agent> victim = spawnAgent("Thief", at(east, 3));
        victim->relationships->SetRel(player, "Neutral");
        const float hateBefore = victim->relationships->GetRelationship(player)->relHate;
        place(victim, trap->node()->position().xy());
        runFrames(10);
        EXPECT_TRUE(victim->statusEffects->hasStatusEffect(row.effect)) << row.trap;
        EXPECT_FALSE(lies(trap)) << row.trap;
        EXPECT_EQ(victim->relationships->GetRelationship(player)->relHate - hateBefore, row.hateOfLayer) << row.trap;
        east += 4;
    }
}

TEST_F(SpecialItemsTest, APlayerWhoWalksIntoAParksBearTrapIsBittenAndSlowed) {
    const Ref<Agent> player = arenaPlayer();
    // Laid as a park's population lays it: armed where it lies.
    const Ref<Item> trap = spawnItem("BearTrapPark", at(4));
    // These three flags arm the trap by hand, in place of the ThrowAsWeapon call that arms a laid
    // one. No owner is set, so the bite and the slowing are all that is looked at.
    trap->setInteractable(false);
    trap->SetCantPickUp(true);
    trap->setDangerous(true);
    const float health = player->health;
    place(player, trap->node()->position().xy());
    runFrames(10);
    EXPECT_TRUE(player->statusEffects->hasStatusEffect("Slow"));
    EXPECT_LT(player->health, health);
    EXPECT_FALSE(lies(trap));
}

TEST_F(SpecialItemsTest, APlayingBoomboxDrawsAnEarEverySecondUntilItIsHit) {
    const Ref<Agent> player = arenaPlayer();
    give(player, "Boombox");
    // DropItem hands back the item in the world. With actionsAfterDrop the boombox plays at once,
    // so the checks on its state hold before a single frame has run.
    const Ref<Item> boombox =
        player->inventory->DropItem(player->inventory->FindItem("Boombox"), {.actionsAfterDrop = true});
    ASSERT_TRUE(boombox);
    EXPECT_TRUE(boombox->boomboxPlaying);
    EXPECT_TRUE(boombox->cantPickUp());
    EXPECT_TRUE(boombox->clientActionsAfterDrop());
    runFor(2.5s);
    // This counts the noises present at this moment, not how many were made in 2.5 seconds, so it
    // asks for at least one instead of an exact number.
    EXPECT_GE(boomboxNoises(), 1);

    boombox->Damage(player);
    EXPECT_FALSE(boombox->functional());
    // No frame runs between the hit and this check, so Damage itself has to clear the noises. The
    // wait after it shows that no new one is made.
    EXPECT_EQ(boomboxNoises(), 0);
    runFor(2.5s);
    EXPECT_EQ(boomboxNoises(), 0);
}

TEST_F(SpecialItemsTest, WeaponsAndMoneyLyingAboutAreNoticedAfterTwoSecondsButNotWhatNoOneMayTake) {
    arenaPlayer();
    const Ref<Item> pistol = spawnItem("Pistol", at(2));
    const Ref<Item> wrench = spawnItem("Wrench", at(3));
    const Ref<Item> money = spawnItem("Money", at(4));
    const Ref<Item> taser = spawnItem("Taser", at(5));
    const Ref<Item> banana = spawnItem("Banana", at(6));
    const Ref<Item> planted = spawnItem("Crowbar", at(7));
    planted->SetCantPickUp(true);
    // Waiting 1.5 seconds and then one more puts the checks at 1.5 and 2.5, on either side of the
    // two-second mark with half a second to spare.
    runFor(1.5s);
    EXPECT_FALSE(gc->weaponList.contains(pistol));
    runFor(1s);
    EXPECT_TRUE(gc->weaponList.contains(pistol));
    EXPECT_TRUE(gc->weaponList.contains(wrench));
    EXPECT_TRUE(gc->moneyList.contains(money));
    EXPECT_FALSE(gc->weaponList.contains(taser)) << "people may not pick it up";
    EXPECT_FALSE(gc->weaponList.contains(planted));
    EXPECT_FALSE(gc->weaponList.contains(banana) || gc->moneyList.contains(banana));
}

TEST_F(SpecialItemsTest, AFlyingItemPassesItsThrowerOnToTheItemItHits) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<Item> resting = spawnItem("Wrench", player->node()->position().xy() + Vec2{1.5f, 0});
    give(player, "Rock", 3);
    player->inventory->EquipWeapon(player->inventory->FindItem("Rock"), false);
    // The aim goes one unit past the wrench, so that the rock's path leads across it and does not
    // end there.
    pointAt(resting->node()->position().xy() + Vec2{1, 0});
    runFrames(2);
    const Ref<Item> rock = player->inventory->ThrowWeapon(true, false, 0, "");
    ASSERT_TRUE(rock);
    bool passed = false;
    // The thrower is looked at after each frame and the loop ends at the first sighting, because
    // the value need not last until the flight is over. Forty frames without one count as a miss.
    for (int frame = 0; frame < 40 && !passed; ++frame) {
        runFrames(1);
        passed = resting->thrower == player;
    }
    EXPECT_TRUE(passed);
}

TEST_F(SpecialItemsTest, ARestingMineGoesOffUnderWhoeverStepsOnIt) {
    arenaPlayer();
    const Ref<Item> mine = spawnItem("LandMine", at(3));
    mine->ThrowAsWeapon();
    runFrames(3);
    // The mine is armed by now and still has to lie there: arming alone must not set it off, or
    // the walker below would prove nothing.
    ASSERT_TRUE(lies(mine));
    const Ref<Agent> walker = spawnAgent("Thief", at(3, 4));
    place(walker, mine->node()->position().xy());
    runFrames(10);
    EXPECT_TRUE(mine->didExplode);
    EXPECT_FALSE(lies(mine));
}

TEST_F(SpecialItemsTest, ARockThrownAtAWindowBreaksIt) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<Window> window = spawnObject("Window", player->node()->position().xy() + Vec2{2, 0}).as<Window>();
    ASSERT_TRUE(window);
    give(player, "Rock", 3);
    player->inventory->EquipWeapon(player->inventory->FindItem("Rock"), false);
    pointAt(window->node()->position().xy() + Vec2{1, 0});
    runFrames(2);
    ASSERT_TRUE(player->inventory->ThrowWeapon(true, false, 0, ""));
    runFor(1s);
    EXPECT_TRUE(window->broken() || window->destroying);
}

TEST_F(SpecialItemsTest, ChargesOfAnItemOnTheFloorRunDownOrUpOneASecond) {
    arenaPlayer();
    const Shared<InvItem> taser = InvItem::Create("Taser", 4);
    gc->spawnerMain->SpawnItem(Vec3(at(3), 0), taser);
    const Shared<InvItem> laser = InvItem::Create("LaserGun", 10);
    gc->spawnerMain->SpawnItem(Vec3(at(5), 0), laser);
    // Two ticks fit into 2.2 seconds with 0.2 to spare: 4 falls to 2 and 10 rises to 12. After 5.2
    // seconds five ticks have passed; the taser, which would be at -1, has stopped at 1, and the
    // laser stands at 15.
    runFor(2.2s);
    EXPECT_EQ(taser->invItemCount, 2);
    EXPECT_EQ(laser->invItemCount, 12);
    runFor(3s);
    EXPECT_EQ(taser->invItemCount, 1) << "it stops once recharged";
    EXPECT_EQ(laser->invItemCount, 15) << "it stops once full";
}

TEST_F(SpecialItemsTest, AKeyOnAnIncineratorComesBackBesideTheNearestPlayerButOtherThingsDoNot) {
    const Ref<Agent> player = arenaPlayer();
    const Vec2 furnace = at(6);
    const Vec2 other = at(6, 2);
    gc->tileInfo->GetTileData(furnace)->incinerator = true;
    gc->tileInfo->GetTileData(other)->incinerator = true;
    const Ref<Item> key = spawnItem("Key", furnace);
    const Ref<Item> wrench = spawnItem("Wrench", other);
    runFrames(3);
    const float distance = (key->node()->position().xy() - player->node()->position().xy()).length();
    // 0.96 units is a tile and a half, with 0.33 added as leeway. The key was spawned at six
    // tiles, or 3.84 units, so a distance of 1.29 or less shows that it was moved.
    EXPECT_LE(distance, 0.96f + 0.33f);
    EXPECT_FALSE(key->cantPickUp());
    EXPECT_LE((wrench->node()->position().xy() - other).length(), 0.1f);
}

TEST_F(SpecialItemsTest, WhatFallsIntoAHoleIsGoneButAKeyComesBackAndAFallingFuseStops) {
    const Ref<Agent> player = arenaPlayer();
    const Vec2 pit = at(6);
    gc->spawnerMain->SpawnHole({}, Vec3(pit, 0), {3, 3, 1}, 0, false, false);
    runFrames(2);
    // Pooled items come back as other items, so they are counted by name.
    const auto lying = [](std::string_view name) {
        return gc->itemList.count(
            [&](const Ref<Item>& item) { return lies(item) && item->invItem && item->invItem->invItemName == name; });
    };
    spawnItem("Wrench", pit);
    spawnItem("Key", pit + Vec2{0.3f, 0});
    const Ref<Item> grenade = spawnItem("Grenade", pit - Vec2{0.3f, 0});
    grenade->ThrowAsWeapon();
    int blasts = 0;
    for (int frame = 0; frame < 90; ++frame) {
        runFrames(1);
        // Asked after each frame, since a pooled grenade may be handed out again with its flag
        // reset before the loop ends. The sum counts frames with the flag up, so zero is the value
        // that carries meaning.
        blasts += grenade->didExplode ? 1 : 0;
    }
    EXPECT_EQ(lying("Wrench"), 0);
    EXPECT_EQ(lying("Grenade"), 0);
    EXPECT_EQ(blasts, 0) << "its fuse stopped as it fell";
    ASSERT_EQ(lying("Key"), 1);
    const Ref<Item> back =
        gc->itemList.find([](const Ref<Item>& item) { return item->invItem && item->invItem->invItemName == "Key"; });
    EXPECT_LE((back->node()->position().xy() - player->node()->position().xy()).length(), 0.96f + 0.33f);
}

TEST_F(SpecialItemsTest, AnItemThrownAtSomeoneItsThrowerSparesOnlyPushesThemAndAKillerThrowerBreaksIt) {
    const Ref<Agent> player = arenaPlayer();
    // Finds the wrench by its thrower, as the result of ThrowItem is not used. The search takes
    // the first match in the list, so an earlier wrench must have lost its thrower by the next
    // throw.
    const auto throwAt = [&](const Ref<Agent>& target) {
        give(player, "Wrench", 40);
        pointAt(target->node()->position().xy());
        runFrames(2);
        player->inventory->ThrowItem(player->inventory->FindItem("Wrench"), true);
        return gc->itemList.find([&](const Ref<Item>& item) {
            return item->thrower == player && item->invItem && item->invItem->invItemName == "Wrench";
        });
    };

    player->statusEffects->AddTrait("DontHitAligned");
    const Ref<Agent> friendOf = spawnAgent("Thief", player->node()->position().xy() + Vec2{2, 0});
    friendOf->relationships->SetRel(player, "Aligned");
    player->relationships->SetRel(friendOf, "Aligned");
    // False means that the player does not hit this target. It is confirmed before the throw, so
    // that the unharmed friend below cannot be put down to a missing trait or relation.
    ASSERT_FALSE(player->DontHitAlignedCheck(friendOf));
    const float friendHealth = friendOf->health;
    const Vec2 friendStart = friendOf->node()->position().xy();
    const Ref<Item> spared = throwAt(friendOf);
    ASSERT_TRUE(spared);
    runFor(0.5s);
    EXPECT_EQ(friendOf->health, friendHealth);
    EXPECT_GT(friendOf->node()->position().x, friendStart.x + 0.05f) << "still pushed";
    EXPECT_TRUE(lies(spared)) << "a wrench does not break";
    // The friend is moved far off and the trait taken away, so that neither plays a part in the
    // second throw, which goes north instead of east.
    place(friendOf, at(-10, 10));
    player->statusEffects->RemoveTrait("DontHitAligned");

    const Ref<Agent> stranger = spawnAgent("Thief", player->node()->position().xy() + Vec2{0, 2});
    stranger->relationships->SetRel(player, "Neutral");
    player->statusEffects->AddStatusEffect("KillerThrower");
    const float strangerHealth = stranger->health;
    const Ref<Item> broken = throwAt(stranger);
    ASSERT_TRUE(broken);
    runFor(0.5s);
    EXPECT_LT(stranger->health, strangerHealth);
    // The list is searched by name and thrower instead of asking the reference, because a broken
    // item may come back from the pool as something else.
    EXPECT_FALSE(gc->itemList.any([&](const Ref<Item>& item) {
        return lies(item) && item->invItem && item->invItem->invItemName == "Wrench" && item->thrower == player;
    })) << "it breaks on the first one it hits";
}

TEST_F(SpecialItemsTest, AnArmedGrenadeCaughtInABlastGoesOffAtOnce) {
    arenaPlayer();
    const Ref<Item> grenade = spawnItem("Grenade", at(4));
    const Ref<Item> unarmed = spawnItem("Grenade", at(4, 1));
    grenade->ThrowAsWeapon();
    // The timer is set high so that the grenade's own fuse is not what runs out within the 0.4
    // seconds below.
    grenade->timer = 30;
    // The blast is centred half a tile from both grenades, so being lit is the one difference
    // between them.
    gc->spawnerMain->SpawnExplosion({}, Vec3(at(4, 0.5f), 0), "Normal");
    runFor(0.4s);
    EXPECT_TRUE(grenade->didExplode);
    EXPECT_FALSE(unarmed->didExplode) << "it is not lit";
}

TEST_F(SpecialItemsTest, AnItemDriftingOntoWaterFromTheSouthIsLiftedAndFloatsAndAnArmedPeelIsDisarmed) {
    arenaPlayer();
    const Vec2 pond = at(4);
    gc->tileInfo->GetTileData(pond)->water = true;
    gc->tileInfo->GetTileData(at(5))->water = true;
    // Just inside the pond's south edge, so that the point below it is dry.
    const Vec2 shore = pond - Vec2{0, 0.25f};
    const Ref<Item> wrench = spawnItem("Wrench", at(2));
    const Ref<Item> peel = spawnItem("BananaPeel", at(5, 3));
    // The peel is armed on dry ground, three tiles from the water, so that the later checks show
    // the water undoing it.
    peel->ThrowAsWeapon();
    runFrames(2);
    wrench->node()->setPositionXY(shore);
    runFrames(4);
    EXPECT_TRUE(wrench->underwater);
    EXPECT_TRUE(wrench->animator->isInState("ItemFloat"));
    // Two lifts carry the wrench from 0.25 units south of the pond's centre to 0.15 north of it. A
    // tile reaches 0.32 from its centre, so it still lies over water afterwards.
    EXPECT_NEAR(wrench->node()->position().y - shore.y, 0.4f, 0.02f) << "lifted twice by 0.2";

    peel->node()->setPositionXY(at(5));
    runFrames(3);
    EXPECT_TRUE(peel->underwater);
    EXPECT_FALSE(peel->cantPickUp());
    EXPECT_FALSE(peel->dangerous());
    EXPECT_TRUE(peel->interactable());
}

TEST_F(SpecialItemsTest, AnItemPushedFastButNotThrownStaysRestingAndAPickedUpOneNoLongerRunsDownAsOnTheFloor) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<Item> wrench = spawnItem("Wrench", at(-4));
    // The speed is put on the body directly, without a throw. Whether an item counts as flying
    // must depend on its having been thrown and not on how fast it moves.
    wrench->rb->setVelocity({6, 0});
    runFrames(1);
    EXPECT_FALSE(wrench->airborne());
    EXPECT_EQ(wrench->node()->layer(), Layer::Item);
    EXPECT_FALSE(wrench->cantPickUp());

    const Shared<InvItem> taser = InvItem::Create("Taser", 4);
    const Ref<Item> lying = gc->spawnerMain->SpawnItem(Vec3(player->node()->position().xy() + Vec2{0.3f, 0}, 0), taser);
    runFor(1.1s);
    ASSERT_EQ(taser->invItemCount, 3);
    lying->Interact(player);
    ASSERT_TRUE(player->inventory->InvItemList.contains(taser));
    // In the inventory the charge runs on at its own pace, and the floor's count no longer adds to it.
    runFor(1.5s);
    // One more charge is gone after 1.5 seconds. If the floor's count of one a second still ran
    // beside the inventory's, the taser would be at 1.
    EXPECT_EQ(taser->invItemCount, 2);
}

TEST_F(SpecialItemsTest, AWallsWreckageTakesAPieceOfItsWallAndVanishesBesideAHole) {
    arenaPlayer();
    gc->spawnerMain->SpawnHole({}, Vec3(at(6), 0), {3, 3, 1}, 0, false, false);
    runFrames(2);
    const auto piece = [](Vec2 where) {
        const Shared<InvItem> record = InvItem::Create("Wreckage", 1);
        record->LoadItemSprite("WallBrickWreckage1");
        const Ref<Item> wreck = gc->spawnerMain->SpawnWreckage(Vec3(where, 0), record, Ref<PlayfieldObject>(),
                                                               Ref<PlayfieldObject>(), false);
        // The wall type decides which family of sprites the piece is drawn from: WallBrick leads
        // to a name beginning with WallBrickWreckage, as checked at the end.
        wreck->wallType = "WallBrick";
        return wreck;
    };
    // Just outside the hole, with its hole a third of a tile away, and well away from it; the clip picks the piece
    // as the wreckage lands.
    const Ref<Item> nearHole = piece(at(6) - Vec2{0.9f, 0});
    ASSERT_FALSE(gc->tileInfo->IsOverlapping(at(6) - Vec2{0.9f, 0}, "Hole"));
    const Ref<Item> away = piece(at(-6));
    nearHole->itemHitbox->SetRandomWreckage();
    away->itemHitbox->SetRandomWreckage();
    EXPECT_TRUE(nearHole->destroySafeguard);
    EXPECT_FALSE(away->destroySafeguard);
    ASSERT_TRUE(away->itemImageReal->sprite());
    // With a start position of 0, rfind can match nowhere but at the beginning, so a result of 0
    // means that the name has this prefix. What follows it is left open, because the piece is
    // picked at random.
    EXPECT_EQ(away->itemImageReal->sprite()->name.rfind("WallBrickWreckage", 0), 0u)
        << away->itemImageReal->sprite()->name;
}

}  // namespace
}  // namespace gorvanth
