// Who a kill counts for, and what it pays: skill points by verdict, statistics, arrests and the killer's bloodlust.
#include "agents/agent.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "effects/health_change.h"
#include "effects/status_effects.h"
#include "progression/stats.h"
#include "support/arena_blows_test.h"

namespace gorvanth {
namespace {

// Kills go through `strike`, so the attacker is known to the victim, and payment is read as a
// difference of skill points around the act.
class KillCreditTest : public ArenaBlowsTest {
protected:
    /// Kills `victim` outright, as a blow from `killer` would.
    static void strike(const Ref<Agent>& victim, const Ref<Agent>& killer) { hit(victim, killer, kLethalBlow); }

    /// The skill points that player 1 earns while `act` runs, once the awards have landed.
    int pointsFor(const std::function<void()>& act) {
        // The first wait lets awards from an earlier act land before the points are read, and the
        // second gives this act's own awards time to land. Without the first, a late 50 from one
        // row would be counted in the next.
        runFor(1s);
        const int before = gc->sessionData->skillPoints[1];
        act();
        runFor(1s);
        return gc->sessionData->skillPoints[1] - before;
    }
};

TEST_F(KillCreditTest, AKillPaysByWhetherTheVictimWasARivalGuiltyOrInnocent) {
    struct Row {
        std::string_view what;
        std::string type;
        std::function<void(const Ref<Agent>&)> prepare;
        int points;
        int innocents;
    };
    const Row rows[] = {
        {"a stranger is innocent", "Thief", [](const Ref<Agent>&) {}, 10, 1},
        {"one hostile at the start of the floor is guilty", "Thief",
         [&](const Ref<Agent>& victim) {
             // Only the relation recorded for the start of the floor is changed. The verdict of
             // guilty must therefore come from that record and not from how the victim feels when
             // it is struck.
             victim->relationships->GetRelationship(player)->initialRelTypeCode = relStatus::Hostile;
         },
         50, 0},
        {"a hated type is a rival, whatever its innocence", "Scientist",
         [&](const Ref<Agent>&) { player->statusEffects->AddTrait("HatesScientist"); }, 150, 1},
        {"killing an ally pays no skill points", "Thief",
         [&](const Ref<Agent>& victim) { victim->relationships->SetRel(player, "Aligned"); }, 0, 1},
    };
    float east = -8;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The step is added before use, so the victims stand at -4, 0, 4 and 8, and none appears
        // on the body of the one before.
        const Ref<Agent> victim = bystander(row.type, east += 4);
        row.prepare(victim);
        // The same player makes all the kills and the statistics keep growing, so each row
        // compares with the values just before its own blow.
        const int killed = gc->stats->killed[1];
        const int innocents = gc->stats->innocentsKilled[1];
        EXPECT_EQ(pointsFor([&] { strike(victim, player); }), row.points);
        EXPECT_TRUE(victim->dead());
        EXPECT_EQ(victim->killedByAgent, player);
        EXPECT_EQ(gc->stats->killed[1] - killed, 1);
        EXPECT_EQ(gc->stats->innocentsKilled[1] - innocents, row.innocents);
        // The trait would stay on the player for the rows that follow, so it is removed once its
        // row is done.
        if (row.type == "Scientist") {
            player->statusEffects->RemoveTrait("HatesScientist");
        }
    }
}

TEST_F(KillCreditTest, AnArrestPaysItsOwnPointsAndCountsAsNoKnockOut) {
    const Ref<Agent> innocent = bystander("Thief", -2);
    const Ref<Agent> guilty = bystander("Thief", 2);
    guilty->relationships->GetRelationship(player)->initialRelTypeCode = relStatus::Hostile;
    // The suspect must know who arrests it before the arrest is carried out, so the two calls keep
    // this order.
    const auto arrest = [&](const Ref<Agent>& suspect) {
        suspect->SetGettingArrestedByAgent(player);
        player->agentInteractions->ArrestAgent(suspect);
    };
    // An innocent pays 10, arrested or killed, but a guilty one pays 100 under arrest against 50
    // for the kill.
    EXPECT_EQ(pointsFor([&] { arrest(innocent); }), 10);
    EXPECT_EQ(pointsFor([&] { arrest(guilty); }), 100);
    EXPECT_TRUE(guilty->arrested());
    EXPECT_TRUE(guilty->KnockedOut());
    // The arrested one is in the knocked-out state, as the line above shows, yet neither statistic
    // may move.
    EXPECT_EQ(gc->stats->knockedOut[1], 0);
    EXPECT_EQ(gc->stats->killed[1], 0);
}

TEST_F(KillCreditTest, AClientNamesTheKillerOfAnNpcItSawDieButPaysNothing) {
    const Ref<Agent> victim = bystander("Thief", 2);
    // The game is a client only during the blow. The role is put back inside the act, so the wait
    // that follows runs as the server, and an award wrongly queued by the blow would still show in
    // the points.
    const int points = pointsFor([&] {
        gc->serverPlayer = false;
        strike(victim, player);
        gc->serverPlayer = true;
    });
    EXPECT_TRUE(victim->dead());
    EXPECT_TRUE(victim->killedOnClient);
    EXPECT_EQ(victim->killedByAgent, player);
    EXPECT_EQ(points, 0);
    EXPECT_EQ(gc->stats->killed[1], 0);
}

TEST_F(KillCreditTest, AMadeUpCharacterIsNamedAsTheKillerByItsOwnNameWhetherItStruckOrSetTheTrap) {
    const Ref<Agent> maker = bystander("Thief", -4);
    maker->setAgentName("Custom");
    maker->agentRealName = "Vessa";
    const Ref<Agent> passer = bystander("Thief", -2);
    struct Row {
        std::string_view what;
        Ref<Agent> hitter;
        Ref<Agent> indirect;
        std::string named;
    };
    // The second row separates the two roles: the passer strikes last, but the indirect killer is
    // the one with a name of its own, so that name wins.
    const Row rows[] = {
        {"it struck the blow", maker, {}, "Vessa"},
        {"its trap did it, someone else struck last", passer, maker, "Vessa"},
        {"nobody made up took part", passer, {}, "Thief"},
    };
    float east = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const Ref<Agent> victim = bystander("Thief", east += 2);
        // The name starts as a plain type name. The first two rows must replace it with "Vessa",
        // and the last must end with "Thief".
        victim->deathKiller = "Thief";
        victim->killedByAgentIndirect = row.indirect;
        strike(victim, row.hitter);
        EXPECT_TRUE(victim->dead());
        EXPECT_EQ(victim->deathKiller, row.named);
    }
}

TEST_F(KillCreditTest, ABloodthirstyPersonHealsTenOnItsKill) {
    const Ref<Agent> werewolf = bystander("WerewolfB", -2);
    ASSERT_TRUE(werewolf->statusEffects->hasTrait("Bloodlust"));
    const Ref<Agent> victim = bystander("Thief", 2);
    // A health of 20 leaves room for the gain, so the ten points show in full as 30.
    werewolf->health = 20;
    strike(victim, werewolf);
    EXPECT_TRUE(victim->dead());
    EXPECT_EQ(werewolf->health, 30);
}

}  // namespace
}  // namespace gorvanth
