// The health calls where they arrive: amounts applied on the server as the client worked them out, absolute values
// taken by the clients for everyone but their own player.
#include <vector>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/net/wire.h"
#include "net/combat/combat_online_fixture.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/remote_call.h"
#include "support/game_processes.h"
#include "support/game_test.h"
#include "support/logged_errors.h"

namespace gorvanth {
namespace {

using HealthCallsTest = HostAndCopTest;

TEST_F(HealthCallsTest, TheServerAppliesTheAmountThatTheClientWorkedOut) {
    const float before = player->health;
    player->objectMult->OnCmdChangeHealth(-10, "", -6, 0);
    EXPECT_FLOAT_EQ(player->health, before - 6);
}

TEST_F(HealthCallsTest, AnNpcsHitFromAClientRecordsTheHitterAndAZombieSpitRaisesItAsAZombie) {
    cop->deathMethod = "Normal";
    const float before = cop->health;
    player->objectMult->OnCmdChangeHealthNPC(cop->objectNetID, -5, "ZombieSpit", -5, 0, player->objectNetID, "");
    EXPECT_FLOAT_EQ(cop->health, before - 5);
    EXPECT_EQ(cop->lastHitByAgent, player);
    EXPECT_TRUE(cop->zombieWhenDead);
    EXPECT_EQ(cop->deathMethod, "Normal") << "an empty death method keeps the server's";

    const Ref<Agent> guarded = spawnAgent("Cop", at(-3));
    runFrames(1);
    guarded->oma->setBodyGuarded(true);
    player->objectMult->OnCmdChangeHealthNPC(guarded->objectNetID, -1, "ZombieSpit", -1, 0, player->objectNetID,
                                             "Burned");
    EXPECT_FALSE(guarded->zombieWhenDead);
    EXPECT_EQ(guarded->deathMethod, "Burned");

    const float health = guarded->health;
    player->objectMult->OnCmdChangeHealthNPC(987654, -50, "", -50, 0, 0, "");
    EXPECT_FLOAT_EQ(guarded->health, health) << "an id that names nothing changes nothing";
}

// A client has already taken its hit off its copy of the person when it reports it. Where the server's rules refuse
// the change (here the person is on its way through a teleporter, which no client is told), the server's figure
// stays as it was, so the per-frame pass has nothing to send: the server answers with its figure instead. A hit it
// applies needs no answer of its own, since the figure it moves is sent at the frame's end anyway.
TEST_F(HealthCallsTest, AnNpcsHitThatTheServerRefusesIsAnsweredWithTheServersFigure) {
    const auto barsSent = [&](std::uint32_t agentID, int healthNum) {
        SentCalls& calls = sentCalls();
        calls = {.keep = true};
        player->objectMult->OnCmdChangeHealthNPC(agentID, healthNum, "Bullet", healthNum, 0, player->objectNetID, "");
        runFrames(2);
        std::vector<float> bars;
        for (int i = 0; i < calls.names.size(); ++i) {
            if (calls.names[i] == "RpcChangePlayerHealthBar") {
                WireReader reader(calls.arguments[i]);
                bars.push_back(reader.f32());
            }
        }
        calls = {};
        return bars;
    };
    const float before = cop->health;
    cop->teleporting = true;
    EXPECT_EQ(barsSent(cop->objectNetID, -7), std::vector<float>{before});
    EXPECT_FLOAT_EQ(cop->health, before);
    cop->teleporting = false;
    EXPECT_EQ(barsSent(cop->objectNetID, -7), std::vector<float>{before - 7}) << "one bar, from the frame's end";
}

// A person who comes during play is set up before the network spawns it: its most health goes out with the spawn, and
// a change after that goes to the clients as a call.
TEST_F(HealthCallsTest, APersonWhoComesDuringPlayTakesItsMostHealthToTheClientsWithItsSpawn) {
    SentCalls& calls = sentCalls();
    calls = {.keep = true};
    const LoggedLines lines(LogLevel::Warning);
    const Ref<Agent> guard = spawnAgent("Guard", at(-3));
    runFrames(1);
    EXPECT_EQ(callsToNobody(join(lines.lines, "\n")), "");
    EXPECT_FALSE(calls.names.contains("RpcChangeHealthMax"));
    ASSERT_NE(guard->objectNetID, 0U);
    EXPECT_EQ(guard->oma->healthMax(), toInt(guard->healthMax)) << "in the state that its spawn carries";

    guard->SetEndurance(guard->enduranceStatMod + 1, false);
    EXPECT_TRUE(calls.names.contains("RpcChangeHealthMax"));
    calls = {};
}

TEST_F(HealthCallsTest, ARubberHitThatEmptiesAnNpcKnocksItOut) {
    player->objectMult->OnCmdChangeHealthNPC(cop->objectNetID, -500, "Bullet", -500, 2, player->objectNetID, "");
    runFrames(2);
    EXPECT_TRUE(cop->knockedOut());
}

TEST_F(HealthCallsTest, AClientTakesAbsoluteValuesForOthersAndLeavesItsOwnPlayerAlone) {
    const float playerHealth = player->health;
    const float playerMax = player->healthMax;
    asClient([&] {
        cop->objectMult->OnRpcChangeHealth(250.7f);
        cop->objectMult->OnRpcChangePlayerHealthBar(12.5f);
        player->objectMult->OnRpcChangeHealth(999);
        player->objectMult->OnRpcChangeHealthMax(999);
        player->objectMult->OnRpcChangePlayerHealthBar(1);
    });
    EXPECT_FLOAT_EQ(cop->healthMax, 250.7f);
    EXPECT_EQ(cop->oma->healthMax(), 250);
    EXPECT_FLOAT_EQ(cop->health, 12.5f);
    EXPECT_FLOAT_EQ(player->health, playerHealth);
    EXPECT_FLOAT_EQ(player->healthMax, playerMax);

    asClient([&] { cop->objectMult->OnRpcChangeHealthMax(300); });
    EXPECT_FLOAT_EQ(cop->healthMax, 300);
    EXPECT_EQ(cop->oma->healthMax(), 300 % 256);

    cop->objectMult->OnRpcChangeHealthMax(40);
    EXPECT_FLOAT_EQ(cop->healthMax, 300) << "the server holds the value already";
}

TEST_F(HealthCallsTest, OnlyThePlayersOwnClientAppliesAChangeThatTheServerAsksFor) {
    const float playerHealth = player->health;
    const float copHealth = cop->health;
    asClient([&] {
        player->objectMult->OnRpcChangeHealthFromServer(-3);
        cop->objectMult->OnRpcChangeHealthFromServer(-3);
    });
    EXPECT_FLOAT_EQ(player->health, playerHealth - 3);
    EXPECT_FLOAT_EQ(cop->health, copHealth);
    player->objectMult->OnRpcChangeHealthFromServer(-3);
    EXPECT_FLOAT_EQ(player->health, playerHealth - 3) << "not on the server";
    runFrames(2);
}

TEST_F(HealthCallsTest, TheServerForwardsAClientsMaximumAndHealthBar) {
    int sent = callCounts().sent;
    player->objectMult->OnCmdChangeHealthMax(300);
    EXPECT_FLOAT_EQ(player->healthMax, 300);
    EXPECT_EQ(player->oma->healthMax(), 300 % 256);
    EXPECT_EQ(callCounts().sent, sent + 1);

    sent = callCounts().sent;
    player->objectMult->OnCmdChangePlayerHealthBar(42);
    EXPECT_FLOAT_EQ(player->health, 42);
    EXPECT_EQ(callCounts().sent, sent + 1);
    runFrames(2);
}

TEST_F(HealthCallsTest, TheHealthBarIsSentAtTheFramesEndAndNotForAnInactiveAgent) {
    int sent = callCounts().sent;
    cop->objectMult->ChangePlayerHealthBar();
    EXPECT_EQ(callCounts().sent, sent) << "it waits for the end of the frame";
    runFrames(1);
    EXPECT_GT(callCounts().sent, sent);

    cop->node()->setActive(false);
    runFrames(1);
    sent = callCounts().sent;
    cop->objectMult->ChangePlayerHealthBar();
    runFrames(1);
    EXPECT_EQ(callCounts().sent, sent);
}

TEST_F(HealthCallsTest, AClientMayReportTheHealthOfAnNpcButNotOfAPlayer) {
    const CallRow* row = nullptr;
    for (const CallRow& candidate : allCalls()) {
        if (candidate.signature.starts_with("ObjectMult.") && candidate.name == "CmdChangeHealthNPC") {
            row = &candidate;
        }
    }
    ASSERT_NE(row, nullptr);
    const Shared<NetworkConnection> owner = player->get<NetworkIdentity>()->connectionToClient;
    ASSERT_TRUE(owner);
    const auto idOf = [](const Ref<Agent>& agent) {
        WireWriter writer;
        writer.u32(agent->objectNetID);
        return writer.take();
    };
    EXPECT_TRUE(senderMayRun(*row, *player->objectMult, owner, idOf(cop)));
    EXPECT_FALSE(senderMayRun(*row, *player->objectMult, owner, idOf(player)));
}

}  // namespace
}  // namespace gorvanth
