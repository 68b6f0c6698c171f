/*
 * Pings real UDP listeners on loopback, each opened with port 0 so that the system picks a free
 * one and the test reads it back. One thread drives both ends: settle polls the listener in the
 * same loop that waits for the ping, and gathers the listener's events for tests that look at them
 * later.
 */
#include "engine/net/ping.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/net/transport.h"

namespace gorvanth::engine {
namespace {

/// Polls the ping, and the listener when there is one, until the ping is done or two seconds have passed.
bool settle(Ping& ping, Transport* listener, List<TransportEvent>* heard = nullptr) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < limit) {
        if (listener != nullptr) {
            List<TransportEvent> events = listener->poll();
            if (heard != nullptr) {
                heard->addAll(events);
            }
        }
        if (ping.isDone()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

TEST(Ping, AGameThatListensAnswersAndSeesTheVisitorLeave) {
    const std::unique_ptr<Transport> listener = listenUdp(0, 2);
    // The default port given here is 1, so an answer shows that the port written in the address
    // wins over it.
    Ping ping("127.0.0.1:" + std::to_string(listener->port()), 1);
    EXPECT_EQ(ping.time(), Ping::kNoAnswer);
    List<TransportEvent> heard;
    ASSERT_TRUE(settle(ping, listener.get(), &heard));
    EXPECT_GE(ping.time(), 0);
    EXPECT_LT(ping.time(), 2000);
    // The other end hears the visitor go without a word sent.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // The ping may be done before the visitor's leaving is heard, so the listener is polled on
    // until it has told of both events.
    while (heard.size() < 2 && std::chrono::steady_clock::now() < limit) {
        heard.addAll(listener->poll());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(heard.size(), 2);
    EXPECT_EQ(heard[0].kind, TransportEvent::Kind::Connected);
    EXPECT_EQ(heard[1].kind, TransportEvent::Kind::Disconnected);
}

TEST(Ping, TheDefaultPortServesAnAddressWithoutOneOrWithABadOne) {
    const std::unique_ptr<Transport> listener = listenUdp(0, 4);
    // The last port is a number, but above 65535, the highest that UDP has.
    for (const std::string address : {"127.0.0.1", "127.0.0.1:", "127.0.0.1:port", "127.0.0.1:70000"}) {
        SCOPED_TRACE(address);
        Ping ping(address, listener->port());
        ASSERT_TRUE(settle(ping, listener.get()));
        EXPECT_GE(ping.time(), 0);
    }
}

TEST(Ping, NoAnswerInTimeAndNoAddressAtAllEndWithoutATime) {
    int closed = 0;
    {
        const std::unique_ptr<Transport> gone = listenUdp(0, 1);
        closed = gone->port();
    }
    // The clock starts before the ping is made, so the time measured cannot fall short of the
    // ping's own 150 ms.
    const auto started = std::chrono::steady_clock::now();
    Ping silent("127.0.0.1:" + std::to_string(closed), 1, 150);
    ASSERT_TRUE(settle(silent, nullptr));
    EXPECT_EQ(silent.time(), Ping::kNoAnswer);
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(150));

    Ping nowhere("", 7777);
    EXPECT_TRUE(nowhere.isDone());
    EXPECT_EQ(nowhere.time(), Ping::kNoAnswer);
}

}  // namespace
}  // namespace gorvanth::engine
