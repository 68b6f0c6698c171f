/*
 * Hand-built call messages are fed to netSession::receiveCall as if a chosen connection had sent
 * them, and the tests check whether the receiver ran and what was logged. message() turns a call's
 * name and its argument bytes into a message, receive() hands it to the server or client side, and
 * loggedWith() counts the captured lines that hold a text. Most tests send CmdStopCombat to the
 * cop, because its effect is easy to see in clientSaysStop. The last test makes a real call
 * instead, and has to run a frame before that call arrives.
 */
#include <gtest/gtest.h>

#include "agents/combat.h"
#include "net/combat/combat_online_fixture.h"
#include "net/network_client.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/network_server.h"
#include "net/network_session.h"
#include "net/object_mult_object.h"
#include "net/object_mult_playfield.h"
#include "net/remote_call.h"
#include "support/logged_errors.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

/// A host in this process and a cop, with the warnings and errors that the network logs from then on.
class CallDispatchTest : public HostAndCopTest {
protected:
    void SetUp() override {
        HostAndCopTest::SetUp();
        // Clearing after the base set-up keeps what starting the host logged out of the exact
        // counts below.
        logged.lines.clear();
    }

    /// A client that the server has admitted.
    static Shared<NetworkConnection> connection(int id) {
        // Only the id and the flag are set. To own an agent, the connection must also be assigned
        // to the connectionToClient of that agent's identity.
        const auto made = makeShared<NetworkConnection>();
        made->connectionId = id;
        made->verified = true;
        return made;
    }

    // The first row that starts with the prefix wins, so callers include the opening parenthesis:
    // "CmdStopCombat(" cannot match a longer method name. An unknown name throws, which fails the
    // test instead of sending a wrong id.
    static const CallRow& rowNamed(std::string_view prefix) {
        for (const CallRow& row : allCalls()) {
            if (row.signature.starts_with(prefix)) {
                return row;
            }
        }
        throw std::runtime_error(std::string(prefix));
    }

    /// A call message for the agent's base component, with the arguments already written.
    std::string message(std::string_view call, const std::string& arguments) const {
        return message(*cop->objectMultPlayfield, call, arguments);
    }

    // The arguments go in raw behind the header, with no check against the call's signature. That
    // lets a test send too few or too many bytes under a valid call id.
    static std::string message(const NetworkComponent& component, std::string_view call, const std::string& arguments) {
        WireWriter writer;
        writeCallHeader(writer, component.netId(), networkComponentIndex(component), rowNamed(call).id);
        writer.raw(arguments);
        return writer.take();
    }

    std::string copsId() const {
        WireWriter writer;
        writer.u32(cop->objectMultPlayfield->netId());
        return writer.take();
    }

    // Each call reads from a fresh reader, so the same bytes can be delivered several times.
    void receive(const Shared<NetworkConnection>& from, bool onServer, const std::string& bytes) {
        WireReader reader(bytes);
        netSession::receiveCall(from, onServer, reader);
    }

    int loggedWith(std::string_view part) const { return logged.countHolding(part); }

    LoggedLines logged{LogLevel::Warning};
};

TEST_F(CallDispatchTest, ACommandOnAnotherPlayersAgentIsDroppedAndItsReceiverDoesNotRun) {
    ASSERT_NE(cop->objectMultPlayfield->netId(), 0U);
    const Shared<NetworkConnection> owner = connection(42);
    cop->objectMultPlayfield->networkIdentity->connectionToClient = owner;
    cop->mostRecentGoal = "Battle";
    const std::string stopCombat = message("ObjectMultPlayfield.CmdStopCombat(", copsId());

    // Connection 43 is verified, so ownership is the only ground left for refusing it.
    receive(connection(43), true, stopCombat);
    EXPECT_FALSE(cop->combat->clientSaysStop);
    EXPECT_EQ(loggedWith("Command CmdStopCombat on"), 1);
    EXPECT_EQ(loggedWith("does not own it"), 1);

    // The same bytes from the owner do run, which shows that the message itself was good.
    receive(owner, true, stopCombat);
    EXPECT_TRUE(cop->combat->clientSaysStop);
}

TEST_F(CallDispatchTest, UntilAClientIsVerifiedItsCommandsAreDroppedOnceLoggedAndNotRun) {
    const Shared<NetworkConnection> stranger = connection(44);
    stranger->verified = false;
    // The stranger owns the agent, so the drop can only come from the missing verification.
    cop->objectMultPlayfield->networkIdentity->connectionToClient = stranger;
    cop->mostRecentGoal = "Battle";
    const std::string stopCombat = message("ObjectMultPlayfield.CmdStopCombat(", copsId());

    receive(stranger, true, stopCombat);
    receive(stranger, true, stopCombat);
    EXPECT_FALSE(cop->combat->clientSaysStop);
    EXPECT_EQ(loggedWith("which has not said who it is"), 1);

    // The flag is looked at for each call, so an earlier refusal does not stick to the connection.
    stranger->verified = true;
    receive(stranger, true, stopCombat);
    EXPECT_TRUE(cop->combat->clientSaysStop);
}

TEST_F(CallDispatchTest, AClientNotYetVerifiedMayStillAskForAThingsStateAgain) {
    const Ref<ObjectMultObject> chest = spawnObject("ChestBasic", at(4))->ora;
    // These frames let the chest get its net id and finish its first sending. With waitingToSend
    // false beforehand, a true value later must come from the command.
    runFrames(2);
    ASSERT_NE(chest->netId(), 0U);
    ASSERT_FALSE(chest->waitingToSend);
    const Shared<NetworkConnection> joining = connection(46);
    joining->verified = false;

    // This command needs no authority, so the connection does not have to own the chest either.
    receive(joining, true, message(*chest, "ObjectMultObject.CmdForceSyncAllVariables(", {}));
    EXPECT_TRUE(chest->waitingToSend);
    EXPECT_EQ(loggedWith("which has not said who it is"), 0);
}

TEST_F(CallDispatchTest, OnceTheHostLetsAClientGoWhatStillArrivesFromItIsDroppedOnceLoggedAndNotRun) {
    const Shared<NetworkConnection> owner = connection(45);
    cop->objectMultPlayfield->networkIdentity->connectionToClient = owner;
    cop->mostRecentGoal = "Battle";
    const std::string stopCombat = message("ObjectMultPlayfield.CmdStopCombat(", copsId());

    netSession::disconnect(owner, kDisconnectNoReason);
    receive(owner, true, stopCombat);
    receive(owner, true, stopCombat);
    EXPECT_FALSE(cop->combat->clientSaysStop);
    EXPECT_EQ(loggedWith("Command CmdStopCombat from connection 45, which the host has let go, is dropped."), 1);
    // Dropped calls still count as received: two arrive, one line is logged and none runs.
    EXPECT_EQ(owner->callsReceived, 2);
}

TEST_F(CallDispatchTest, ACallOnTheWrongSideIsRefusedWithItsName) {
    const Shared<NetworkConnection> local = NetworkClient::connection();
    receive(local, false, message("ObjectMultPlayfield.CmdStopCombat(", copsId()));
    EXPECT_EQ(loggedWith("Command CmdStopCombat called on client."), 1);

    // The argument is written properly, so that the refusal is about the side and not about a
    // damaged message.
    WireWriter disappearing;
    disappearing.boolean(false);
    receive(local, true, message("ObjectMultPlayfield.RpcDestroy(", disappearing.bytes()));
    EXPECT_EQ(loggedWith("RPC RpcDestroy called on server."), 1);
    EXPECT_TRUE(cop->node()->activeSelf());
}

TEST_F(CallDispatchTest, DamagedCallsAreDroppedWithOneLinePerConnectionAndCall) {
    cop->mostRecentGoal = "Battle";
    const Shared<NetworkConnection> local = NetworkClient::connection();
    // One message ends inside the uint and the other has a byte left over. Both are malformed, as
    // the arguments must fill the message exactly.
    const std::string cut = message("ObjectMultPlayfield.CmdStopCombat(", copsId().substr(0, 2));
    const std::string trailing = message("ObjectMultPlayfield.CmdStopCombat(", copsId() + "x");
    receive(local, true, cut);
    receive(local, true, trailing);
    EXPECT_EQ(loggedWith("Malformed CmdStopCombat"), 1);
    // The second damaged message on the local connection added no line, but another connection
    // gets a line of its own, which makes two.
    receive(connection(0), true, cut);
    EXPECT_EQ(loggedWith("Malformed CmdStopCombat"), 2);
    EXPECT_FALSE(cop->combat->clientSaysStop);

    WireWriter unknown;
    // The object exists and only the call id is unknown; the log prints that id in hexadecimal.
    writeCallHeader(unknown, cop->objectMultPlayfield->netId(), 0, 0x12345678);
    receive(local, true, unknown.bytes());
    EXPECT_EQ(loggedWith("unknown id 12345678"), 1);
    WireWriter nobody;
    // Here the call id is known and the argument whole, so what fails is finding an object with
    // that net id.
    writeCallHeader(nobody, 999999, 0, rowNamed("ObjectMultPlayfield.CmdStopCombat(").id);
    nobody.u32(1);
    receive(local, true, nobody.bytes());
    EXPECT_EQ(loggedWith("CmdStopCombat for net id 999999"), 1);
}

TEST_F(CallDispatchTest, TheHostsOwnCallReachesItAtTheNextPumpAndActsOnlyOnce) {
    const int before = callCounts().received;
    cop->objectMultPlayfield->RpcDisappearWarZoneSpecial();
    EXPECT_EQ(callCounts().received, before) << "nothing is delivered inside a send";
    runFrames(1);
    EXPECT_EQ(callCounts().received, before + 1);
    EXPECT_TRUE(cop->node()->activeSelf()) << "the host has acted already";
    // The streamed first line is evaluated only if the check fails, so an empty list is never
    // asked for it.
    EXPECT_EQ(logged.lines.size(), 0) << logged.lines.first();
}

}  // namespace
}  // namespace gorvanth
