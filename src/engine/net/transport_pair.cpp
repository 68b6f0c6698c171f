// Two ends of a link in memory. What one end sends reaches the other at the other's next poll after the sender's own
// poll, as a packet over a socket would; the unreliable channel loses nothing here.
#include <deque>

#include "engine/base/log.h"
#include "engine/net/transport.h"

namespace gorvanth::engine {

namespace {

// Each end knows the other as this peer id; send and disconnect ignore any other.
constexpr int kOtherEnd = 1;

/// What both ends share: the packets under way to each.
struct Link {
    // Indexed by the receiving end: side 0 pushes into toEnd[1] and polls toEnd[0].
    std::deque<TransportEvent> toEnd[2];
    // Goes false once, by whichever end disconnects or is destroyed first, so that neither end
    // hears of a second disconnect.
    bool open = true;
};

class PairEnd final : public Transport {
public:
    PairEnd(std::shared_ptr<Link> link, int side) : link_(std::move(link)), side_(side) {}

    ~PairEnd() override {
        // When a disconnect or the other end has already closed the link, the Disconnected event
        // is already queued and nothing is added.
        if (link_->open) {
            link_->open = false;
            link_->toEnd[1 - side_].push_back({.kind = TransportEvent::Kind::Disconnected, .peer = kOtherEnd});
        }
    }

    void send(int peer, Channel channel, std::string_view bytes) override {
        if (peer != kOtherEnd || !link_->open) {
            return;
        }
        if (bytes.size() > kLargestPacket) {
            logWarning("a packet of {} bytes is over the limit and is not sent", bytes.size());
            return;
        }
        // Kept in this end's own list, out of the other's reach until sendQueued moves it into the
        // link.
        outgoing_.add({.kind = TransportEvent::Kind::Received,
                       .peer = kOtherEnd,
                       .channel = channel,
                       .bytes = std::string(bytes)});
    }

    void disconnect(int peer, std::uint32_t reason) override {
        if (peer != kOtherEnd || !link_->open) {
            return;
        }
        link_->open = false;
        link_->toEnd[1 - side_].push_back(
            {.kind = TransportEvent::Kind::Disconnected, .peer = kOtherEnd, .reason = reason});
        // The end that asked gets its own Disconnected at its next poll, with reason 0, since the
        // reason given is for the other end.
        link_->toEnd[side_].push_back({.kind = TransportEvent::Kind::Disconnected, .peer = kOtherEnd});
    }

    List<TransportEvent> poll() override {
        sendQueued();
        List<TransportEvent> events;
        std::deque<TransportEvent>& incoming = link_->toEnd[side_];
        while (!incoming.empty()) {
            events.add(std::move(incoming.front()));
            incoming.pop_front();
        }
        return events;
    }

    void sendQueued() override {
        for (TransportEvent& event : outgoing_.items()) {
            link_->toEnd[1 - side_].push_back(std::move(event));
        }
        // The events above were moved from, so they must go before the next call would push them
        // again.
        outgoing_.clear();
    }

    float roundTripTime(int /*peer*/) const override { return 0; }
    void setPeerTimeout(int /*peer*/, PeerTimeout /*timeout*/) override {}
    int port() const override { return 0; }

private:
    // Shared, so the queues outlive the end that goes first and the other can still poll what was
    // sent to it.
    std::shared_ptr<Link> link_;
    int side_;
    List<TransportEvent> outgoing_;
};

}  // namespace

std::pair<std::unique_ptr<Transport>, std::unique_ptr<Transport>> makeTransportPair() {
    auto link = std::make_shared<Link>();
    // Queued before either end exists, so the first event that each end polls is Connected, ahead
    // of any packet.
    link->toEnd[0].push_back({.kind = TransportEvent::Kind::Connected, .peer = kOtherEnd});
    link->toEnd[1].push_back({.kind = TransportEvent::Kind::Connected, .peer = kOtherEnd});
    return {std::make_unique<PairEnd>(link, 0), std::make_unique<PairEnd>(link, 1)};
}

}  // namespace gorvanth::engine
