// Errands on a running floor: a thief's tries, a report at an alarm button, an arsonist's throw, a walk up to a
// fire and a cleaning robot's sweep.
#include "agents/ai/goals/errand_goals.h"

#include "agents/ai/goals/job_goals.h"
#include "agents/movement.h"
#include "goals_fixture.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "weapons/fire.h"
#include "world/objects/machines/alarm_button.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

using ErrandGoalsTest = GoalsTest;

// The rows build on each other and must keep their order, because the count of tries lives on the
// thief and not on the goal. At a gap of 1.0 the thief walks and the count stays 0; three rows at
// 0.99 then raise it to 1, 2 and 3.
TEST_F(ErrandGoalsTest, AThiefTriesOnlyWithinOneUnitAndWandersOffAfterItsThirdTry) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> thief = spawnAgent("Thief", at(-4, 0));
    thief->SetDefaultGoal("Wander");
    struct Case {
        float gap;
        int attempts;
        bool walks;
    };
    const Case cases[] = {{1.0F, 0, true}, {0.99F, 1, false}, {0.99F, 2, false}, {0.99F, 3, false}};
    for (const Case& row : cases) {
        // A fresh goal for each row shows that the count outlives the goal that raised it.
        auto steal = assign(thief, makeShared<GoalSteal>());
        steal->stealingFromAgent = player;
        place(thief, player->curPosition - Vec2{row.gap, 0});
        steal->Process();
        EXPECT_EQ(thief->stealAttempts, row.attempts) << row.gap;
        EXPECT_EQ(firstStep(steal), row.walks ? "PathToAgent" : "") << row.gap;
        // Both sides are compared as booleans, so this also checks that the default goal has not
        // changed after 0, 1 or 2 tries.
        EXPECT_EQ(thief->defaultGoal == "WanderFar", row.attempts == 3) << "after " << row.attempts << " tries";
        steal->Terminate();
    }
}

// The button is switched on before the goal first runs, so a single Process call must finish it.
// With prison 0 the player ends up in tattledOnAgents, with prison 1 the goal ends just the same
// but nothing is reported.
TEST_F(ErrandGoalsTest, ATattleAtAButtonAlreadyPressedEndsAtOnceAndReportsExceptAtAPrison) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> witness = spawnAgent("Worker", at(-4, 0));
    for (const int prison : {0, 1}) {
        const Ref<AlarmButton> button = spawnObject("AlarmButton", at(4, 4)).as<AlarmButton>();
        ASSERT_TRUE(button);
        button->setPrisonObject(prison);
        button->setSwitchOn(true);
        // Without this the player reported in the first pass would still be listed in the second,
        // and the prison case would fail.
        witness->tattledOnAgents = {};
        auto tattle = assign(witness, makeShared<GoalTattle>());
        tattle->alarmButton = button;
        tattle->fleeingAgent = player;
        tattle->Process();
        EXPECT_TRUE(done(tattle)) << "prison " << prison;
        EXPECT_EQ(witness->tattledOnAgents.contains(player), prison == 0) << "prison " << prison;
        tattle->Terminate();
    }
}

TEST_F(ErrandGoalsTest, AnArsonistInRangeThrowsOnlyWhenItCarriesAFirebomb) {
    startInArena();
    const Ref<Agent> arsonist = spawnAgent("Worker", at(-2, 0));
    // The unarmed pass has to come first: the firebombs given in the second pass and didArson are
    // not reset between passes.
    for (const bool armed : {false, true}) {
        const Ref<ObjectReal> target = spawnObject("Table", at(2, 0));
        ASSERT_TRUE(target);
        if (armed) {
            give(arsonist, "MolotovCocktail", 2);
        }
        auto arson = assign(arsonist, makeShared<GoalCommitArson>());
        arson->arsonObject = target;
        arson->Process();
        EXPECT_EQ(arson->SubGoals.size(), 0) << "in range and in sight, the walk ends";
        EXPECT_EQ(arsonist->didArson, armed);
        // The target is still held after the unarmed pass and empty after the armed one.
        EXPECT_EQ(static_cast<bool>(arson->arsonObject), !armed) << "the target is let go once the bomb is thrown";
        EXPECT_EQ(arson->goalStateCode, goalStatus::Active) << "the goal waits for the arbitration";
        if (armed) {
            EXPECT_EQ(arsonist->inventory->equippedWeapon->invItemName, "MolotovCocktail");
        }
        arson->Terminate();
    }
}

// The same robot cleans two bodies that differ only in warZoneAgent. The first must be gone from
// the agent list, while the second is only asked whether it has disappeared.
TEST_F(ErrandGoalsTest, ACleaningRobotDestroysAWarZoneBodyAndMakesAnyOtherDisappear) {
    startInArena();
    const Ref<Agent> robot = spawnAgent("Robot", at(-2, 0));
    for (const bool warZone : {true, false}) {
        const Ref<Agent> body = spawnAgent("Worker", at(-1, 0));
        body->warZoneAgent = warZone;
        auto clean = assign(robot, makeShared<GoalRobotClean>());
        clean->cleaningObject = body;
        think(clean, 3);
        EXPECT_TRUE(done(clean)) << (warZone ? "war zone" : "other");
        if (warZone) {
            EXPECT_FALSE(gc->agentList.contains(body)) << "taken out of play";
        } else {
            EXPECT_TRUE(body->disappeared());
        }
        EXPECT_EQ(robot->timeSinceCleaned, 0);
        clean->Terminate();
        // The focus is checked after Terminate, which has to leave none behind on the robot.
        EXPECT_FALSE(robot->mostRecentCleaningFocus);
    }
}

// The first half starts twelve tiles from the fire, so that there is a walk to drop. The second
// half places the firefighter by hand on either side of the reach: at 1.0 it still has a walk, at
// 0.9 it has none.
TEST_F(ErrandGoalsTest, AFireFinderStopsOnceWithinReachAndDropsItsWalkWhenWanderersMustChooseAgain) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> firefighter = spawnAgent("Firefighter", at(-6, 0));
    const Ref<Fire> fire = gc->spawnerMain->SpawnFire(player, Vec3(at(6, 0), 0));
    ASSERT_TRUE(fire);
    auto find = assign(firefighter, makeShared<GoalFindFire>());
    find->fire = fire;
    find->Process();
    ASSERT_EQ(firstStep(find), "PathTo");
    // The flag sits on gc and not on this goal, so it is raised for one Process call and lowered
    // straight after, before any other goal here runs.
    gc->wanderersNeedRepath = true;
    find->Process();
    gc->wanderersNeedRepath = false;
    EXPECT_EQ(find->SubGoals.size(), 0);
    EXPECT_EQ(find->goalStateCode, goalStatus::Active) << "the goal itself stays";
    find->Terminate();

    struct Case {
        float gap;
        bool reached;
    };
    for (const Case& row : {Case{1.0F, false}, Case{0.9F, true}}) {
        auto again = assign(firefighter, makeShared<GoalFindFire>());
        again->fire = fire;
        place(firefighter, fire->tr->position().xy() - Vec2{row.gap, 0});
        runFrames(1);
        again->Process();
        // Having no sub-goals is the sign of arrival.
        EXPECT_EQ(again->SubGoals.size() == 0, row.reached) << row.gap;
        again->Terminate();
    }
}

}  // namespace
}  // namespace gorvanth
