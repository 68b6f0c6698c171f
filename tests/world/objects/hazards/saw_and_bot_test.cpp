// The moving traps that run by themselves: the saw blade on its track and the runaway security bot.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "core/game_controller.h"
#include "support/game_test.h"
#include "world/objects/hazards/saw_blade.h"
#include "world/objects/hazards/security_bot.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, ASawRunsToOneTileShortOfTheFarWallAndBack) {
    startInArena("Soldier");
    gc->levelTheme = 1;
    const Ref<SawBlade> saw = spawnObject("SawBlade", at(-14, -3), "E").as<SawBlade>();
    runFrames(3);
    ASSERT_TRUE(saw->myBlocker);
    // The arena is long enough for the track to reach its greatest allowed length.
    EXPECT_EQ(saw->stepCount, SawBlade::kLongestTrack);
    // limit2 is the western end, where the saw started, and limit1 the eastern one.
    EXPECT_FLOAT_EQ(saw->limit2(), saw->originalPosition().x);
    EXPECT_GT(saw->limit1(), at(12, 0).x);
    ASSERT_TRUE(saw->dangerHelper->danger);
    const float start = saw->tr->position().x;
    runFor(1s);
    // Three units in one second.
    EXPECT_NEAR(saw->tr->position().x - start, 3, 0.1f);
    ASSERT_TRUE(runUntil([&] { return saw->movementDirection == "W"; }, 10s));
    // The saw turns only after it has passed a limit, so at the moment its direction changes it
    // lies just beyond limit1, and on the way back just short of limit2.
    EXPECT_GT(saw->tr->position().x, saw->limit1());
    ASSERT_TRUE(runUntil([&] { return saw->movementDirection == "E"; }, 10s));
    EXPECT_LT(saw->tr->position().x, saw->limit2());

    // Switched off it stops where it is.
    saw->ToggleFunctional();
    const float stopped = saw->tr->position().x;
    runFor(1s);
    EXPECT_FLOAT_EQ(saw->tr->position().x, stopped);
    expectGuards(0);
}

TEST_F(GameTest, ASawHurtsWhomItTouchesOnceInAThirdOfASecondAndBreaksAtThirtyDamage) {
    const Ref<Agent> player = startInArena("Soldier");
    gc->levelTheme = 1;
    const Ref<SawBlade> saw = spawnObject("SawBlade", at(-14, -3), "E").as<SawBlade>();
    const Ref<Agent> victim = spawnAgent("Slum", at(-11, -3));
    const float before = victim->health;
    // Stops at the first frame in which health has dropped, so the loss of 10 checked next is that
    // of a single touch.
    ASSERT_TRUE(runUntil([&] { return victim->health < before; }, 3s));
    EXPECT_FLOAT_EQ(victim->health, before - 10);

    for (int hit = 0; hit < 3; ++hit) {
        // The three hits carry 10, 20 and 30 damage, with a frame between them for the saw to
        // respond.
        saw->DamagedObject(player, 10 * (hit + 1));
        runFrames(1);
    }
    // Either flag will do, since the saw may be caught while breaking or once it is broken.
    EXPECT_TRUE(saw->destroying || saw->destroyed());
}

TEST_F(GameTest, ASawHoldsBackWhoeverIsAboutToCrossItsLineUntilItIsSwitchedOff) {
    startInArena("Soldier");
    gc->levelTheme = 1;
    const Ref<SawBlade> saw = spawnObject("SawBlade", at(-14, -3), "E").as<SawBlade>();
    runFrames(3);
    ASSERT_TRUE(saw->dangerHelper->danger);
    // Beside the saw's line and looking across it, inside the zone that rides with the saw.
    const Ref<Agent> waiting = spawnAgent("Slum", at(-14, -2));
    bool held = false;
    for (int frame = 0; frame < 60 * 3 && !held; ++frame) {
        // The saw keeps moving, so the agent is put back 0.6 units north of it in every frame to
        // stay within the zone. Rotation 0 is north, so 180 has it looking south across the track.
        place(waiting, saw->tr->position().xy() + Vec2{0, 0.6f});
        waiting->tr->setRotation(180);
        runFrames(1);
        // Sampled after each frame, and the loop ends at the first hold; three seconds is the most
        // it waits.
        held = waiting->tempDontMove;
    }
    EXPECT_TRUE(held);
    saw->ToggleFunctional();
    // A single frame is enough for the release, so nobody stays frozen beside a saw that has
    // stopped.
    runFrames(1);
    EXPECT_FALSE(waiting->tempDontMove);
    expectGuards(0);
}

TEST_F(GameTest, ASawOffTheIndustrialDistrictsTakesItselfAway) {
    startInArena("Soldier");
    gc->levelTheme = 0;
    const Ref<ObjectReal> saw = spawnObject("SawBlade", at(-14, -3), "E");
    EXPECT_FALSE(gc->objectRealList.contains(saw));
}

TEST_F(GameTest, AHackedSecurityBotChargesUntilAHardWallBreaksIt) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<SecurityBot> bot = spawnObject("SecurityBot", at(-12, -6), "E").as<SecurityBot>();
    const Ref<Agent> victim = spawnAgent("Slum", at(-8, -6));
    const float before = victim->health;
    // The button acts for the agent on record, so that agent is set before the press.
    bot->interactingAgent = player;
    bot->PressedButton("RefrigeratorRun");
    EXPECT_TRUE(bot->running());
    EXPECT_FALSE(bot->interactable());
    const float start = bot->tr->position().x;
    runFor(0.5s);
    // Three units in half a second, which is six units a second.
    EXPECT_NEAR(bot->tr->position().x - start, 3, 0.15f);
    ASSERT_TRUE(runUntil([&] { return victim->health < before; }, 2s));
    ASSERT_TRUE(runUntil([&] { return bot->destroying || bot->destroyed(); }, 8s));
    EXPECT_FALSE(bot->running());
    // The bot broke beyond the twelfth tile, well past the victim at -8, so hitting a person
    // didn't stop it.
    EXPECT_GT(bot->tr->position().x, at(12, 0).x);
}

}  // namespace
}  // namespace gorvanth
