/*
 * Takes crushers through their cycle and checks whom they hurt, when they start by themselves and
 * when they must stay put. Trap or Crush sets crushing and moves state from 0 to 1 as the head
 * drives out; it is 2 while the head rests at the wall and 0 again once it is home. The head
 * travels between originalPosition and finalPosition, and needs a wall, found as myBlocker, to
 * start at all. The theme and shape of the level are set on gc before a crusher spawns: theme 1
 * gives one that runs continuously, theme 0 one that waits for a trigger.
 */
#include "world/objects/hazards/crusher.h"

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

class CrusherTest : public GameTest {
protected:
    /// A crusher in the arena's west wall, driving east, with someone standing in its way.
    Ref<Crusher> crusherFacingEast(int levelTheme = 0) {
        gc->levelTheme = levelTheme;
        // A crusher hurts only indoors.
        gc->levelShape = 2;
        const Ref<Crusher> crusher = spawnObject("Crusher", at(-14, 3), "E").as<Crusher>();
        // The crusher needs some frames to find the wall it drives at, so tests may read its end
        // position or set it off only after these.
        runFrames(3);
        return crusher;
    }
};

TEST_F(CrusherTest, ATriggerDrivesTheHeadToTheFarWallHurtingOnceAndBringsItBack) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Crusher> crusher = crusherFacingEast();
    ASSERT_TRUE(crusher);
    EXPECT_FALSE(crusher->continuous);
    EXPECT_GT(crusher->stepCount, 20);
    EXPECT_EQ(crusher->finalPosition().y, crusher->originalPosition().y);
    EXPECT_GT(crusher->finalPosition().x, at(12, 3).x);

    const Ref<Agent> victim = spawnAgent("Slum", at(-6, 3));
    const float healthBefore = victim->health;
    crusher->Trap(player);
    EXPECT_TRUE(crusher->crushing);
    EXPECT_EQ(crusher->state, 1);
    ASSERT_TRUE(crusher->dangerHelper->danger);
    const float firstX = crusher->tr->position().x;
    crusher->Crush(player);  // ignored while the head is out
    runFor(0.5s);
    EXPECT_GT(crusher->tr->position().x, firstX + 4);
    // Two seconds after the trigger the head rests at the wall, and 4.5 s later it is back. The
    // victim's loss is 30 at both points, so neither the rest nor the way back hurts again.
    runFor(1.5s);
    EXPECT_EQ(crusher->state, 2);
    EXPECT_FLOAT_EQ(crusher->tr->position().x, crusher->finalPosition().x);
    EXPECT_FLOAT_EQ(victim->health, healthBefore - 30);
    runFor(4.5s);
    EXPECT_EQ(crusher->state, 0);
    EXPECT_FALSE(crusher->crushing);
    EXPECT_FALSE(crusher->dangerHelper->danger);
    EXPECT_FLOAT_EQ(crusher->tr->position().x, crusher->originalPosition().x);
    EXPECT_FLOAT_EQ(victim->health, healthBefore - 30);
    expectGuards(0);
}

TEST_F(CrusherTest, OnIndustrialFloorsItCrushesEverySixSecondsUntilSwitchedOff) {
    const Ref<Agent> player = startInArena("Soldier");
    // This crusher starts without being asked, so the player is moved well away from its row at 3.
    place(player, at(-10, 0));
    const Ref<Crusher> crusher = crusherFacingEast(1);
    ASSERT_TRUE(crusher->continuous);
    ASSERT_TRUE(crusher->dangerHelper->danger);
    EXPECT_EQ(crusher->continuousState(), 1);
    ASSERT_TRUE(runUntil([&] { return crusher->crushing; }, 7s));
    // The next crushes come 6 s apart.
    List<int> starts;
    // The wait above ended in the middle of a crush. Starting with true keeps that crush from
    // being counted as a new start.
    bool wasCrushing = true;
    // Thirteen seconds are 780 frames, which takes in the starts near 360 and 720 but not a third
    // one near 1080.
    for (int frame = 1; frame <= 60 * 13; ++frame) {
        runFrames(1);
        if (crusher->crushing && !wasCrushing) {
            starts.add(frame);
        }
        wasCrushing = crusher->crushing;
    }
    ASSERT_EQ(starts.size(), 2);
    EXPECT_NEAR(starts[0], 360, 2);
    EXPECT_NEAR(starts[1], 720, 2);

    crusher->ToggleFunctional();
    EXPECT_FALSE(crusher->functional());
    // Longer than the 6 s between crushes, so a crusher that was still running would have begun
    // another one.
    runFor(7s);
    EXPECT_FALSE(crusher->crushing);
    // A trigger still works on a crusher that is switched off.
    crusher->Trap(player);
    EXPECT_TRUE(crusher->crushing);
    expectGuards(0);
}

TEST_F(CrusherTest, AContinuousCrusherHoldsBackWhoeverIsAboutToWalkAcrossItsPath) {
    startInArena("Soldier");
    const Ref<Crusher> crusher = crusherFacingEast(1);
    ASSERT_TRUE(crusher->dangerHelper->danger);
    // Beside the path and looking across it: held. On the far side of the zone: free to go.
    const Ref<Agent> waiting = spawnAgent("Slum", at(-6, 5));
    const Ref<Agent> apart = spawnAgent("Slum", at(-6, 9));
    bool held = false;
    // The agent is held during only a part of the cycle, so the loop watches for up to 7 s, one
    // more than a full interval, and stops at the first hold.
    for (int frame = 0; frame < 60 * 7 && !held; ++frame) {
        // Place and rotation are set anew in each frame, or the agent could walk off or turn away
        // before the crusher is due.
        place(waiting, at(-6, 5));
        waiting->tr->setRotation(270);
        runFrames(1);
        held = waiting->tempDontMove;
    }
    EXPECT_TRUE(held);
    EXPECT_FALSE(apart->tempDontMove);
    // Switched off, it holds nobody any more.
    crusher->ToggleFunctional();
    // Clears the hold that the loop ended on, so that a hold seen after the next 7 s could only be
    // a new one.
    waiting->SetTempDontMove(false);
    runFor(7s);
    EXPECT_FALSE(waiting->tempDontMove);
    expectGuards(0);
}

TEST_F(CrusherTest, ACrusherThatFindsNoWallToDriveAtStaysInItsBase) {
    const Ref<Agent> player = startInArena("Soldier");
    gc->levelShape = 2;
    // Beyond the arena's east wall nothing stands in its way for a hundred tiles.
    const Ref<Crusher> crusher = spawnObject("Crusher", at(20, 3), "E").as<Crusher>();
    runFrames(3);
    // Without a wall there is no end to the drive, so the trigger below must be turned down:
    // crushing stays off, state stays 0 and the head keeps its exact position.
    ASSERT_FALSE(crusher->myBlocker);
    const Vec3 base = crusher->tr->position();
    crusher->Trap(player);
    EXPECT_FALSE(crusher->crushing);
    runFor(0.5s);
    EXPECT_EQ(crusher->state, 0);
    EXPECT_EQ(crusher->tr->position(), base);
    expectGuards(0);
}

TEST_F(CrusherTest, OnlyASingleHeavyHitBreaksIt) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Crusher> crusher = crusherFacingEast();
    for (int hit = 0; hit < 5; ++hit) {
        // Five hits of 299 come to 1495, and the crusher still stands, while a single 300 breaks
        // it: damage does not add up.
        crusher->DamagedObject(player, 299);
    }
    runFrames(2);
    EXPECT_FALSE(crusher->destroying);
    crusher->DamagedObject(player, 300);
    runFor(1s);
    EXPECT_TRUE(crusher->destroying || crusher->destroyed());
    // A crusher that is breaking or gone must turn down further triggers.
    crusher->Crush(player);
    EXPECT_FALSE(crusher->crushing);
    expectGuards(0);
}

TEST_F(CrusherTest, EveryFacingDrivesToItsWallAndBackAndHurtsWhomItMeets) {
    startInArena("Soldier");
    gc->levelShape = 2;
    // Each base lies 14 out on the side opposite to its facing, with the victim 8 further along
    // the path. The north crusher, for one, starts at -14 and meets its victim at -6.
    const struct {
        const char* facing;
        Vec2 base;
        Vec2 victim;
    } rows[] = {{"N", at(3, -14), at(3, -6)},
                {"S", at(-3, 14), at(-3, 6)},
                {"E", at(-14, -3), at(-6, -3)},
                {"W", at(14, 6), at(6, 6)}};
    for (const auto& row : rows) {
        const Ref<Crusher> crusher = spawnObject("Crusher", row.base, row.facing).as<Crusher>();
        runFrames(3);
        ASSERT_TRUE(crusher->myBlocker) << row.facing;
        const Ref<Agent> victim = spawnAgent("Slum", row.victim);
        const float healthBefore = victim->health;
        // No agent is named as the cause, so the cycle must also run, and hurt, without one.
        crusher->Trap(nullptr);
        ASSERT_TRUE(runUntil([&] { return crusher->state == 2; }, 4s)) << row.facing;
        EXPECT_LT(distance(crusher->tr->position().xy(), crusher->finalPosition().xy()), 0.01f) << row.facing;
        EXPECT_FLOAT_EQ(victim->health, healthBefore - 30) << row.facing;
        // Read while the head rests at the wall, when the coil is drawn out. How its scale shows
        // that depends on the facing, so the west and south cases are checked apart from the other
        // two.
        const float coilLength = crusher->crusherCoil->localScale().y;
        if (std::string_view(row.facing) == "W") {
            EXPECT_LT(coilLength, 0) << "a west crusher's coil is mirrored";
        } else if (std::string_view(row.facing) == "S") {
            EXPECT_FLOAT_EQ(coilLength, 1) << "a south crusher leaves its coil as it is";
            EXPECT_TRUE(crusher->coilCollider[Crusher::kCoilColliders - 1]->activeSelf());
        } else {
            EXPECT_GT(coilLength, 1) << row.facing;
        }
        ASSERT_TRUE(runUntil([&] { return !crusher->crushing; }, 6s)) << row.facing;
        EXPECT_LT(distance(crusher->tr->position().xy(), crusher->originalPosition().xy()), 0.01f) << row.facing;
        EXPECT_FLOAT_EQ(victim->health, healthBefore - 30) << row.facing;
        // The crushers stay where they are for the rest of the loop, but the victim goes, so that
        // it cannot stray into the path of the next one.
        victim->DestroyMe(true);
    }
    expectGuards(0);
}

TEST_F(CrusherTest, ACrusherHandedBackWhileItRestsAtTheWallComesBackWithNoRestBehindIt) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Crusher> crusher = crusherFacingEast();
    crusher->Trap(player);
    ASSERT_TRUE(runUntil([&] { return crusher->state == 2; }, 4s));
    // Lets the rest at the wall go on for a while. With stateTime still at zero, the check for its
    // reset would show nothing.
    runFor(1s);
    ASSERT_GT(crusher->stateTime, 0.5f);
    // The two calls in this order stand for handing the crusher back and taking it out again. No
    // frame runs in between, so the reset must come from these calls and not from the cycle
    // running to its end.
    crusher->RevertAllVars();
    crusher->RecycleAwake();
    EXPECT_EQ(crusher->state, 0);
    EXPECT_FALSE(crusher->crushing);
    EXPECT_EQ(crusher->stateTime, 0);
    expectGuards(0);
}

}  // namespace
}  // namespace gorvanth
