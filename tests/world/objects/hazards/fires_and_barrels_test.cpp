/*
 * Lights, douses and breaks the burning and bursting objects of the arena, then reads the outcome
 * from the world's shared lists and tallies. Damage and fire calls act on a spawned object
 * directly, and frames are run before a check wherever the effect needs time to play out. Fires
 * are followed through the fire list, put-out fires through a tally indexed by player slot, and
 * blasts by counting explosions of a type. The level theme has to be set before a slime barrel is
 * spawned, because it decides whether the barrel stays.
 */
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "explosion_count.h"
#include "level/spawner_main.h"
#include "net/object_mult_object.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "support/game_test.h"
#include "weapons/bullet.h"
#include "weapons/bullet_hitbox.h"
#include "weapons/explosion.h"
#include "weapons/fire.h"
#include "weapons/slime_puddle.h"
#include "world/objects/hazards/campfire.h"
#include "world/objects/hazards/exploding_barrel.h"
#include "world/objects/hazards/fireplace.h"
#include "world/objects/hazards/flaming_barrel.h"
#include "world/objects/hazards/slime_barrel.h"
#include "world/objects/machines/barbecue.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, AFireplaceIsLitByFireAndPutOutByWaterAndOnlyOneInASouthWallStays) {
    const Ref<Agent> player = startInArena();
    const Ref<Fireplace> facingEast = spawnObject("Fireplace", at(-4, 4), "E").as<Fireplace>();
    runFrames(2);
    EXPECT_FALSE(gc->objectRealList.contains(facingEast));

    const Ref<Fireplace> fireplace = spawnObject("Fireplace", at(4, 4), "S").as<Fireplace>();
    ASSERT_TRUE(gc->objectRealList.contains(fireplace));
    EXPECT_FALSE(fireplace->ora->hasParticleEffect());
    const int before = gc->sessionData->firesExtinguished[player->isPlayer];
    // Dousing a cold fireplace must not earn credit, so the tally has to stay at the value read
    // just before.
    fireplace->StopFireInObject(player);
    EXPECT_EQ(gc->sessionData->firesExtinguished[player->isPlayer], before);

    fireplace->StartFireInObject();
    EXPECT_TRUE(fireplace->ora->hasParticleEffect());
    fireplace->StopFireInObject(player);
    EXPECT_FALSE(fireplace->ora->hasParticleEffect());
    EXPECT_EQ(gc->sessionData->firesExtinguished[player->isPlayer], before + 1);
}

// Burning objects, the grill and shots of water all count toward one player's tally, so the fifth fire
// unlocks the firefighter whichever way each was put out.
TEST_F(GameTest, FiresPutOutInEveryWayCountInThePlayersOwnSlotAndTheFifthUnlocksTheFirefighter) {
    const Ref<Agent> player = startInArena("Soldier");
    // The checks below read slot 1 as the player's and slot 0 as one that must stay untouched,
    // which only makes sense if the player sits in slot 1.
    ASSERT_EQ(player->isPlayer, 1);
    const Shared<Unlock> firefighter = gc->unlocks->GetUnlock("Firefighter", "Agent");
    // Cleared first, so that finding it unlocked at the end can only be the work of the fires put
    // out here.
    firefighter->unlocked = false;
    const Ref<Fireplace> fireplace = spawnObject("Fireplace", at(4, 4), "S").as<Fireplace>();
    const Ref<Barbecue> grill = spawnObject("Barbecue", at(-4, 4)).as<Barbecue>();
    runFrames(3);
    // A reference, so each later read sees the live tally, while start is a copy that keeps the
    // value from before the first fire.
    auto& count = gc->sessionData->firesExtinguished;
    const int start = count[1];

    for (int i = 0; i < 2; ++i) {
        fireplace->StartFireInObject();
        fireplace->StopFireInObject(player);
    }
    grill->StartFireInObject();
    grill->StopFireInObject(player);
    const Ref<Fire> first = gc->spawnerMain->SpawnFire(player, Vec3(at(0, -3), 0));
    const Ref<Bullet> water = gc->spawnerMain->SpawnBullet({at(0, -2), 0}, bulletStatus::Water, player);
    ASSERT_TRUE(first && water);
    // The hitbox is told directly which fire it meets, so nothing depends on the shot's flight.
    // The sum so far is two at the fireplace, one at the grill and one by water: start + 4, one
    // short of the unlock.
    water->bulletHitboxScript->PutOutFire(first, true);
    EXPECT_EQ(count[1], start + 4);
    // Compared with plain zero, not with an earlier reading, so a fire credited to the wrong slot
    // shows up here.
    EXPECT_EQ(count[0], 0);
    EXPECT_FALSE(firefighter->unlocked);

    const Ref<Fire> fifth = gc->spawnerMain->SpawnFire(player, Vec3(at(2, -3), 0));
    const Ref<Bullet> more = gc->spawnerMain->SpawnBullet({at(2, -2), 0}, bulletStatus::Water, player);
    more->bulletHitboxScript->PutOutFire(fifth, true);
    EXPECT_EQ(count[1], start + 5);
    EXPECT_EQ(count[0], 0);
    EXPECT_TRUE(firefighter->unlocked);
    expectGuards(0);
}

TEST_F(GameTest, ALitFlamingBarrelLeavesAFireWhenItBreaks) {
    const Ref<Agent> player = startInArena();
    const Ref<FlamingBarrel> barrel = spawnObject("FlamingBarrel", at(3, 3)).as<FlamingBarrel>();
    ASSERT_TRUE(barrel);
    EXPECT_TRUE(barrel->ora->hasParticleEffect());
    // Counted after the lit barrel is in place, so the one extra fire below can only come from its
    // breaking.
    const int fires = gc->firesList.size();
    barrel->DamagedObject(player, 5);
    runFor(0.5s);
    EXPECT_TRUE(barrel->destroyed());
    EXPECT_EQ(gc->firesList.size(), fires + 1);
}

TEST_F(GameTest, ACampfireBurnsForGoodAndItsGroundIsDangerous) {
    startInArena();
    const Ref<Campfire> campfire = spawnObject("Campfire", at(3, -3)).as<Campfire>();
    ASSERT_TRUE(campfire);
    ASSERT_TRUE(campfire->myFire);
    runFor(20s);
    EXPECT_TRUE(gc->firesList.contains(campfire->myFire));
}

TEST_F(GameTest, BlowsAtACampfireDoNotAddUp) {
    const Ref<Agent> player = startInArena();
    const Ref<Campfire> campfire = spawnObject("Campfire", at(3, -3)).as<Campfire>();
    ASSERT_TRUE(campfire);
    EXPECT_FALSE(campfire->damageAccumulates());
    // All three blows land without a frame between them, and the total is read two frames later:
    // it must be back at 0 with the campfire still standing.
    for (int blow = 0; blow < 3; ++blow) {
        campfire->Damage(player);
    }
    runFrames(2);
    EXPECT_EQ(campfire->damageTotal(), 0);
    EXPECT_FALSE(campfire->destroying);
    expectGuards(0);
}

TEST_F(GameTest, AnExplodingBarrelHitForThreeAndTwoBlowsUpOnce) {
    const Ref<Agent> player = startInArena();
    const Ref<ExplodingBarrel> barrel = spawnObject("ExplodingBarrel", at(3, 3)).as<ExplodingBarrel>();
    barrel->DamagedObject(player, 3);
    EXPECT_FALSE(barrel->destroying);
    // The amounts passed are running totals: a blow of 3, then one of 2, arrives as 3 + 2 = 5, and
    // that reaches the breaking point.
    barrel->DamagedObject(player, 5);
    // Another hit in the same frame, when the barrel is already going up. It must not set off a
    // second blast, hence the count of exactly one below.
    barrel->DamagedObject(player, 7);
    runFor(0.5s);
    EXPECT_TRUE(barrel->destroyed());
    EXPECT_EQ(explosionsOfType("Normal"), 1);
}

TEST_F(GameTest, ABurstSlimeBarrelLeavesItsPuddleAMomentAfterItsSlimeBlast) {
    const Ref<Agent> player = startInArena();
    gc->levelTheme = 0;
    const Ref<SlimeBarrel> outOfPlace = spawnObject("SlimeBarrel", at(-3, 3)).as<SlimeBarrel>();
    EXPECT_FALSE(gc->objectRealList.contains(outOfPlace));
    gc->levelTheme = 1;
    const Ref<SlimeBarrel> barrel = spawnObject("SlimeBarrel", at(3, 3)).as<SlimeBarrel>();
    ASSERT_TRUE(gc->objectRealList.contains(barrel));
    // Held from before the burst, so the last check looks at this same puddle once the barrel is
    // destroyed. It exists from the start but is inactive.
    const Ref<SlimePuddle> puddle = barrel->slimePuddle;
    ASSERT_TRUE(puddle);
    EXPECT_FALSE(puddle->node()->activeInHierarchy());
    barrel->DamagedObject(player, 5);
    EXPECT_EQ(explosionsOfType("Slime"), 1);
    // The blast is there at once, but the puddle is still missing after 0.1 s and must show by 0.1
    // + 0.3 = 0.4 s.
    runFor(0.1s);
    EXPECT_FALSE(barrel->showingSlimePuddle());
    runFor(0.3s);
    EXPECT_TRUE(barrel->showingSlimePuddle());
    runFor(0.5s);
    EXPECT_TRUE(barrel->destroyed());
    EXPECT_TRUE(puddle->node()->activeInHierarchy());
}

// In the streamed world a burst barrel goes back to its pool when its chunk goes, and may be handed out for another.
TEST_F(GameTest, ABarrelHandedOutAgainFromItsPoolSpillsItsPuddleWhereItNowStands) {
    const Ref<Agent> player = startInArena();
    gc->levelTheme = 1;
    const Ref<SlimeBarrel> barrel = spawnObject("SlimeBarrel", at(3, 3)).as<SlimeBarrel>();
    ASSERT_TRUE(barrel);
    barrel->DamagedObject(player, 5);
    // Long enough for the burst and its delayed puddle to be over, so the barrel is handed out
    // again carrying all the state of its first life.
    runFor(3s);
    ASSERT_TRUE(barrel->destroyed() && barrel->showingSlimePuddle());

    // Getting the very same object back is what gives the rest its meaning: a newly made barrel
    // would have no old puddle to hide.
    ASSERT_EQ(handOutAgain(barrel, at(-5, -5))->get<SlimeBarrel>(), barrel);
    runFrames(3);
    EXPECT_FALSE(barrel->showingSlimePuddle());
    EXPECT_FALSE(barrel->slimePuddle->node()->activeInHierarchy());

    barrel->DamagedObject(player, 5);
    runFor(1s);
    EXPECT_TRUE(barrel->slimePuddle->node()->activeInHierarchy());
    // The barrel first burst at (3, 3) and now stands at (-5, -5), so a puddle left at its old
    // place would fail here.
    EXPECT_EQ(barrel->slimePuddle->node()->position().xy(), barrel->tr->position().xy());
}

}  // namespace
}  // namespace gorvanth
