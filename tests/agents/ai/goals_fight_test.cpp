// Fighting and running away in a running floor: the battle's engagement, its searches and its drug, and flight.
#include "agents/ai/goals/battle_goals.h"
#include "agents/ai/goals/flight_goals.h"
#include "agents/combat.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "effects/status_effects.h"
#include "goals_fixture.h"
#include "net/object_mult_agent.h"

namespace gorvanth {
namespace {

using FightGoalsTest = GoalsTest;

TEST_F(FightGoalsTest, ABattleHandsTheEnemyToCombatAndMarksBothFightersAsDanger) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> fighter = spawnAgent("Worker", at(-4, 0));
    auto battle = assign(fighter, makeShared<GoalBattle>());
    battle->battlingAgent = player;
    think(battle);
    EXPECT_EQ(firstStep(battle), "CombatEngage");
    EXPECT_EQ(fighter->opponent, player);
    EXPECT_TRUE(fighter->inCombat);
    EXPECT_TRUE(fighter->isBattling);
    EXPECT_EQ(fighter->curTraversable, "AttackFlee");
    EXPECT_TRUE(fighter->hasDanger);
    EXPECT_TRUE(player->hasDanger);
    battle->Terminate();
    EXPECT_FALSE(fighter->opponent);
    EXPECT_FALSE(fighter->inCombat);
    EXPECT_FALSE(fighter->isBattling);
}

TEST_F(FightGoalsTest, ALostEnemyIsSearchedForThreeTimesAtMostAndSightRestoresTheSearches) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> fighter = spawnAgent("Worker", at(-4, 0));
    auto battle = assign(fighter, makeShared<GoalBattle>());
    battle->battlingAgent = player;
    think(battle);
    const Shared<Relationship> rel = battle->relationship;
    ASSERT_TRUE(rel);
    for (int search = 1; search <= 4; ++search) {
        rel->hasLOS360 = false;
        rel->lastSawPosition = Vec3(fighter->curPosition);
        think(battle);
        if (search <= 3) {
            EXPECT_EQ(firstStep(battle), "PathToLastSawAgent") << search;
            EXPECT_EQ(battle->numSearches, 3 - search);
            EXPECT_FALSE(fighter->opponent) << "no opponent while searching";
            EXPECT_TRUE(fighter->combat->onSearch);
        } else {
            EXPECT_EQ(battle->numSearches, 0) << "no fourth search by itself";
        }
    }
}

TEST_F(FightGoalsTest, AFailedSearchWalkPlansANewEngagementAndSightRestoresTheSearches) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> fighter = spawnAgent("Worker", at(-4, 0));
    auto battle = assign(fighter, makeShared<GoalBattle>());
    battle->battlingAgent = player;
    think(battle);
    const Shared<Relationship> rel = battle->relationship;
    rel->hasLOS360 = false;
    rel->lastSawPosition = Vec3(fighter->curPosition);
    think(battle);
    ASSERT_EQ(battle->numSearches, 2);
    rel->lastSawPosition = Vec3(at(10, 10));
    think(battle);
    ASSERT_EQ(firstStep(battle), "PathToLastSawAgent");
    fighter->pathing = 2;
    battle->Process();
    EXPECT_EQ(battle->SubGoals.size(), 2) << "the failed walk and a new engagement behind it";
    EXPECT_EQ(battle->SubGoals[1]->goalName, "CombatEngage");
    EXPECT_EQ(battle->numSearches, 3);
    EXPECT_FALSE(fighter->combat->onSearch);
}

TEST_F(FightGoalsTest, AFighterThatCarriesADrugTakesOneBetweenTheSixthAndSixteenthTickAndNeverASecond) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> fighter = spawnAgent("Worker", at(-4, 0));
    fighter->combat->canTakeDrugs = true;
    auto battle = assign(fighter, makeShared<GoalBattle>());
    battle->battlingAgent = player;
    int tookAt = 0;
    for (int tick = 1; tick <= 20 && tookAt == 0; ++tick) {
        think(battle);
        tookAt = fighter->oma->combatTookDrugs() ? tick : 0;
    }
    EXPECT_GE(tookAt, 6);
    EXPECT_LE(tookAt, 16);
    const int effects = fighter->statusEffects->StatusEffectList.size();
    battle->Terminate();
    auto again = assign(fighter, makeShared<GoalBattle>());
    again->battlingAgent = player;
    think(again, 20);
    EXPECT_EQ(fighter->statusEffects->StatusEffectList.size(), effects);
}

TEST_F(FightGoalsTest, AFleeingAgentRunsWithItsPursuerAsOpponentAndCriesOut) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> runner = spawnAgent("Worker", at(-2, 0));
    const int noisesBefore = gc->noiseCount;
    auto flee = assign(runner, makeShared<GoalFlee>());
    flee->fleeingAgent = player;
    think(flee);
    EXPECT_EQ(firstStep(flee), "PathTo");
    ASSERT_EQ(flee->SubGoals.size(), 2);
    EXPECT_EQ(flee->SubGoals[1]->goalName, "Rotate180");
    EXPECT_TRUE(runner->inFleeCombat);
    EXPECT_EQ(runner->opponent, player);
    EXPECT_EQ(runner->curTraversable, "AttackFlee");
    EXPECT_GT(gc->noiseCount, noisesBefore) << "a flee noise";
    EXPECT_GT(distance(runner->finalDestPosition.xy(), player->curPosition),
              distance(runner->curPosition, player->curPosition))
        << "it runs away from the pursuer";
    flee->Terminate();
    EXPECT_FALSE(runner->inFleeCombat);
    EXPECT_FALSE(runner->opponent);
    EXPECT_EQ(runner->curTraversable, "Normal");
}

}  // namespace
}  // namespace gorvanth
