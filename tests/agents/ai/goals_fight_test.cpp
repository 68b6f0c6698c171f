// Fighting and running away in a running floor: the battle's engagement, its searches and its drug, and flight.
#include "agents/ai/goals/battle_goals.h"
#include "agents/ai/goals/flight_goals.h"
#include "agents/ai/noise.h"
#include "agents/combat.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "effects/status_effects.h"
#include "goals_fixture.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"

namespace gorvanth {
namespace {

class FightGoalsTest : public GoalsTest {
protected:
    // The tests unpack this by position as player, fighter, battle, so the order of the members
    // matters: the two agents have the same type, and swapping them would still compile.
    struct Fight {
        Ref<Agent> player;
        Ref<Agent> fighter;
        Shared<GoalBattle> battle;
    };

    /// Hands the fighter a battle against the enemy; nothing is processed yet.
    Shared<GoalBattle> battleAgainst(Ref<Agent> fighter, Ref<Agent> enemy) {
        // Assigning only attaches the goal to the agent. The enemy is set before the first
        // Process, which plans against it.
        auto battle = assign(fighter, makeShared<GoalBattle>());
        battle->battlingAgent = enemy;
        return battle;
    }

    /// A worker a few steps west of the player, one tick into a battle against the player.
    Fight startBattle() {
        const Ref<Agent> player = startInArena();
        const Ref<Agent> fighter = spawnAgent("Worker", at(-4, 0));
        auto battle = battleAgainst(fighter, player);
        // One tick is enough for the battle to plan its engagement and to fill in its
        // relationship, which the search tests read straight away.
        think(battle);
        return {player, fighter, battle};
    }
};

TEST_F(FightGoalsTest, ABattleHandsTheEnemyToCombatAndMarksBothFightersAsDanger) {
    const auto [player, fighter, battle] = startBattle();
    EXPECT_EQ(firstStep(battle), "CombatEngage");
    EXPECT_EQ(fighter->opponent, player);
    EXPECT_TRUE(fighter->inCombat);
    EXPECT_TRUE(fighter->isBattling);
    EXPECT_EQ(fighter->curTraversable, "AttackFlee");
    EXPECT_TRUE(fighter->hasDanger);
    EXPECT_TRUE(player->hasDanger);
    // Ending the battle takes back the opponent and both combat flags, so the fighter is not left
    // engaged with nobody.
    battle->Terminate();
    EXPECT_FALSE(fighter->opponent);
    EXPECT_FALSE(fighter->inCombat);
    EXPECT_FALSE(fighter->isBattling);
}

TEST_F(FightGoalsTest, ALostEnemyIsSearchedForThreeTimesAtMostAndSightRestoresTheSearches) {
    const auto [player, fighter, battle] = startBattle();
    const Shared<Relationship> rel = battle->relationship;
    ASSERT_TRUE(rel);
    // The count starts at 3 and each lost sight costs one: 2, 1, 0. The fourth round finds 0 and
    // must leave it there instead of going below.
    for (int search = 1; search <= 4; ++search) {
        rel->hasLOS360 = false;
        // The enemy was last seen where the fighter already stands, so the walk of a search has no
        // way to go and the next round can start a new one.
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
    const auto [player, fighter, battle] = startBattle();
    const Shared<Relationship> rel = battle->relationship;
    rel->hasLOS360 = false;
    rel->lastSawPosition = Vec3(fighter->curPosition);
    think(battle);
    ASSERT_EQ(battle->numSearches, 2);
    // A far spot keeps the search walk from finishing, so it is still the first step when its path
    // is made to fail.
    rel->lastSawPosition = Vec3(at(10, 10));
    think(battle);
    ASSERT_EQ(firstStep(battle), "PathToLastSawAgent");
    // 2 is the value of a failed path. Process is called directly instead of through think, so no
    // frame passes in which the path follower could overwrite it.
    fighter->pathing = 2;
    battle->Process();
    // The failed walk is still at index 0 after this pass, with the new engagement queued at index
    // 1. The search count is back from 2 to 3 and the search flag is cleared.
    EXPECT_EQ(battle->SubGoals.size(), 2) << "the failed walk and a new engagement behind it";
    EXPECT_EQ(battle->SubGoals[1]->goalName, "CombatEngage");
    EXPECT_EQ(battle->numSearches, 3);
    EXPECT_FALSE(fighter->combat->onSearch);
}

TEST_F(FightGoalsTest, AFighterThatCarriesADrugTakesOneBetweenTheSixthAndSixteenthTickAndNeverASecond) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> fighter = spawnAgent("Worker", at(-4, 0));
    fighter->combat->canTakeDrugs = true;
    auto battle = battleAgainst(fighter, player);
    int tookAt = 0;
    // Stops at the first tick on which the drug was taken. The loop runs past the upper bound of
    // 16, so a late dose fails the second check, and no dose at all leaves 0 and fails the first.
    for (int tick = 1; tick <= 20 && tookAt == 0; ++tick) {
        think(battle);
        tookAt = fighter->oma->combatTookDrugs() ? tick : 0;
    }
    EXPECT_GE(tookAt, 6);
    EXPECT_LE(tookAt, 16);
    // Counted once the first drug has been taken. The second battle then runs 20 ticks, longer
    // than the latest tick allowed above, and may not add an effect.
    const int effects = fighter->statusEffects->StatusEffectList.size();
    battle->Terminate();
    auto again = battleAgainst(fighter, player);
    think(again, 20);
    EXPECT_EQ(fighter->statusEffects->StatusEffectList.size(), effects);
}

TEST_F(FightGoalsTest, AFleeingAgentRunsWithItsPursuerAsOpponentAndCriesOut) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> runner = spawnAgent("Worker", at(-2, 0));
    // The counter is compared with its earlier value, because starting the floor may already have
    // made noises.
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
    // The goal picks the destination itself, so the check compares distances: the spot must lie
    // farther from the pursuer than the runner stands now.
    EXPECT_GT(distance(runner->finalDestPosition.xy(), player->curPosition),
              distance(runner->curPosition, player->curPosition))
        << "it runs away from the pursuer";
    flee->Terminate();
    EXPECT_FALSE(runner->inFleeCombat);
    EXPECT_FALSE(runner->opponent);
    EXPECT_EQ(runner->curTraversable, "Normal");
}

TEST_F(FightGoalsTest, AFighterThatLostItsEnemyListensForItsNoisesUnlessItCannotHearThem) {
    const auto [player, fighter, battle] = startBattle();
    const Shared<Relationship> rel = battle->relationship;
    ASSERT_TRUE(rel);
    struct Case {
        const char* type;
        bool dontAttract;
        bool deaf;
        float hearingRange;
        bool heard;
    };
    // The first row is heard. Each of the others changes one thing from it: the type, the
    // dontAttract flag, deafness or the range.
    const Case cases[] = {
        {"", false, false, 100, true},
        {"DoorHelper", false, false, 100, false},
        {"WindowHelper", false, false, 100, false},
        {"", true, false, 100, false},
        {"", false, true, 100, false},
        {"", false, false, 0, false},
    };
    // Far from where the noises are made, so a last seen position that moves to the noise cannot
    // be mistaken for the old one.
    const Vec3 lost = Vec3(at(-4, 10));
    for (const Case& row : cases) {
        fighter->hearingRange = row.hearingRange;
        if (row.deaf) {
            fighter->statusEffects->AddStatusEffect("HearingBlocked");
        }
        // About 1.4 units from the fighter, well within a hearing range of 100, so distance alone
        // does not explain an unheard noise in the rows with that range.
        const Vec3 where = Vec3(fighter->curPosition + Vec2{1, 1});
        const Ref<Noise> noise = gc->spawnerMain->SpawnNoise(
            where, 1, {}, row.type, {.searchAgentSource = player, .dontAttract = row.dontAttract});
        ASSERT_TRUE(noise);
        runFrames(1);
        // Sight is cleared after the frame and right before Process, so nothing that runs during a
        // frame can restore it in between.
        rel->hasLOS = rel->hasLOS360 = false;
        rel->lastSawPosition = lost;
        // Starting at 1 tells the two results apart: a heard noise sets the count to 3, an unheard
        // one leaves it at 1.
        battle->numSearches = 1;
        battle->Process();
        EXPECT_EQ(rel->lastSawPosition.xy() == where.xy(), row.heard) << "'" << row.type << "'";
        EXPECT_EQ(battle->numSearches, row.heard ? 3 : 1) << "'" << row.type << "'";
        if (row.deaf) {
            fighter->statusEffects->RemoveStatusEffect("HearingBlocked");
        }
        // The noise is removed and a frame passes, so that the next row cannot react to this one.
        // The deafness is lifted above for the same reason.
        noise->DestroyNoise();
        runFrames(1);
    }
}

TEST_F(FightGoalsTest, ABiteStartedCloseByEndsAtOnceAndAFeedOnATakenCorpseGivesUp) {
    startInArena();
    const Ref<Agent> biter = spawnAgent("Vampire", at(-4, 0));
    const Ref<Agent> victim = spawnAgent("Worker", at(-4, 0) + Vec2{0.5F, 0});
    const std::string before = biter->defaultGoal;
    // Recorded up front, because the last check expects the biter to have this default goal after
    // both goals are through.
    biter->SetPreviousDefaultGoal(before);
    auto bite = assign(biter, makeShared<GoalBite>());
    bite->bitingTarget = victim;
    biter->bitingTarget = victim;
    // At half a unit the victim is already within reach, so the bite completes on its first pass
    // and does not mark the biter as biting.
    bite->Process();
    EXPECT_TRUE(done(bite)) << "nothing to walk to, so nothing planned";
    EXPECT_FALSE(biter->hasBitingAgent);
    bite->Terminate();

    place(victim, biter->curPosition + Vec2{0.7F, 0});
    // Nobody is really feeding; the flag alone makes the corpse count as taken. Giving up shows as
    // Completed, not Failed.
    victim->hasGettingBitByAgent = true;
    auto feed = assign(biter, makeShared<GoalBiteReal>());
    feed->Process();
    EXPECT_TRUE(done(feed)) << "someone else is feeding on it";
    EXPECT_FALSE(biter->hasBitingAgent);
    EXPECT_EQ(biter->defaultGoal, before);
}

}  // namespace
}  // namespace gorvanth
