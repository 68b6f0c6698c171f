// The police hear of an attack unless it is none of their business: a fight both sides agreed to, a victim past
// saving or outside the law's care, or a quarrel between two players.
#include <functional>

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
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

}  // namespace
}  // namespace gorvanth
