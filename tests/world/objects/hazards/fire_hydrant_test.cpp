/*
 * Bursts, destroys and reuses fire hydrants. A hit of 5 sets state to 1 and turns the hydrant by
 * the rotation of what struck it: GetDamageDir gives the side the hit came from and FindSprayDir
 * the opposite one, the way the water goes. A hit of 30 destroys it without a burst. The spray is
 * made of bullets of type Water in gc->bulletList, which also holds other shots, so the tests pick
 * them out by type.
 */
#include "world/objects/hazards/fire_hydrant.h"

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "level/spawner_main.h"
#include "support/game_test.h"
#include "weapons/bullet.h"
#include "weapons/explosion.h"

namespace gorvanth {
namespace {

int inFlight(bulletStatus type) {
    int count = 0;
    for (const Ref<Bullet>& bullet : gc->bulletList) {
        // Empty references in the list are passed over, as reading their type would fail.
        count += bullet && bullet->bulletType == type ? 1 : 0;
    }
    return count;
}

TEST_F(GameTest, AHydrantSpraysTheWayTheHitWentAndEndsItsSprayAtTheEighthStepWithNoWallNear) {
    const Ref<Agent> player = startInArena();
    const Ref<Bullet> shot = gc->spawnerMain->SpawnBullet(Vec3(at(10, -10), 0), bulletStatus::Normal, player);
    ASSERT_TRUE(shot);
    const Ref<FireHydrant> hydrant = spawnObject("FireHydrant", at(-4, 0)).as<FireHydrant>();
    ASSERT_TRUE(hydrant);
    // Rotations between the eight directions go to the nearest one: 200 lies 20 from 180 and 25
    // from 225, so the spray goes S, and 300 lies 15 from 315, so it goes NE.
    for (const auto& [rotation, from, spray] :
         {std::tuple{0.0f, "S", "N"}, {90.0f, "E", "W"}, {200.0f, "N", "S"}, {300.0f, "SW", "NE"}}) {
        shot->tr->setRotation(rotation);
        EXPECT_EQ(hydrant->GetDamageDir(shot), from) << rotation;
        EXPECT_EQ(hydrant->FindSprayDir(shot), spray) << rotation;
    }
    shot->tr->setRotation(0);
    hydrant->lastHitByAgent = player;
    hydrant->DamagedObject(shot, 5);
    EXPECT_EQ(hydrant->state(), 1);
    EXPECT_EQ(hydrant->direction(), "N");
    // Steps are counted from zero, so the eighth has number 7. The 5.12 below is eight steps of
    // 0.64, with 0.08 on top.
    EXPECT_EQ(hydrant->stepCount, 7);
    EXPECT_NEAR(hydrant->myBlockerPos.y - hydrant->originalPosition.y, 5.12f + 0.08f, 0.001f);
    runFor(0.5s);
    EXPECT_GT(inFlight(bulletStatus::Water), 3);

    hydrant->MakeNonFunctional({});
    // Stopping the hydrant does not take back the water already in the air, so it gets time to
    // come down before none may be left.
    runFor(3s);
    EXPECT_EQ(inFlight(bulletStatus::Water), 0);
}

TEST_F(GameTest, TheSecondLocalPlayersHitBurstsAHydrant) {
    startInArena("Soldier", {.players = 2});
    const Ref<Agent> second = gc->playerAgent2;
    const Ref<Bullet> shot = gc->spawnerMain->SpawnBullet(Vec3(at(10, -10), 0), bulletStatus::Normal, second);
    ASSERT_TRUE(shot);
    // A shot turned to 90 comes from the east, so the spray must go W.
    shot->tr->setRotation(90);
    const Ref<FireHydrant> hydrant = spawnObject("FireHydrant", at(-4, 0)).as<FireHydrant>();
    hydrant->lastHitByAgent = second;
    hydrant->DamagedObject(shot, 5);
    EXPECT_EQ(hydrant->state(), 1);
    EXPECT_EQ(hydrant->direction(), "W");
}

// A hydrant that sprays without having been turned, as on a client or when set off as a trap, still aims its water
// the replicated way.
TEST_F(GameTest, AHydrantSetOffAsATrapSpraysItsWay) {
    const Ref<Agent> player = startInArena();
    const Ref<FireHydrant> hydrant = spawnObject("FireHydrant", at(-4, 0)).as<FireHydrant>();
    // No hit turns this hydrant, so its direction is given by hand before the trap is set off.
    hydrant->setDirection("E");
    hydrant->Trap(player);
    runFrames(2);
    const Ref<Bullet> water = gc->bulletList.find(
        [](const Ref<Bullet>& bullet) { return bullet && bullet->bulletType == bulletStatus::Water; });
    ASSERT_TRUE(water);
    // Rotation grows from N at 0 over W at 90, so E is 270, and the water must also appear on the
    // east side of the hydrant.
    EXPECT_FLOAT_EQ(water->tr->rotation(), 270);
    EXPECT_GT(water->tr->position().x, hydrant->tr->position().x);
}

TEST_F(GameTest, AHitOfThirtyDestroysAnIntactHydrantWithASplashAndNoBurst) {
    const Ref<Agent> player = startInArena();
    const Ref<FireHydrant> hydrant = spawnObject("FireHydrant", at(2, 2)).as<FireHydrant>();
    hydrant->DamagedObject(player, 30);
    EXPECT_EQ(hydrant->state(), 0);
    runFor(0.5s);
    EXPECT_TRUE(hydrant->destroyed());
    EXPECT_TRUE(
        gc->explosionList.any([](const Ref<Explosion>& blast) { return blast && blast->explosionType == "Water"; }));
}

TEST_F(GameTest, OnlyAWaterCannonIsRefilledAtAHydrant) {
    const Ref<Agent> player = startInArena();
    const Ref<FireHydrant> hydrant = spawnObject("FireHydrant", at(2, 2)).as<FireHydrant>();
    // The buttons are worked out for interactingAgent, so it is set before DetermineButtons is
    // called.
    hydrant->interactingAgent = player;
    hydrant->DetermineButtons();
    EXPECT_FALSE(hydrant->buttons.contains("RefillWaterCannon"));
}

// In the streamed world a hydrant goes back to its pool when its chunk goes, and may be handed out for another.
TEST_F(GameTest, AHydrantHandedOutAgainFromItsPoolStandsUnturnedAndWhole) {
    const Ref<Agent> player = startInArena();
    const Ref<FireHydrant> hydrant = spawnObject("FireHydrant", at(-4, 0)).as<FireHydrant>();
    ASSERT_TRUE(hydrant);
    // Direction, state and rotation are all moved off their starting values first, so that each
    // check after the reuse has something to find put back.
    hydrant->setDirection("NE");
    hydrant->DamagedObject(player, 5);
    ASSERT_EQ(hydrant->state(), 1);
    ASSERT_EQ(hydrant->tr->rotation(), 315);

    ASSERT_EQ(handOutAgain(hydrant, at(4, 4))->get<FireHydrant>(), hydrant);
    runFrames(3);
    EXPECT_EQ(hydrant->state(), 0);
    EXPECT_EQ(hydrant->direction(), "");
    EXPECT_EQ(hydrant->tr->rotation(), 0);
    EXPECT_EQ(hydrant->originalPosition.xy(), at(4, 4));
    // In the burst test more than three drops were in the air after this time, so a spray left
    // over from the hydrant's earlier use would show here.
    runFor(0.5s);
    EXPECT_EQ(inFlight(bulletStatus::Water), 0);
}

}  // namespace
}  // namespace gorvanth
