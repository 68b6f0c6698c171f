// Goal arbitration in a running floor, for the people whose state or kind overrides what they would otherwise do.
#include "agents/ai/brain.h"
#include "agents/ai/brain_update.h"
#include "agents/ai/goal.h"
#include "agents/ai/goals/battle_goals.h"
#include "agents/ai/goals/follow_goals.h"
#include "agents/ai/goals/task_goals.h"
#include "agents/relationships/relationships.h"
#include "effects/status_effects.h"
#include "items/item.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

using ArbitrationStatesTest = GameTest;

// Neither robot is given a goal or a hatred here: the kind of agent alone decides between hunting
// the player and cleaning.
TEST_F(ArbitrationStatesTest, RobotsHuntAndCleanWhateverElseScored) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> hunter = spawnAgent("Robot", at(6));
    const Ref<Agent> butler = spawnAgent("ButlerBot", at(-6));
    runFor(500ms);
    EXPECT_EQ(hunter->mostRecentGoalCode, goalType::RobotFollow);
    const Shared<GoalRobotFollow> hunt = hunter->brain->Goals[0].as<GoalRobotFollow>();
    // The cast gives an empty reference if the first goal is of another kind, so it is asserted
    // before followingAgent is read.
    ASSERT_TRUE(hunt);
    EXPECT_EQ(hunt->followingAgent, player);
    EXPECT_EQ(butler->mostRecentGoalCode, goalType::RobotClean) << "even with no corpse about";
}

// Two overrides in one scene: rage replaces the guard's default goal, and dizziness replaces a
// fight already under way.
TEST_F(ArbitrationStatesTest, AnEnragedGuardWandersFarAndADizzyFighterDoesNothing) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> enraged = spawnAgent("Worker", at(-8, 6));
    const Ref<Agent> dizzy = spawnAgent("Worker", at(3));
    enraged->SetDefaultGoal("Guard");
    runFor(300ms);
    enraged->enraged = true;
    dizzy->node()->setRotation(180);
    dizzy->relationships->SetRelHate(player, 10);
    // The fight has to be running first, or DoNothing would not show that dizziness cut it off.
    ASSERT_TRUE(runUntil([&] { return dizzy->mostRecentGoalCode == goalType::Battle; }, 2s));
    dizzy->dizzy = true;
    runFor(300ms);
    EXPECT_EQ(enraged->mostRecentGoalCode, goalType::WanderFar);
    EXPECT_EQ(dizzy->mostRecentGoalCode, goalType::DoNothing);
}

TEST_F(ArbitrationStatesTest, AGangMemberFarFromTheOthersWalksUpToTheNearest) {
    startInArena();
    const Ref<Agent> first = spawnAgent("Worker", at(-4, 4));
    const Ref<Agent> second = spawnAgent("Worker", at(4, 4));
    for (const Ref<Agent> member : {first, second}) {
        member->gang = 7;
        // Both members hold the same list, which includes the member itself, so the follow goal
        // has to pass over its owner and pick the other.
        member->gangMembers = {first, second};
        member->SetDefaultGoal("Guard");
    }
    runFor(400ms);
    EXPECT_EQ(first->mostRecentGoalCode, goalType::Follow);
    const Shared<GoalFollow> follow = first->brain->Goals[0].as<GoalFollow>();
    ASSERT_TRUE(follow);
    EXPECT_EQ(follow->followingAgent, second);
}

TEST_F(ArbitrationStatesTest, AHoboGoesForTheMoneyItSeesWithinFive) {
    startInArena();
    const Ref<Agent> hobo = spawnAgent("Hobo", at(-2));
    hobo->SetDefaultGoal("DoNothing");  // it stays where it is put, facing east
    hobo->node()->setRotation(0);
    ASSERT_TRUE(spawnItem("Money", at(6)));  // first in the list, but 5.12 away
    // The first piece lies eight steps of at() away, 5.12 units, so a step is 0.64 and this piece
    // is four steps or 2.56 away: within five, though later in the list.
    const Ref<Item> money = spawnItem("Money", at(2));
    ASSERT_TRUE(hobo->losCheckAtIntervals);
    ASSERT_TRUE(runUntil([&] { return hobo->defaultGoal == "GoGet"; }, 3s));
    EXPECT_EQ(hobo->goGettingTarget, money);
    // The old default goal is kept aside while GoGet stands in its place.
    EXPECT_EQ(hobo->previousDefaultGoal, "DoNothing");
    EXPECT_TRUE(hobo->stoleStuff);
}

TEST_F(ArbitrationStatesTest, AnOwnerThatFleesLeavesItsPostAndAStrangerKeepsItsDefault) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> owner = spawnAgent("Worker", at(3, 1));
    const Ref<Agent> stranger = spawnAgent("Worker", at(3, -1));
    // Apart from mirrored places, the owner ID is what sets the two cowards apart, so the
    // different default goals at the end come from it.
    owner->ownerID = 1;
    runFor(300ms);
    for (const Ref<Agent> coward : {owner, stranger}) {
        coward->SetDefaultGoal("Guard");
        coward->mustFlee = true;
        coward->node()->setRotation(180);  // facing the player
        coward->relationships->SetRelHate(player, 10);
    }
    // Both must be fleeing at the same moment, so that neither is checked before its own flight
    // has begun.
    ASSERT_TRUE(runUntil(
        [&] { return owner->mostRecentGoalCode == goalType::Flee && stranger->mostRecentGoalCode == goalType::Flee; },
        2s));
    EXPECT_EQ(owner->defaultGoal, "WanderFar");
    EXPECT_EQ(stranger->defaultGoal, "Guard");
    EXPECT_TRUE(owner->hasFled);
    EXPECT_TRUE(stranger->hasFled);
    EXPECT_TRUE(stranger->cantSleep);
}

TEST_F(ArbitrationStatesTest, AnAssassinVanishesTenThoughtsAfterItsFightEnds) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> assassin = spawnAgent("Assassin", at(3));
    assassin->gang = 1;
    runFor(300ms);
    assassin->SetDefaultGoal("DoNothing");
    assassin->node()->setRotation(180);
    assassin->relationships->SetRelHate(player, 10);
    ASSERT_TRUE(runUntil([&] { return assassin->mostRecentGoalCode == goalType::Battle; }, 2s));
    // The fight ends by making peace and not by a death, so the countdown is tied to leaving the
    // battle goal.
    assassin->relationships->SetRelHate(player, 0);
    assassin->relationships->SetRel(player, "Neutral");
    ASSERT_TRUE(runUntil([&] { return assassin->mostRecentGoalCode != goalType::Battle; }, 2s));
    // Read as soon as the goal changes, before a further thought can take one off.
    EXPECT_EQ(assassin->countdownToInvisible, 10);
    EXPECT_FALSE(assassin->statusEffects->hasStatusEffect("InvisiblePermanent"));
    // At 1 the assassin can still be seen, and the next thought ends the countdown; 200 ms leaves
    // room for about two thoughts at 0.1 s each.
    ASSERT_TRUE(runUntil([&] { return assassin->countdownToInvisible == 1; }, 2s));
    EXPECT_FALSE(assassin->statusEffects->hasStatusEffect("InvisiblePermanent"));
    EXPECT_TRUE(runUntil([&] { return assassin->statusEffects->hasStatusEffect("InvisiblePermanent"); }, 200ms));
}

TEST_F(ArbitrationStatesTest, AHiredAgentTakesOnACalmEnemyOnlyWhenSentAgainstIt) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> hired = spawnAgent("Worker", at(-2, 3));
    const Ref<Agent> enemy = spawnAgent("Worker", at(2, 3));
    runFor(300ms);
    enemy->SetDefaultGoal("DoNothing");
    hired->SetDefaultGoal("DoNothing");
    hired->SetEmployer(player);
    hired->node()->setRotation(0);  // facing the enemy
    hired->relationships->SetRelHate(enemy, 10);
    // A full second is about ten thoughts, so the missing fight is not merely a lack of time.
    runFor(1s);
    EXPECT_NE(hired->mostRecentGoalCode, goalType::Battle) << "the enemy is neither fighting nor fleeing";
    // Naming the enemy as the assigned target is the one thing that changes between the two
    // checks.
    hired->assignedAgent = enemy;
    ASSERT_TRUE(runUntil([&] { return hired->mostRecentGoalCode == goalType::Battle; }, 2s));
    EXPECT_EQ(hired->brain->Goals[0].as<GoalBattle>()->battlingAgent, enemy);
}

TEST_F(ArbitrationStatesTest, AThiefCaughtByItsVictimRunsOffWithTheLoot) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> thief = spawnAgent("Thief", at(3));
    runFor(300ms);
    thief->SetDefaultGoal("Steal");
    // The victim is named before the hate is set, so the player whom the thief comes to hate is
    // already the one it steals from, and it flees where others would fight.
    thief->SetStealingFromAgent(player);
    thief->node()->setRotation(180);
    thief->relationships->SetRelHate(player, 10);
    ASSERT_TRUE(runUntil([&] { return thief->mostRecentGoalCode == goalType::Flee; }, 2s));
    // The flight also ends the robbery: the default goal moves from Steal to WanderFar, so the
    // thief does not go back to its victim.
    EXPECT_EQ(thief->defaultGoal, "WanderFar");
    EXPECT_TRUE(thief->stoleStuff);
}

}  // namespace
}  // namespace gorvanth
