#include "engine/net/transport.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/base/error.h"

namespace gorvanth::engine {
namespace {

using Kind = TransportEvent::Kind;

/// Two ends, each with what it has taken and not yet looked at.
struct Ends {
    std::unique_ptr<Transport> server;
    std::unique_ptr<Transport> client;
    List<TransportEvent> arrived[2];

    /// Polls both until the end (0 the server, 1 the client) has an event of that kind, for at most two seconds.
    TransportEvent await(int end, Kind kind) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < limit) {
            arrived[0].addAll(server->poll());
            arrived[1].addAll(client->poll());
            for (int index = 0; index < arrived[end].size(); ++index) {
                if (arrived[end][index].kind == kind) {
                    const TransportEvent event = arrived[end][index];
                    arrived[end].removeAt(index);
                    return event;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ADD_FAILURE() << "no event of kind " << static_cast<int>(kind);
        return {};
    }
};

TEST(Transport, UdpEndsOnLoopbackConnectCarryBothChannelsAndPartWithAReason) {
    Ends ends{.server = listenUdp(0, 2)};
    ASSERT_GT(ends.server->port(), 0);
    ends.client = connectUdp("127.0.0.1", ends.server->port());
    const TransportEvent joined = ends.await(0, Kind::Connected);
    ends.await(1, Kind::Connected);

    ends.client->send(1, Channel::Reliable, "ordered");
    const TransportEvent reliable = ends.await(0, Kind::Received);
    EXPECT_EQ(reliable.bytes, "ordered");
    EXPECT_EQ(reliable.channel, Channel::Reliable);
    ends.server->send(joined.peer, Channel::Unreliable, std::string("\0\1", 2));
    const TransportEvent unreliable = ends.await(1, Kind::Received);
    EXPECT_EQ(unreliable.bytes, std::string("\0\1", 2));
    EXPECT_EQ(unreliable.channel, Channel::Unreliable);

    ends.server->disconnect(joined.peer, 7);
    EXPECT_EQ(ends.await(1, Kind::Disconnected).reason, 7U);
}

// A listener that closes right after a burst sends its peer all of it, the last message too, before the link ends:
// a host's word that it closes the game comes last, behind what the library's window still holds back. The peer,
// another game, goes on polling on its own while the host closes.
TEST(Transport, AListenerThatClosesAfterABurstSendsItsLastMessageBeforeTheLinkEnds) {
    constexpr int kBurst = 400;
    Ends ends{.server = listenUdp(0, 2)};
    ends.client = connectUdp("127.0.0.1", ends.server->port());
    const TransportEvent joined = ends.await(0, Kind::Connected);
    ends.await(1, Kind::Connected);
    for (int packet = 0; packet < kBurst; ++packet) {
        ends.server->send(joined.peer, Channel::Reliable, std::string(1000, 'x'));
    }
    ends.server->send(joined.peer, Channel::Reliable, "last");
    bool heardLast = false;
    bool ended = false;
    std::thread peer([&] {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!ended && !heardLast && std::chrono::steady_clock::now() < limit) {
            for (const TransportEvent& event : ends.client->poll().items()) {
                heardLast = heardLast || (event.kind == Kind::Received && event.bytes == "last");
                ended = ended || event.kind == Kind::Disconnected;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    ends.server.reset();
    peer.join();
    EXPECT_TRUE(heardLast);
}

// A port typed as 112849 would otherwise be 47313, and a game would listen or knock where nobody asked it to.
TEST(Transport, APortThatNoUdpPortIsIsRefusedAndNotWrappedRoundToAnother) {
    const std::unique_ptr<Transport> server = listenUdp(0, 2);
    const int wrapped = server->port() + 65536;
    EXPECT_THROW(connectUdp("127.0.0.1", wrapped), Error);
    EXPECT_THROW(connectUdp("127.0.0.1", -1), Error);
    EXPECT_THROW(listenUdp(wrapped, 2), Error);
    EXPECT_THROW(listenUdp(70000, 2), Error);
    EXPECT_NO_THROW(connectUdp("127.0.0.1", 65535));
}

TEST(Transport, ThePairDeliversInOrderAfterTheSendersPollAndTellsWhenAnEndGoes) {
    auto [server, client] = makeTransportPair();
    EXPECT_EQ(server->poll().first().kind, Kind::Connected);
    EXPECT_EQ(client->poll().first().kind, Kind::Connected);

    client->send(1, Channel::Reliable, "one");
    client->send(1, Channel::Unreliable, "two");
    EXPECT_TRUE(server->poll().empty());
    client->poll();
    const List<TransportEvent> arrived = server->poll();
    ASSERT_EQ(arrived.size(), 2);
    EXPECT_EQ(arrived[0].bytes, "one");
    EXPECT_EQ(arrived[1].bytes, "two");
    EXPECT_EQ(arrived[1].channel, Channel::Unreliable);

    client.reset();
    EXPECT_EQ(server->poll().first().kind, Kind::Disconnected);
}

}  // namespace
}  // namespace gorvanth::engine

namespace gorvanth::engine {
namespace {

TEST(Transport, AListenerWithAJoinCodeLetsGoAGameThatGivesAnotherAndNeverCountsItAsAPeer) {
    Ends wrong{.server = listenUdp(0, 2, 350417)};
    wrong.client = connectUdp("127.0.0.1", wrong.server->port(), 350418);
    EXPECT_EQ(wrong.await(1, Kind::Disconnected).reason, kWrongJoinCode);
    EXPECT_FALSE(wrong.arrived[0].any([](const TransportEvent& event) { return event.kind == Kind::Connected; }));

    Ends right{.server = listenUdp(0, 2, 350417)};
    right.client = connectUdp("127.0.0.1", right.server->port(), 350417);
    EXPECT_EQ(right.await(0, Kind::Connected).peer, 1);
}

}  // namespace
}  // namespace gorvanth::engine
