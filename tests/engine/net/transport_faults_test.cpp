/*
 * Puts one end of a transport pair behind withFaults and checks what delay and loss do to the
 * packets it sends. The tests that send first poll both ends, which takes the Connected events out
 * of the way, then send from the wrapped client and read at the server. A packet held back leaves
 * when the client is polled or told to send its queue, so polling the server alone would not bring
 * it.
 */
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/net/transport.h"

namespace gorvanth::engine {
namespace {

using Kind = TransportEvent::Kind;
using Clock = std::chrono::steady_clock;

/// What reached the far end in the given time, polling both ends all the while; its disconnects too when asked.
List<TransportEvent> arrivals(Transport& sender, Transport& receiver, std::chrono::milliseconds time,
                              bool withDisconnects = false) {
    List<TransportEvent> arrived;
    const auto limit = Clock::now() + time;
    while (Clock::now() < limit) {
        // The sender goes first, so that a packet that has just come due can be read in the same
        // turn.
        sender.poll();
        const List<TransportEvent> events = receiver.poll();
        for (const TransportEvent& event : events.items()) {
            if (event.kind == Kind::Received || (withDisconnects && event.kind == Kind::Disconnected)) {
                arrived.add(event);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return arrived;
}

TEST(TransportFaults, PacketsWaitTheirDelayAndKeepTheirOrderInEachChannel) {
    auto [server, plainClient] = makeTransportPair();
    auto client = withFaults(std::move(plainClient), {.shortestDelay = 50, .longestDelay = 150, .seed = 4});
    server->poll();
    client->poll();
    for (int index = 0; index < 40; ++index) {
        // Even numbers go reliable and odd ones unreliable, so the text of a packet tells which
        // channel it must arrive on.
        client->send(1, index % 2 == 0 ? Channel::Reliable : Channel::Unreliable, std::to_string(index));
    }
    // The 35 ms end well before the shortest delay of 50; the 200 ms that follow reach past the
    // longest of 150.
    EXPECT_TRUE(arrivals(*client, *server, std::chrono::milliseconds(35)).empty()) << "nothing before the least wait";
    const List<TransportEvent> arrived = arrivals(*client, *server, std::chrono::milliseconds(200));
    ASSERT_EQ(arrived.size(), 40) << "without loss every packet comes";
    // Order is kept for each channel by itself: 3 may come before 2, but not before 1. Starting at
    // -1 lets number 0 pass.
    int last[2] = {-1, -1};
    for (const TransportEvent& event : arrived.items()) {
        const int number = std::stoi(event.bytes);
        const int channel = static_cast<int>(event.channel);
        EXPECT_EQ(number % 2, channel);
        EXPECT_GT(number, last[channel]) << "an older packet never follows a newer one";
        last[channel] = number;
    }
}

TEST(TransportFaults, OnlyUnreliablePacketsAreLostAtAboutTheirShareAndADisconnectStillGoesWithItsReason) {
    auto [server, plainClient] = makeTransportPair();
    auto client = withFaults(std::move(plainClient), {.unreliableLoss = 0.05f, .seed = 9});
    server->poll();
    client->poll();
    constexpr int kPackets = 4000;
    for (int index = 0; index < kPackets; ++index) {
        client->send(1, Channel::Reliable, "r");
        client->send(1, Channel::Unreliable, "u");
    }
    // No poll comes between the last send and this, so the counts below also show that packets
    // sent before a disconnect still get through.
    client->disconnect(1, 5);
    const List<TransportEvent> arrived = arrivals(*client, *server, std::chrono::milliseconds(20), true);
    EXPECT_EQ(arrived.count(
                  [](const TransportEvent& event) { return event.kind == Kind::Disconnected && event.reason == 5; }),
              1);
    const int reliable = arrived.count([](const TransportEvent& event) { return event.bytes == "r"; });
    const int unreliable = arrived.count([](const TransportEvent& event) { return event.bytes == "u"; });
    EXPECT_EQ(reliable, kPackets);
    // A loss of 0.05 takes about 200 of 4000 and leaves 3800; the bounds of 3600 and 3920 leave
    // room for chance.
    EXPECT_GT(unreliable, kPackets * 90 / 100);
    EXPECT_LT(unreliable, kPackets * 98 / 100);
}

TEST(TransportFaults, WhatIsDueLeavesWhenTheQueueIsSentWithoutAPoll) {
    auto [server, plainClient] = makeTransportPair();
    // Some fault must be set, or withFaults would hand back the plain device; the packet goes
    // reliable so that the loss cannot take it.
    auto client = withFaults(std::move(plainClient), {.unreliableLoss = 0.05f, .seed = 3});
    server->poll();
    client->poll();
    client->send(1, Channel::Reliable, "now");
    client->sendQueued();
    const List<TransportEvent> arrived = server->poll();
    ASSERT_EQ(arrived.size(), 1) << "a packet with no wait goes as the frame ends, not at the sender's next poll";
    EXPECT_EQ(arrived[0].bytes, "now");
}

TEST(TransportFaults, NoFaultsLeaveTheDeviceAsItIs) {
    auto [server, client] = makeTransportPair();
    // The address is noted before the move, which leaves client empty.
    Transport* device = client.get();
    EXPECT_EQ(withFaults(std::move(client), {}).get(), device);
}

}  // namespace
}  // namespace gorvanth::engine
