// Items lying and flying in the running game: picking up and dropping, throwing, fuses, kept keys, and one sweep over
// the whole catalogue.
#include "agents/agent.h"
#include "camera/light_temp.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/scene/scene.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/inv_item_catalogue.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "support/empty_handed_test.h"
#include "weapons/bullet.h"

namespace gorvanth {
namespace {

// The fixture looks at items through the game's own list. An item counts as lying when it is in
// that list and its node is active, so being picked up, destroyed or used up all show as no longer
// lying.
class WorldItemTest : public EmptyHandedTest {
protected:
    /// Armed items mark the floor around them as dangerous, and items that hit something make a noise.
    static bool lies(const Ref<Item>& item) { return gc->itemList.contains(item) && item->node()->activeInHierarchy(); }

    // Returns the first match in list order, or nothing if there is none. Items without an
    // inventory record are skipped, and whether the node is active is not looked at.
    static Ref<Item> lyingNamed(std::string_view name) {
        return gc->itemList.find(
            [&](const Ref<Item>& item) { return item->invItem && item->invItem->invItemName == name; });
    }
};

// Follows one stack to the floor and back. The drop takes all 40 out of the inventory but keeps
// the player as the item's owner, and picking it up restores the full count.
TEST_F(WorldItemTest, ADroppedItemLiesBesideItsOwnerAndCanBePickedUpAgain) {
    const Ref<Agent> player = arenaPlayer();
    give(player, "Wrench", 40);
    const Ref<Item> dropped = player->inventory->DropItem(player->inventory->FindItem("Wrench"));
    runFrames(3);
    ASSERT_TRUE(dropped);
    EXPECT_TRUE(lies(dropped));
    EXPECT_EQ(dropped->owner, player);
    EXPECT_FALSE(dropped->cantPickUp());
    EXPECT_FALSE(player->inventory->HasItem("Wrench"));

    dropped->Interact(player);
    runFrames(3);
    EXPECT_FALSE(lies(dropped));
    ASSERT_TRUE(player->inventory->HasItem("Wrench"));
    EXPECT_EQ(player->inventory->FindItem("Wrench")->invItemCount, 40);
}

// Two separate reasons to refuse are tried: the wrench carries the flag against picking up, the
// crowbar is merely airborne. Both are within reach of the same player, and frames run before the
// checks so that a late pickup would show.
TEST_F(WorldItemTest, ItemsThatCannotBePickedUpStayWhereTheyAre) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<Item> planted = spawnItem("Wrench", at(1));
    planted->SetCantPickUp(true);
    planted->Interact(player);
    const Ref<Item> flying = spawnItem("Crowbar", at(2));
    flying->setAirborne(true);
    flying->Interact(player);
    runFrames(3);
    EXPECT_TRUE(lies(planted));
    EXPECT_TRUE(lies(flying));
    EXPECT_FALSE(player->inventory->HasItem("Wrench"));
    EXPECT_FALSE(player->inventory->HasItem("Crowbar"));
}

TEST_F(WorldItemTest, AThrownGrenadeCannotBePickedUpAndGoesOffAfterASecond) {
    const Ref<Agent> player = arenaPlayer();
    give(player, "Grenade", 2);
    player->inventory->EquipWeapon(player->inventory->FindItem("Grenade"));
    const Ref<Item> grenade = player->inventory->ThrowWeapon(true, false, 0, "");
    ASSERT_TRUE(grenade);
    EXPECT_TRUE(grenade->cantPickUp());
    EXPECT_EQ(player->inventory->FindItem("Grenade")->invItemCount, 1);
    grenade->Interact(player);
    // Still 1 and not 2: interacting with the thrown grenade did not put it back on the stack.
    EXPECT_EQ(player->inventory->FindItem("Grenade")->invItemCount, 1);

    // The two waits bracket the fuse: nothing at 0.8 seconds, gone off by 1.3.
    runFor(0.8s);
    EXPECT_TRUE(lies(grenade));
    EXPECT_FALSE(grenade->didExplode);
    runFor(0.5s);
    EXPECT_TRUE(grenade->didExplode);
    EXPECT_FALSE(lies(grenade));
}

TEST_F(WorldItemTest, AKeyThatIsDestroyedUnusedComesBackBesideTheNearestPlayer) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<Item> key = spawnItem("Key", at(6));
    key->DestroyMe(true);
    // Destroyed a second time on purpose: the replacement must not be made twice, which the count
    // of keys at the end of this half checks.
    key->DestroyMe(true);
    runFrames(5);
    EXPECT_FALSE(lies(key));
    const Ref<Item> again = lyingNamed("Key");
    ASSERT_TRUE(again);
    // Somewhere free between a third and a whole unit away, give or take half a tile.
    const float distance = (again->node()->position().xy() - player->node()->position().xy()).length();
    EXPECT_GE(distance, 0.32f - 0.33f);
    // The bound comes to 1.29, while the key was destroyed at 6, so a replacement at the old spot
    // would fail.
    EXPECT_LE(distance, 0.96f + 0.33f);
    EXPECT_FALSE(again->cantPickUp());
    EXPECT_EQ(gc->itemList.count([](const Ref<Item>& item) { return item->invItem && item->invItem->isKey; }), 1);

    const Ref<Item> used = lyingNamed("Key");
    // Marks the key as spent before it is destroyed. Set afterwards, it would come too late to
    // stop the replacement that the first half of the test expects.
    used->destroyedForReal = true;
    used->DestroyMe(true);
    runFrames(5);
    EXPECT_FALSE(lyingNamed("Key"));
}

// Takes the catalogue item by item through a whole life: made, picked up, equipped or used,
// thrown, dropped, cleared away. Each round starts with an empty inventory and the fist in hand,
// so a failure belongs to the item named in its message.
TEST_F(WorldItemTest, EveryItemCanBeMadePickedUpEquippedOrUsedThrownAndDropped) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<InvDatabase> inventory = player->inventory;
    int pickedUp = 0;
    for (const std::string& name : catalogueItemNames()) {
        if (name == "Fist") {
            continue;
        }
        inventory->DestroyAllItems();
        inventory->EquipWeapon(inventory->fist, false);
        const Ref<Item> lying = spawnItem(name, at(1));
        ASSERT_TRUE(lying) << name;
        // Some items refuse to be picked up from the start. They are removed and left out of the
        // count, not treated as failures.
        if (lying->cantPickUp()) {
            lying->DestroyMe(true);
            runFrames(2);
            continue;
        }
        // Three, so that something can remain for the later steps: if using takes one and throwing
        // another, one is still there to drop.
        lying->invItem->invItemCount = 3;
        lying->Interact(player);
        runFrames(2);
        const Shared<InvItem> held = inventory->FindItem(name);
        // Records the failure and goes on, so that one run names every item that could not be
        // picked up.
        if (!held) {
            ADD_FAILURE() << name << " was not picked up";
            continue;
        }
        ++pickedUp;
        if (held->isWeapon) {
            inventory->EquipWeapon(held);
        } else if (held->isArmor) {
            inventory->EquipArmor(held);
        } else if (held->isArmorHead) {
            inventory->EquipArmorHead(held);
        } else if (name != "WarpZoner") {
            // The warp zoner leaves the floor, which the level flow's tests follow.
            held->UseItem();
        }
        runFrames(2);
        inventory->ThrowItem(held, true);
        runFrames(2);
        // Looked up again because using and throwing may have emptied the stack, in which case
        // there is nothing to drop.
        if (const Shared<InvItem> rest = inventory->FindItem(name)) {
            inventory->DropItem(rest);
        }
        runFrames(2);
        EXPECT_EQ(inventory->equippedWeapon->invItemName == name, false) << name;
        // Walks a list built from the game's list, so that destroying items does not change the
        // one being walked. This also clears away whatever the item left behind when it was used.
        for (const Ref<Item>& item : List(gc->itemList)) {
            item->DestroyMe(true);
        }
        runFrames(3);
    }
    // Keeps the sweep from passing on an empty catalogue or on one whose items are nearly all
    // skipped.
    EXPECT_GT(pickedUp, 200);
}

TEST_F(WorldItemTest, AnArmedBananaPeelTripsWhoeverStepsOnItOnceAndIsGone) {
    arenaPlayer();
    const Ref<Agent> walker = spawnAgent("Thief", at(3));
    const Ref<Item> peel = spawnItem("BananaPeel", at(2));
    // Arms the peel as a throw would, without the flight. Arming makes it dangerous and bars it
    // from being picked up.
    peel->ThrowAsWeapon();
    EXPECT_TRUE(peel->cantPickUp());
    EXPECT_TRUE(peel->dangerous());

    // The touch is called directly, so the test does not depend on the walker finding its way over
    // the peel.
    peel->TouchMe(walker, "AgentSprite");
    runFrames(3);
    EXPECT_TRUE(walker->Tripped());
    EXPECT_FALSE(lies(peel));
}

// The peel is touched without having been armed and has to stay. The wrench is told to explode
// twice and refuses both times.
TEST_F(WorldItemTest, AnUnarmedItemIgnoresTouchesAndANonExplosiveNeverExplodes) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<Item> peel = spawnItem("BananaPeel", at(2));
    peel->TouchMe(player, "AgentSprite");
    const Ref<Item> wrench = spawnItem("Wrench", at(3));
    EXPECT_FALSE(wrench->Explode());
    EXPECT_FALSE(wrench->Explode());
    // The flag is set even though the call returned false: it records that an explosion was asked
    // for, not that one took place.
    EXPECT_TRUE(wrench->didExplode);
    runFrames(3);
    EXPECT_TRUE(lies(peel));
    EXPECT_TRUE(lies(wrench));
}

TEST_F(WorldItemTest, ALitBottleGoesOffAtAnyTouchEvenASlowOneWhileAnUnlitOneDoesNot) {
    arenaPlayer();
    runFrames(3);
    // Spawns a bottle and reports a collision at a speed of only 0.5. The flag against picking up
    // is what makes the bottle count as lit; everything else but the place is the same for both.
    const auto slowTouch = [&](bool lit) {
        const Ref<Item> bottle = spawnItem("MolotovCocktail", at(lit ? 2 : 4));
        runFrames(2);
        bottle->SetCantPickUp(lit);
        bottle->rb->setVelocity({0.5f, 0});
        bottle->onCollisionEnter(Collision{});
        return bottle;
    };
    // The unlit bottle goes first, so its result is read before the lit one goes off.
    EXPECT_FALSE(slowTouch(false)->didExplode);
    EXPECT_TRUE(slowTouch(true)->didExplode);
}

// Throwing splits the stack of 3 into a flying item of 1 and a remainder of 2. The two must be
// separate records, or a change to the count of one would show in the other.
TEST_F(WorldItemTest, AThrownItemFliesFromItsThrowerWhoKeepsTheRestOfTheStack) {
    const Ref<Agent> player = arenaPlayer();
    give(player, "Rock", 3);
    const Shared<InvItem> rocks = player->inventory->FindItem("Rock");
    const int lying = gc->itemList.size();
    player->inventory->ThrowItem(rocks, true);
    ASSERT_EQ(gc->itemList.size(), lying + 1);
    // The list has grown by exactly one, and the new item stands at its end.
    const Ref<Item> rock = gc->itemList.last();
    EXPECT_EQ(rock->invItem->invItemCount, 1);
    EXPECT_EQ(rock->thrower, player);
    EXPECT_TRUE(rock->beingThrown);
    EXPECT_FALSE(rock->canHitOwner);
    EXPECT_EQ(rocks->invItemCount, 2);
    EXPECT_NE(rock->invItem, rocks);
}

// Wreckage starts in one list and moves to a second once it has come to rest. Leaving the first
// list is the signal waited for; the second must then be one longer.
TEST_F(WorldItemTest, WreckageComesToRestAsAStaticPieceInSinglePlay) {
    arenaPlayer();
    const Shared<InvItem> record = InvItem::Create("Wreckage", 1);
    record->LoadItemSprite("ChairWreckage1");
    const Ref<Item> piece =
        gc->spawnerMain->SpawnWreckage(Vec3(at(2), 0), record, Ref<PlayfieldObject>(), Ref<PlayfieldObject>(), false);
    ASSERT_TRUE(piece);
    EXPECT_TRUE(piece->isWreckage);
    EXPECT_TRUE(gc->wreckageList.contains(piece));
    // Counted before the piece settles, so that the growth by one can be put down to it.
    const int still = gc->wreckageList2.size();
    ASSERT_TRUE(runUntil([&] { return !gc->wreckageList.contains(piece); }, 10s));
    EXPECT_EQ(gc->wreckageList2.size(), still + 1);
    EXPECT_TRUE(piece->turnedIntoWreckage2);
}

// The fall is marked at once, but the item is still there after 0.2 seconds and gone by 0.8, which
// leaves time for the shrinking to be seen.
TEST_F(WorldItemTest, AnItemThatFallsIntoAHoleShrinksAwayAndIsGone) {
    arenaPlayer();
    const Ref<Item> wrench = spawnItem("Wrench", at(2));
    wrench->FallInHole({});
    EXPECT_TRUE(wrench->fellInHole);
    runFor(0.2s);
    EXPECT_TRUE(lies(wrench));
    runFor(0.6s);
    EXPECT_FALSE(lies(wrench));
}

// No frames run between the calls and the checks, so floating, the mask and the underwater flag
// must change within the calls themselves.
TEST_F(WorldItemTest, AnItemOnWaterFloatsAndComesOutDry) {
    arenaPlayer();
    const Ref<Item> wrench = spawnItem("Wrench", at(2));
    wrench->EnterWater(true);
    EXPECT_TRUE(wrench->underwater);
    EXPECT_TRUE(wrench->animator->isInState("ItemFloat"));
    EXPECT_TRUE(wrench->depthMask->activeSelf());
    wrench->ExitWater();
    EXPECT_FALSE(wrench->underwater);
    EXPECT_FALSE(wrench->depthMask->activeSelf());
}

TEST_F(WorldItemTest, ATreasureIsFoundOnceAndItsOtherCopiesBecomeOrdinary) {
    const Ref<Agent> player = arenaPlayer();
    const Ref<Item> treasure = spawnItem("Banana", at(1));
    const Ref<Item> copy = spawnItem("Banana", at(3));
    // Both copies get the same worth before either is picked up, so the fall from 5 to 1 can be
    // seen on the one taken and on the one left lying.
    treasure->invItem->treasureVal = 5;
    copy->invItem->treasureVal = 5;
    runFrames(2);
    // Returns how many points the pickup brought, measured as a difference, so earlier points do
    // not matter. The second of waiting lets points that arrive late be counted as well.
    const auto pointsFor = [&](const Ref<Item>& item) {
        const int before = gc->sessionData->skillPoints[1];
        item->Interact(player);
        runFor(1s);
        return gc->sessionData->skillPoints[1] - before;
    };

    EXPECT_GT(pointsFor(treasure), 0);
    const Shared<InvItem> held = player->inventory->FindItem("Banana");
    ASSERT_TRUE(held);
    EXPECT_EQ(held->treasureVal, 1);
    EXPECT_FALSE(held->stealable);
    EXPECT_EQ(copy->invItem->treasureVal, 1);

    // Put down and taken again, it is only a banana.
    const Ref<Item> again = player->inventory->DropItem(held);
    ASSERT_TRUE(again);
    runFrames(3);
    EXPECT_EQ(pointsFor(again), 0);
    // Makes sure that the zero points came from a banana that really was picked up again, not from
    // a pickup that failed.
    EXPECT_TRUE(player->inventory->HasItem("Banana"));
}

TEST_F(WorldItemTest, FireworksSendUpTenRocketsAndAMonkeyBarrelLetsOutThreeGorillas) {
    arenaPlayer();
    const Ref<Item> fireworks = spawnItem("Fireworks", at(3));
    const Ref<Item> barrel = spawnItem("MonkeyBarrel", at(-3));
    fireworks->ActionsAfterDrop();
    barrel->ActionsAfterDrop();
    EXPECT_TRUE(fireworks->cantPickUp());
    EXPECT_TRUE(barrel->shaking());
    const auto gorillas = [] {
        return gc->agentList.count([](const Ref<Agent>& agent) { return agent && agent->agentName() == "Gorilla"; });
    };
    int frames = 0;
    int barrelFrames = 0;
    int released = 0;
    // A pooled rocket may come back as a later one, so a rocket counts when it newly appears.
    int rockets = 0;
    // Holds the rockets seen in the previous check. One that stays in flight is in both lists and
    // adds nothing; one that was missing and is back adds one, even if it is the same object.
    List<Ref<Bullet>> flying;
    ASSERT_TRUE(runUntil(
        [&] {
            ++frames;
            // Zero means that the barrel has not been seen gone yet, so the frame and the number
            // of gorillas are taken once, at the first check that misses it.
            if (barrelFrames == 0 && !lies(barrel)) {
                barrelFrames = frames;
                released = gorillas();
            }
            List<Ref<Bullet>> now;
            for (const Ref<Bullet>& bullet : gc->bulletList) {
                if (bullet && bullet->item == fireworks && bullet->node()->activeInHierarchy()) {
                    now.add(bullet);
                    rockets += flying.contains(bullet) ? 0 : 1;
                }
            }
            flying = now;
            // The run ends with the fireworks, so the barrel has to be gone earlier; otherwise its
            // frame stays 0 and the check of the fuse fails.
            return !lies(fireworks);
        },
        12s));
    // The barrel's fuse is four seconds.
    EXPECT_NEAR(barrelFrames, 4 * 60, 6);
    EXPECT_EQ(released, 3);
    EXPECT_EQ(rockets, 10);
}

TEST_F(WorldItemTest, ALostMissionTargetFailsItsMissionUnlessAPlayerHoldsOneWhileALostBombOnlyCounts) {
    const Ref<Agent> player = arenaPlayer();
    // Puts a running mission straight into the game's list and hands it back, so that the test can
    // watch how its status changes.
    const auto mission = [](std::string type, std::string target) {
        const Shared<Quest> made = makeShared<Quest>();
        made->questType = std::move(type);
        made->questTargetName1 = std::move(target);
        made->questStatus = "InProgress";
        gc->quests->mainQuestList.add(made);
        return made;
    };
    // Makes a target and destroys it. The quest mark and the owner are set first, because the
    // destruction is what the missions react to.
    const auto lose = [&](std::string name, Ref<Agent> owner) {
        const Ref<Item> target = spawnItem(std::move(name), at(2));
        target->invItem->questItem = true;
        target->owner = owner;
        target->DestroyMe(true);
    };
    const Shared<Quest> bombs = mission("FindBombs", "Banana");
    lose("Banana", player);
    runFrames(5);
    EXPECT_EQ(bombs->itemsDestroyed[0], 1);
    EXPECT_NE(bombs->questStatus, "Failed");

    const Shared<Quest> lost = mission("Retrieve", "Wrench");
    const Shared<Quest> held = mission("Retrieve", "Crowbar");
    // The player must hold a crowbar of his own before the other one is lost; that is what
    // separates the second mission from the first.
    give(player, "Crowbar");
    lose("Wrench", player);
    lose("Crowbar", player);
    runFrames(5);
    EXPECT_EQ(lost->questStatus, "Failed");
    EXPECT_NE(held->questStatus, "Failed");
}

// The wrench lies well apart, while the crowbars are half a unit from each other, so both of those
// should be dimmed and the wrench should not.
TEST_F(GameTest, AnItemsGlowDimsBesideAnotherItem) {
    startInArena();
    const Ref<Item> alone = spawnItem("Wrench", at(-4));
    const Ref<Item> first = spawnItem("Crowbar", at(4));
    const Ref<Item> second = spawnItem("Crowbar", at(4.5f));
    runFrames(10);
    // Gives the light's alpha in steps of 255, where 96 is about 0.38 and 80 about 0.31. An item
    // without a light gives -1, which no expected value matches.
    const auto alpha = [](const Ref<Item>& item) {
        return item->lightTemp && item->lightTemp->fancyLight ? roundToInt(item->lightTemp->fancyLight->color.a * 255)
                                                              : -1;
    };
    EXPECT_EQ(alpha(alone), 96);
    EXPECT_EQ(alpha(first), 80);
    EXPECT_EQ(alpha(second), 80);
}

}  // namespace
}  // namespace gorvanth
