/*
 * Runs the two vehicles that cross the level on a track and checks their speed, their wrap back to
 * the start, whom they hit and what destroys them. The tests place a vehicle close to the edge by
 * hand to avoid a long ride, and call its collision and damage methods directly. Positions are
 * compared with the original position that the vehicle keeps, which is where a wrap must land.
 */
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "explosion_count.h"
#include "support/game_test.h"
#include "weapons/explosion.h"
#include "world/objects/hazards/mine_cart.h"
#include "world/objects/hazards/train.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, AnEastboundTrainRunsFifteenUnitsASecondAndWrapsAroundInTheFrameItPassesTheEdge) {
    startInArena();
    const Ref<Train> train = spawnObject("Train", at(-6, 8), "E").as<Train>();
    ASSERT_TRUE(train);
    EXPECT_EQ(train->movementDirection, "E");
    const Vec3 start = train->originalPosition();
    const float x = train->tr->position().x;
    runFor(0.5s);
    // Half a second at 15 units a second is 7.5. The tolerance of 0.3 leaves room for one frame of
    // travel, 0.25 units.
    EXPECT_NEAR(train->tr->position().x - x, 7.5f, 0.3f);
    EXPECT_NEAR(train->tr->position().y, start.y, 0.001f);

    // One frame adds 0.25, taking the train from 115.19 to about 115.44 and past the edge. It must
    // be back at its start before that same frame ends.
    train->tr->setPositionXY({115.19f, start.y});
    runFrames(1);
    EXPECT_NEAR(train->tr->position().x, start.x, 0.001f);
    expectGuards(0);
}

TEST_F(GameTest, AMineCartRunsTenUnitsASecondAndWrapsOneFrameAfterPassingTheEdge) {
    startInArena();
    const Ref<MineCart> cart = spawnObject("MineCart", at(-6, 8), "E").as<MineCart>();
    ASSERT_TRUE(cart);
    const Vec3 start = cart->originalPosition();
    const float x = cart->tr->position().x;
    runFor(0.5s);
    EXPECT_NEAR(cart->tr->position().x - x, 5, 0.3f);

    // One frame adds about 0.167, so the cart reaches roughly 115.27 and is still seen beyond the
    // edge. Only the next frame takes it back, one later than a train.
    cart->tr->setPositionXY({115.1f, start.y});
    runFrames(1);
    EXPECT_GT(cart->tr->position().x, 115.2f);
    runFrames(1);
    EXPECT_NEAR(cart->tr->position().x, start.x, 0.001f);
}

TEST_F(GameTest, ATrainThrowsAsideWhoeverStandsOnItsTrackNearAPlayerButNotTwiceWithinASecond) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> stranger = spawnAgent("Slum Dweller", at(2, 6));
    const Ref<Train> train = spawnObject("Train", at(-6, 6), "E").as<Train>();
    ASSERT_TRUE(train);
    const float health = stranger->health;
    train->MyCollision(stranger);
    EXPECT_LT(stranger->health, health);
    const float afterFirst = stranger->health;
    // No time passes between the two collisions, so the second falls within the pause and must do
    // no harm.
    train->MyCollision(stranger);
    EXPECT_EQ(stranger->health, afterFirst);

    // Far from every player, the train passes through.
    const Ref<Agent> far = spawnAgent("Slum Dweller", at(0, 0));
    // Player and victim are put in opposite corners, so the only thing changed from the first case
    // is that no player is near.
    place(player, at(-13, -13));
    place(far, at(13, 13));
    runFrames(2);
    const float farHealth = far->health;
    train->MyCollision(far);
    EXPECT_EQ(far->health, farHealth);
}

TEST_F(GameTest, OneHitOfFiftyDestroysATrainWithABigBlastAndAMineCartWithout) {
    const Ref<Agent> player = startInArena();
    const Ref<Train> train = spawnObject("Train", at(-6, 8), "E").as<Train>();
    const Ref<MineCart> cart = spawnObject("MineCart", at(-6, -8), "W").as<MineCart>();
    // Both are converted to the common base handle because a braced list needs a single element
    // type.
    for (const Ref<ObjectReal>& vehicle : {Ref<ObjectReal>(train), Ref<ObjectReal>(cart)}) {
        // One point below what destroys them. Half a second later neither may even have begun to
        // break.
        vehicle->DamagedObject(player, 49);
    }
    runFor(0.5s);
    EXPECT_FALSE(train->destroying);
    EXPECT_FALSE(cart->destroying);
    for (const Ref<ObjectReal>& vehicle : {Ref<ObjectReal>(train), Ref<ObjectReal>(cart)}) {
        vehicle->DamagedObject(player, 50);
    }
    runFor(0.5s);
    EXPECT_TRUE(train->destroyed());
    EXPECT_TRUE(cart->destroyed());
    // Two vehicles are gone but there is one big blast, so the cart left none.
    EXPECT_EQ(explosionsOfType("Big"), 1);
}

}  // namespace
}  // namespace gorvanth
