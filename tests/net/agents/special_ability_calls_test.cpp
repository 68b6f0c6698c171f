// Special abilities as the agent hub sends and receives them: the server runs a client's step only for an agent that
// has the ability, and clients replay the announced stages.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "net/agents/agent_calls_test.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/remote_call.h"

namespace gorvanth {
namespace {

/// The cop and the other player's agent stand one tile away, in reach of the abilities.
class SpecialAbilityCallsTest : public AgentCallsTest {
protected:
    // The argument sets how the shared fixture lays out its agents. The tests below place further
    // agents around them with at().
    SpecialAbilityCallsTest() : AgentCallsTest(1) {}
};

// The offline call has to leave a log line although it sends nothing. The listener is removed
// before the online call, so the line that is checked can only come from the offline one.
TEST_F(SpecialAbilityCallsTest, TheStepIsLoggedOfflineTooAndTravelsOnlyOnline) {
    List<std::string> lines;
    const int listener = addLogListener([&](LogLevel, std::string_view text) { lines.add(std::string(text)); });
    gc->multiplayerMode = false;
    EXPECT_EQ(sends([&] { player->objectMult->SpecialAbility("Joke", {}); }), 0);
    gc->multiplayerMode = true;
    removeLogListener(listener);
    EXPECT_TRUE(lines.contains("SpecialAbility Joke"));
    EXPECT_EQ(sends([&] { player->objectMult->SpecialAbility("Joke", {}); }), 1);
}

// Each refused call fails for a reason of its own: no ability, no victim, an unknown id, a dead
// victim. The last call has none of these against it and must set both ends of the bite, the
// biter's bitingAgent and the victim's gettingBitByAgent.
TEST_F(SpecialAbilityCallsTest, AClientBitesOnlyWithTheBiteAndOnlyALivingUnbittenVictim) {
    other->objectMult->OnCmdSpecialAbility("Bite", cop->objectNetID);
    EXPECT_FALSE(other->bitingAgent) << "a hobo has no bite";
    EXPECT_FALSE(cop->objectMult->gettingBitByAgent);

    // With the ability given, the refusals that follow can only come from the victim.
    other->statusEffects->GiveSpecialAbility("Bite");
    other->objectMult->OnCmdSpecialAbility("Bite", 0);
    EXPECT_FALSE(other->bitingAgent) << "a bite needs a victim";
    other->objectMult->OnCmdSpecialAbility("Bite", 987654);
    EXPECT_FALSE(other->bitingAgent) << "a victim the server does not hold";

    cop->setDead(true);
    EXPECT_EQ(sends([&] { other->objectMult->OnCmdSpecialAbility("Bite", cop->objectNetID); }), 1)
        << "the refusal goes back";
    EXPECT_FALSE(other->bitingAgent);
    cop->setDead(false);
    other->health = other->healthMax - 20;  // a player feeds only while hurt

    // At least one call is expected, not exactly one, so other calls may travel along with the
    // announcement.
    EXPECT_GE(sends([&] { other->objectMult->OnCmdSpecialAbility("Bite", cop->objectNetID); }), 1)
        << "the start is announced";
    EXPECT_EQ(other->bitingAgent, cop);
    EXPECT_EQ(cop->objectMult->gettingBitByAgent, other);
    // The frames run after the checks, so those see what the command itself set and not what a
    // later frame made of it.
    runFrames(2);
}

// Zero sends means that these steps do not even get a refusal back, unlike a bite at a dead
// victim. The cop is a living target in reach, so the action's name is what stops them.
TEST_F(SpecialAbilityCallsTest, StepsThatNoClientMayAskForChangeNothing) {
    for (const char* action : {"Possess", "StopBiting", "Dance"}) {
        SCOPED_TRACE(action);
        EXPECT_EQ(sends([&] { other->objectMult->OnCmdSpecialAbility(action, cop->objectNetID); }), 0);
    }
    EXPECT_EQ(sends([&] { other->objectMult->OnCmdSpecialAbility("MechTransformBackStart", 0); }), 0)
        << "not in a mech";
    EXPECT_EQ(sends([&] { other->objectMult->OnCmdSpecialAbility("DepossessStart", 0); }), 0) << "possessing nobody";
}

// The three refused targets are the host's player, the asking player itself and no target at all.
// The cop, the one person that is not a player, comes last.
TEST_F(SpecialAbilityCallsTest, AClientsZombieSwitchMovesItsPlayerIntoAPersonButNeverIntoAPlayer) {
    other->objectMult->OnCmdSpecialAbility("ZombieSwitchStart", player->objectNetID);
    other->objectMult->OnCmdSpecialAbility("ZombieSwitchStart", other->objectNetID);
    other->objectMult->OnCmdSpecialAbility("ZombieSwitchStart", 0);
    EXPECT_FALSE(player->possessingAndDestroying) << "the host's player keeps its body";
    EXPECT_FALSE(other->possessingAndDestroying);

    // The cop's place is stored before the switch, because the check needs the place where it
    // stood when the command came. Only x and y are compared.
    const Vec3 copAt = cop->tr->position();
    EXPECT_GE(sends([&] { other->objectMult->OnCmdSpecialAbility("ZombieSwitchStart", cop->objectNetID); }), 1)
        << "the switch is announced";
    EXPECT_TRUE(cop->possessingAndDestroying);
    EXPECT_FLOAT_EQ(other->tr->position().x, copAt.x);
    EXPECT_FLOAT_EQ(other->tr->position().y, copAt.y);
    runFrames(2);
}

// Boarding a mech takes the mech's health and ends the mech as an agent of its own, so it boards only an empty mech.
TEST_F(SpecialAbilityCallsTest, AClientsPilotBoardsAnEmptyMechAndNeverAPerson) {
    other->statusEffects->GiveSpecialAbility("MechTransform");
    // Both steps are sent on their own, so the second must refuse a person by itself and cannot
    // lean on a check made in the first.
    for (const char* step : {"MechTransformStart", "MechTransform"}) {
        SCOPED_TRACE(step);
        other->objectMult->OnCmdSpecialAbility(step, cop->objectNetID);
        EXPECT_FALSE(cop->dead());
        EXPECT_TRUE(cop->node()->activeInHierarchy()) << "the cop is no mech";
        EXPECT_NE(other->agentName(), "MechFilled");
    }

    const Ref<Agent> mech = spawnAgent("MechEmpty", at(-1));
    runFrames(1);
    // The same step that left the cop alone succeeds here, so the target decides. The pilot's new
    // agent name is the sign that it boarded.
    EXPECT_GE(sends([&] { other->objectMult->OnCmdSpecialAbility("MechTransformStart", mech->objectNetID); }), 1);
    EXPECT_EQ(other->agentName(), "MechFilled");
    runFrames(2);
}

// Possession takes over a person: a client's player takes over only one that its own search could ever pick.
TEST_F(SpecialAbilityCallsTest, AClientPossessesOnlyAPersonThatPossessionCanTakeOver) {
    other->statusEffects->GiveSpecialAbility("Possess");
    const Ref<Agent> mech = spawnAgent("MechEmpty", at(-1));
    const Ref<Agent> guarded = spawnAgent("Hobo", at(-1, -1));
    const Ref<Agent> dead = spawnAgent("Hobo", at(1, -1));
    const Ref<Agent> hobo = spawnAgent("Hobo", at(0, -1));
    runFrames(1);
    // Guarding and death are set after the frame, right before the commands that must notice them.
    guarded->oma->setBodyGuarded(true);
    dead->setDead(true);
    // The accepted hobo has to come after this loop: once possessing is set, the checks in the
    // loop could no longer tell a refusal from an earlier success.
    for (const Ref<Agent>& body : {mech, guarded, dead}) {
        SCOPED_TRACE(body->agentName());
        other->objectMult->OnCmdSpecialAbility("PossessStart", body->objectNetID);
        EXPECT_FALSE(other->possessing);
    }
    other->objectMult->OnCmdSpecialAbility("PossessStart", hobo->objectNetID);
    EXPECT_TRUE(other->possessing);
    runFrames(2);
}

// A replay needs three things: the call runs as a client, the agent is not that client's own
// player, and the victim is known there. Each refused call below breaks one of them.
TEST_F(SpecialAbilityCallsTest, AClientReplaysAStartedBiteOnOthersButNotOnItsOwnPlayer) {
    asClient([&] { other->objectMult->OnRpcSpecialAbility("StartBiting", cop->objectNetID, ""); });
    EXPECT_EQ(other->bitingAgent, cop);

    // The first cop is already being bitten by the other player, so a second one is needed to show
    // that the own player is skipped for being the own player and not for its victim.
    const Ref<Agent> second = spawnAgent("Cop", at(-1));
    runFrames(1);
    asClient([&] { player->objectMult->OnRpcSpecialAbility("StartBiting", second->objectNetID, ""); });
    EXPECT_FALSE(player->bitingAgent) << "the own client started it itself";

    // These two calls have no check of their own. A stage without a target and a victim that the
    // client does not hold must simply come back without a failure.
    asClient([&] { player->objectMult->OnRpcSpecialAbility("Bloodlust2", 0, ""); });
    asClient([&] { other->objectMult->OnRpcSpecialAbility("StartBiting", 987654, ""); });
    // Outside asClient the call runs as on the server, where the announcement must not start the
    // bite a second time.
    player->objectMult->OnRpcSpecialAbility("StartBiting", second->objectNetID, "");
    EXPECT_FALSE(player->bitingAgent) << "not on the server";
    runFrames(2);
}

// The bites are set directly, without a command, so the test looks only at how a stop is received.
TEST_F(SpecialAbilityCallsTest, ARefusedBiteOrArrestEndsOnlyOnTheAskingClient) {
    player->SetBitingAgent(cop);
    other->SetBitingAgent(cop);
    asClient([&] {
        player->objectMult->OnRpcStopSpecialAbility("Bite");
        other->objectMult->OnRpcStopSpecialAbility("Bite");
    });
    EXPECT_FALSE(player->bitingAgent);
    EXPECT_EQ(other->bitingAgent, cop) << "another client's player";

    player->SetArrestingAgent(cop);
    // The name picks what is let go: a stop for "Cannibalize" leaves the arrest standing, and only
    // the one for "Arrest" clears it.
    asClient([&] { player->objectMult->OnRpcStopSpecialAbility("Cannibalize"); });
    EXPECT_EQ(player->arrestingAgent, cop);
    asClient([&] { player->objectMult->OnRpcStopSpecialAbility("Arrest"); });
    EXPECT_FALSE(player->arrestingAgent);
    runFrames(2);
}

// Both agents start 40 below their maximum, more than either heal, so the maximum cannot cut the
// result. With "Bloodlust2" the own player ends at 25 below it (40 - 15) and the other stays at 40
// below.
TEST_F(SpecialAbilityCallsTest, BloodlustHealsOnlyTheLivingPlayerOfTheClientThatControlsIt) {
    struct Row {
        const char* stage;
        float heal;
    };
    for (const Row r : {Row{"Bloodlust", 10}, Row{"Bloodlust2", 15}}) {
        SCOPED_TRACE(r.stage);
        player->health = player->healthMax - 40;
        other->health = other->healthMax - 40;
        asClient([&] {
            player->objectMult->OnRpcSpecialAbility(r.stage, 0, "");
            other->objectMult->OnRpcSpecialAbility(r.stage, 0, "");
        });
        EXPECT_FLOAT_EQ(player->health, player->healthMax - 40 + r.heal);
        EXPECT_FLOAT_EQ(other->health, other->healthMax - 40) << "another client's player heals on its own peer";
    }
    // Health of exactly 0 already counts as dead, so the 15 points must not lift it.
    player->health = 0;
    asClient([&] { player->objectMult->OnRpcSpecialAbility("Bloodlust2", 0, ""); });
    EXPECT_FLOAT_EQ(player->health, 0) << "no healing for the dead";
}

// A step whose condition fails gets no answer; a refused one tells the asking client to let go.
TEST_F(SpecialAbilityCallsTest, ARefusedStepIsAnsweredAndAStepThatCannotStartIsNot) {
    other->statusEffects->GiveSpecialAbility("Enslave");
    cop->slaveOwners.add(player);
    EXPECT_EQ(sends([&] { other->objectMult->OnCmdSpecialAbility("Enslave", cop->objectNetID); }), 0)
        << "a slave of someone already";
    EXPECT_FALSE(other->arrestingAgent);
    // The owner is removed so that the arrest alone stands in the way of the next call. That moves
    // the count from 0 to 1: now an answer goes back.
    cop->slaveOwners.clear();
    cop->gettingArrestedByAgent = player;
    EXPECT_EQ(sends([&] { other->objectMult->OnCmdSpecialAbility("Enslave", cop->objectNetID); }), 1)
        << "one being arrested";
    EXPECT_FALSE(other->arrestingAgent);
    // Cleared again, so that the next refusal comes from the body having disappeared and not from
    // the arrest.
    cop->gettingArrestedByAgent = {};

    other->statusEffects->GiveSpecialAbility("Cannibalize");
    cop->setDead(true);
    cop->setDisappeared(true);
    EXPECT_EQ(sends([&] { other->objectMult->OnCmdSpecialAbility("Cannibalize", cop->objectNetID); }), 1);
    EXPECT_FALSE(other->bitingAgent);
    runFrames(2);
}

// The third argument carries the looks. Since the id is unknown to the client, the new name "Cop"
// can only come from that text.
TEST_F(SpecialAbilityCallsTest, AClientThatDoesNotHoldThePossessedPersonTakesOnOnlyItsLooks) {
    asClient([&] { other->objectMult->OnRpcSpecialAbility("Possess", 987654, "Cop"); });
    EXPECT_TRUE(other->possessing);
    EXPECT_EQ(other->agentName(), "Cop");

    const Ref<Agent> second = spawnAgent("Hobo", at(-1));
    runFrames(1);
    asClient([&] { second->objectMult->OnRpcSpecialAbility("Depossess", 987654, "Cop"); });
    EXPECT_EQ(second->agentName(), "Hobo") << "any other stage without its target is skipped";
    runFrames(2);
}

TEST_F(SpecialAbilityCallsTest, APilotLeavingTheFloorInItsMechFinishesAtOnceAndEveryClientSeesItStepOut) {
    other->statusEffects->GiveSpecialAbility("MechTransform");
    const Ref<Agent> mech = spawnAgent("MechEmpty", at(-1));
    runFrames(1);
    other->objectMult->OnCmdSpecialAbility("MechTransformStart", mech->objectNetID);
    // Leaving is meaningful only from inside a mech, so the test stops here if boarding failed.
    ASSERT_TRUE(other->mechFilled);
    SentCalls& calls = sentCalls();
    // Recording starts only now, which keeps the calls made while boarding out of the search
    // below.
    calls = {.keep = true};
    other->objectMult->OnCmdSpecialAbility("MechTransformBackStartExit", 0);
    // calls refers to the shared record, so a copy is taken before the next line resets it and
    // ends the recording.
    const SentCalls sent = calls;
    calls = {};
    EXPECT_TRUE(other->finishedLevelImmediate);
    bool announced = false;
    // Names and arguments are parallel lists. The whole record is searched because other calls may
    // travel too, and the first text in an RpcSpecialAbility's arguments is its stage.
    for (int i = 0; i < sent.names.size(); i++) {
        if (sent.names[i] == "RpcSpecialAbility") {
            WireReader reader(sent.arguments[i]);
            announced = announced || reader.text() == "MechTransformBack";
        }
    }
    EXPECT_TRUE(announced);
    runFrames(2);
}

}  // namespace
}  // namespace gorvanth
