/*
 * Runs the game's statistics in a live arena: kills credited to a player, the level clock,
 * counters addressed by name, and a network player with a high number. Each test starts an arena,
 * changes agents or calls the statistics directly, and lets frames run where an effect needs time.
 * The per-player arrays are indexed by the agent's isPlayer, so the single local player reads slot
 * 1.
 */
#include "progression/stats.h"

#include "agents/relationships/relationships.h"
#include "core/session_data.h"
#include "core/timer.h"
#include "effects/status_effects.h"
#include "quests/quest.h"
#include "support/game_test.h"
#include "support/logged_errors.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, KillingAndKnockingOutOnAFloorAreCountedForTheirPlayerWithThePoints) {
    const Ref<Agent> player = startInArena("Soldier");
    const Stats& stats = *gc->stats;
    for (const char* victim : {"Gangbanger", "Thief"}) {
        const Ref<Agent> agent = spawnAgent(victim, at(3));
        agent->lastHitByAgent = player;
        agent->justHitByAgent2 = player;
        // The damage call carries only an amount, so the two hit fields set before it are what
        // ties the victim to the player.
        agent->statusEffects->ChangeHealth(-1000);
        runFor(0.5s);
    }
    // The sum leaves open whether a victim is killed or knocked out. Two victims must give exactly
    // 2 in slot 1, and nothing may land in slot 0.
    EXPECT_EQ(stats.killed[1] + stats.knockedOut[1], 2);
    EXPECT_EQ(stats.killed[0] + stats.knockedOut[0], 0);
    EXPECT_GT(gc->sessionData->skillPoints[1], 0);
}

TEST_F(GameTest, TheLevelClockRunsOncePerFrameForLocalPlayersWhoseTimeIsNotStopped) {
    const Ref<Agent> player = startInArena("Soldier");
    Stats& stats = *gc->stats;
    const float before = stats.timeTakenTotal;
    const float levelBefore = gc->timer->timeTakenLevel;
    runFor(1s);
    // The clock advances by whole frames, so a second of them may end slightly beside 1.0. A clock
    // run twice per frame would read near 2 and fail.
    EXPECT_NEAR(stats.timeTakenTotal - before, 1.0f, 0.05f);
    EXPECT_NEAR(gc->timer->timeTakenLevel - levelBefore, 1.0f, 0.05f);
    EXPECT_NEAR(stats.timeTaken[1], stats.timeTakenTotal, 0.001f);

    player->stopTime = true;
    const float stopped = stats.timeTakenTotal;
    runFor(0.5s);
    EXPECT_EQ(stats.timeTakenTotal, stopped);
}

TEST_F(GameTest, StatisticsAreCountedByNameAndFlagsTakeTheirValue) {
    const Ref<Agent> player = startInArena("Soldier");
    Stats& stats = *gc->stats;
    stats.RealStart();
    stats.AddToStat(player, "MoneyFound", 25);
    stats.AddToStat(player, "NoSuchStatistic", 5);
    stats.AddToStat(player, "GunsUsed", true);
    stats.AddToStat(player, "MeleeUsed", 1);
    EXPECT_EQ(stats.moneyFound[1], 25);
    EXPECT_TRUE(stats.gunsUsed[1]);
    EXPECT_FALSE(stats.meleeUsed[1]) << "the number form sets a flag to false";

    // Destruction pays only the agents who like it.
    const int points = gc->sessionData->skillPoints[1];
    stats.AddToStat(player, "Destruction", 1);
    runFor(0.2s);
    EXPECT_EQ(gc->sessionData->skillPoints[1], points);
    player->statusEffects->AddTrait("DestructionXP");
    // Both names feed one counter, which goes from 1 to 2. The first call paid nothing, so the 2
    // points come from this call alone, now that the trait is there.
    stats.AddToStat(player, "Destruction2", 1);
    runFor(0.2s);
    EXPECT_EQ(stats.destruction[1], 2);
    EXPECT_EQ(gc->sessionData->skillPoints[1], points + 2);
}

TEST_F(GameTest, ThePlayerOfTheNinthOnlineColourIsCountedOnTheFloorAndOnTheMissionOfWhomItAngersAndKills) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> target = spawnAgent("Gangbanger", at(3));
    const Shared<Quest> mission = makeShared<Quest>();
    mission->questType = "Kill";
    // This link is what lets the anger and the kill below be noted on the mission as well as in
    // the floor's statistics.
    target->killForQuest = mission;
    const LoggedErrors logged;
    // A network player's number is its colour + 1: a full room of eight guests beside its server's own player reaches
    // colour 9, and so number 10. The local controls know four players, so no frame runs meanwhile.
    player->isPlayer = 10;
    target->relationships->SetRel(player, "Hateful");
    target->relationships->AddToKillStat(player);
    player->isPlayer = 1;
    EXPECT_TRUE(logged.errors.empty()) << logged.errors.first();
    const Stats& stats = *gc->stats;
    EXPECT_EQ(stats.hostiled[10], 1);
    EXPECT_EQ(stats.angered[10], 1);
    EXPECT_TRUE(mission->angeredOnQuest[10]);
    EXPECT_TRUE(mission->killedOnQuest[10]);
}

}  // namespace
}  // namespace gorvanth
