// A host in this process, its player and a cop, which runs a step as a client would; and with a second player whose
// client is elsewhere, which tells which call a step sends, as the host or as a client.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/net/wire.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/network_session.h"
#include "net/remote_call.h"
#include "support/game_test.h"
#include "support/logged_errors.h"

namespace gorvanth {

/// The calls that the step sends, with their arguments as they go on the wire.
inline SentCalls callsSentBy(const std::function<void()>& step) {
    SentCalls& calls = sentCalls();
    calls = {.keep = true};
    step();
    const SentCalls sent = calls;
    calls = {};
    return sent;
}

/// The one call that the step sends, as its name and its arguments: "Name:arguments", or "several or none".
inline std::string theCallSentBy(const std::function<void()>& step) {
    const SentCalls sent = callsSentBy(step);
    return sent.names.size() == 1 ? sent.names[0] + ":" + sent.arguments[0] : std::string("several or none");
}

/// The name of the call that the step sends: "" for none, "several" for more than one.
inline std::string theCallNameSentBy(const std::function<void()>& step) {
    const List<std::string> names = callsSentBy(step).names;
    return names.empty() ? "" : names.size() > 1 ? "several" : names[0];
}

/// A host in this process, its player and a cop of the floor.
class HostAndCopTest : public GameTest {
protected:
    void SetUp() override {
        player = startInArena("Soldier", {.hostLan = 0});
        runFrames(2);
        cop = spawnAgent("Cop", at(3));
        runFrames(1);
    }

    /// Runs the step as this peer would if it were a client.
    static void asClient(const std::function<void()>& step) {
        gc->serverPlayer = false;
        step();
        gc->serverPlayer = true;
    }

    Ref<Agent> player;
    Ref<Agent> cop;
};

class CombatOnlineTest : public HostAndCopTest {
protected:
    void SetUp() override {
        HostAndCopTest::SetUp();
        other = spawnAgent("Hobo", at(-3));
        runFrames(1);
        other->isPlayer = 2;
    }

    /// The name of the call that the step sends: "" for none, "several" for more than one.
    static std::string sent(const std::function<void()>& step) { return theCallNameSentBy(step); }

    /// The same with the host playing a client's part for the step.
    static std::string sentAsClient(const std::function<void()>& step) {
        std::string name;
        asClient([&] { name = sent(step); });
        return name;
    }

    Ref<Agent> other;
};

/// The arguments of a call, written as its sender writes them.
template <class... T>
std::string argumentsOf(const T&... values) {
    WireWriter writer;
    (calls::writeArgument(writer, values), ...);
    return writer.take();
}

/// The second player's client as the host hears it: its commands arrive on its own connection, number 42, and the
/// lines that the host logs from then on are kept.
class GuestCommandsTest : public CombatOnlineTest {
protected:
    void SetUp() override {
        CombatOnlineTest::SetUp();
        guest = connectionOf(other, 42);
        logged.lines.clear();
    }

    /// A verified connection of a guest whose player is that agent.
    static Shared<NetworkConnection> connectionOf(const Ref<Agent>& guestsPlayer, int connectionId) {
        const Shared<NetworkConnection> connection = makeShared<NetworkConnection>();
        connection->connectionId = connectionId;
        connection->verified = true;
        connection->identity = guestsPlayer->get<NetworkIdentity>();
        guestsPlayer->get<NetworkIdentity>()->connectionToClient = connection;
        return connection;
    }

    /// That command, on that component, as the host receives it from that connection.
    static void receive(const Shared<NetworkConnection>& from, const NetworkComponent& component,
                        std::string_view signature, const std::string& arguments) {
        const CallRow* row = findCall(fnv1a(signature));
        ASSERT_NE(row, nullptr) << signature;
        WireWriter call;
        writeCallHeader(call, component.netId(), networkComponentIndex(component), row->id);
        call.raw(arguments);
        WireReader reader(call.bytes());
        // Each command here is judged on its own: the line a second that the host keeps of a guest's refusals would
        // hide all but the first of them.
        from->refusalLoggedAt = -1;
        netSession::receiveCall(from, true, reader);
    }

    /// The guest's command, on that component, as the host receives it from the guest's connection.
    void command(const NetworkComponent& component, std::string_view signature, const std::string& arguments) {
        receive(guest, component, signature, arguments);
    }

    bool loggedWith(std::string_view part) const { return logged.anyHolds(part); }

    Shared<NetworkConnection> guest;
    LoggedLines logged;
};

}  // namespace gorvanth
