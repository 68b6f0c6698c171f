// A device between the game and a real one that holds each packet back for a while and loses some unreliable ones.
#include <chrono>

#include "engine/math/random.h"
#include "engine/net/transport.h"

namespace gorvanth::engine {

namespace {

using Clock = std::chrono::steady_clock;

TransportFaults configured;
/// Each device made with the configured faults takes the next sequence of their seed.
int devicesMade = 0;

class FaultyTransport final : public Transport {
public:
    FaultyTransport(std::unique_ptr<Transport> device, const TransportFaults& faults, int sequence)
        : device_(std::move(device)), faults_(faults), random_(faults.seed * 7919 + sequence) {}
    FaultyTransport(const FaultyTransport&) = delete;
    FaultyTransport& operator=(const FaultyTransport&) = delete;

    /// A disconnect that still waits goes at once, so that the other end hears of it.
    ~FaultyTransport() override {
        for (const Held& held : held_.items()) {
            if (held.leaving) {
                device_->disconnect(held.peer, held.reason);
            }
        }
        device_->poll();
    }

    void send(int peer, Channel channel, std::string_view bytes) override {
        // Both draws are made for every packet, so that one channel's traffic does not shift the other's faults.
        const bool lost = random_.value() < faults_.unreliableLoss;
        const Clock::time_point due = dueTime(peer, channel);
        if (lost && channel == Channel::Unreliable) {
            return;
        }
        held_.add({.peer = peer, .channel = channel, .bytes = std::string(bytes), .due = due});
    }

    void disconnect(int peer, std::uint32_t reason) override {
        Clock::time_point due = Clock::now();
        for (const Lane& lane : lanes_.items()) {
            if (lane.peer == peer) {
                due = std::max(due, lane.lastDue);
            }
        }
        held_.add({.peer = peer, .due = due, .leaving = true, .reason = reason});
    }

    List<TransportEvent> poll() override {
        release(Clock::now());
        return device_->poll();
    }

    /// What is due by now goes on to the device, which sends it as it would at a poll.
    void sendQueued() override {
        release(Clock::now());
        device_->sendQueued();
    }

    float roundTripTime(int peer) const override { return device_->roundTripTime(peer); }
    void setPeerTimeout(int peer, PeerTimeout timeout) override { device_->setPeerTimeout(peer, timeout); }
    int port() const override { return device_->port(); }
    std::uint64_t bytesSent() const override { return device_->bytesSent(); }
    std::uint64_t bytesReceived() const override { return device_->bytesReceived(); }

private:
    struct Held {
        int peer = 0;
        Channel channel = Channel::Reliable;
        std::string bytes;
        Clock::time_point due;
        bool leaving = false;
        std::uint32_t reason = 0;
    };
    /// The last time a packet of one peer and channel was let go, which the next one may not come before.
    struct Lane {
        int peer = 0;
        Channel channel = Channel::Reliable;
        Clock::time_point lastDue;
    };

    Clock::time_point dueTime(int peer, Channel channel) {
        const int wait =
            random_.range(faults_.shortestDelay, std::max(faults_.shortestDelay, faults_.longestDelay) + 1);
        Clock::time_point due = Clock::now() + std::chrono::milliseconds(wait);
        for (Lane& lane : lanes_.items()) {
            if (lane.peer == peer && lane.channel == channel) {
                due = std::max(due, lane.lastDue);
                lane.lastDue = due;
                return due;
            }
        }
        lanes_.add({.peer = peer, .channel = channel, .lastDue = due});
        return due;
    }

    /// Lets go of what is due, in the order it was sent. An earlier packet of a lane is never due later than a later
    /// one, so the lanes keep their order.
    void release(Clock::time_point now) {
        List<Held> waiting;
        for (Held& held : held_.items()) {
            if (held.due > now) {
                waiting.add(std::move(held));
            } else if (held.leaving) {
                device_->disconnect(held.peer, held.reason);
            } else {
                device_->send(held.peer, held.channel, held.bytes);
            }
        }
        held_ = std::move(waiting);
    }

    std::unique_ptr<Transport> device_;
    TransportFaults faults_;
    Random random_;
    List<Held> held_;
    List<Lane> lanes_;
};

}  // namespace

void setTransportFaults(const TransportFaults& faults) {
    configured = faults;
    devicesMade = 0;
}

const TransportFaults& transportFaults() {
    return configured;
}

std::unique_ptr<Transport> withFaults(std::unique_ptr<Transport> device, const TransportFaults& faults) {
    if (!faults.any()) {
        return device;
    }
    return std::make_unique<FaultyTransport>(std::move(device), faults, devicesMade++);
}

}  // namespace gorvanth::engine
