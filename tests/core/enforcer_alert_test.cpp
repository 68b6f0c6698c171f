// The police hear of an attack unless it is none of their business: a fight both sides agreed to, a victim past
// saving or outside the law's care, or a quarrel between two players.
#include <functional>

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "level/spawner_main.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, ThePoliceAreAlertedToAnAttackUnlessItIsAnAgreedFightADeadOrUndeadVictimOrBetweenPlayers) {
    struct Case {
        std::string name;
        std::function<void(Ref<Agent> attacker, Ref<Agent> victim)> setUp;
        bool alerted;
    };
    const Case cases[] = {
        {"an ordinary attack", [](Ref<Agent>, Ref<Agent>) {}, true},
        {"the victim accepted the fight",
         [](Ref<Agent> attacker, Ref<Agent> victim) {
             victim->challengedToFightAgentID = attacker->UID;
             victim->challengedToFight = 2;
         },
         false},
        {"the attacker accepted the fight",
         [](Ref<Agent> attacker, Ref<Agent> victim) {
             attacker->challengedToFightAgentID = victim->UID;
             attacker->challengedToFight = 2;
         },
         false},
        {"a challenge not yet taken up",
         [](Ref<Agent> attacker, Ref<Agent> victim) {
             victim->challengedToFightAgentID = attacker->UID;
             victim->challengedToFight = 1;
         },
         true},
        {"a zombie victim", [](Ref<Agent>, Ref<Agent> victim) { victim->zombified = true; }, false},
        {"a victim long dead",
         [](Ref<Agent>, Ref<Agent> victim) {
             victim->setDead(true);
             victim->justDied2 = false;
         },
         false},
    };
    for (const bool betweenPlayers : {false, true}) {
        for (const Case& each : cases) {
            if (betweenPlayers && each.name != "an ordinary attack") {
                continue;
            }
            SCOPED_TRACE(betweenPlayers ? "between players" : each.name);
            const Ref<Agent> attacker = startInArena("Soldier", {.players = 2});
            const Ref<Agent> victim = betweenPlayers ? gc->playerAgent2 : spawnAgent("Worker", at(1));
            place(gc->playerAgent2, at(-2));
            const Ref<Agent> cop = spawnAgent("Cop", at(3));
            cop->movement->RotateToObject(Ref<PlayfieldObject>(attacker));
            runFor(0.5s);  // the cop has looked about itself
            ASSERT_TRUE(cop->brain->active);
            ASSERT_EQ(cop->relationships->GetRel(attacker), "Neutral");
            each.setUp(attacker, victim);

            gc->EnforcerAlertAttack(attacker, victim, 10, attacker->tr->position().xy());
            EXPECT_EQ(cop->relationships->GetRelHate(attacker) > 0, each.alerted && !betweenPlayers);
        }
    }
}

TEST_F(GameTest, ACopJustSpawnedBesideACrimeSeesItBeforeItsBrainFirstThinks) {
    const Ref<Agent> criminal = startInArena("Soldier");
    runFor(0.5s);  // the criminal's own brain has ticked
    ASSERT_EQ(Vec2(criminal->curPosX, criminal->curPosY), at(0));
    const Ref<Agent> cop = gc->spawnerMain->SpawnAgent(at(3), Ref<PlayfieldObject>(), "Cop");
    ASSERT_TRUE(cop);
    runFrames(2);  // it has started up, but its first brain tick is at least a tenth of a second away
    ASSERT_TRUE(cop->brain->active);
    ASSERT_FALSE(cop->previousActiveState) << "the cop's brain has already ticked";
    EXPECT_EQ(Vec2(cop->curPosX, cop->curPosY), at(3));
    ASSERT_EQ(cop->relationships->GetRelHate(criminal), 0);

    // It hears the crime next to it and sees the criminal all round.
    gc->EnforcerAlert(criminal, 10, criminal->tr->position().xy(), 0);
    EXPECT_EQ(cop->relationships->GetRelHate(criminal), 5);
}

}  // namespace
}  // namespace gorvanth
