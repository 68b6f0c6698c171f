// The UDP device, on ENet. It is used only from the main thread.
#include <array>
#include <chrono>
#include <optional>
#include <string>

#include <enet/enet.h>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/net/transport.h"

namespace gorvanth::engine {

namespace {

constexpr int kChannels = 2;
/// A UDP port is sixteen bits; a number beyond them would quietly stand for another port.
constexpr int kHighestPort = 65535;
/// How far the device's wait for an answer must have doubled (resent three times) before a peer silent for the
/// shorter of its two limits is dropped; the library's own 32 left a peer on a slow link to the longer one.
constexpr enet_uint32 kTimeoutLimit = 8;
/// The longest that a closing listener waits for what it still sends to be taken, and how often it looks meanwhile.
constexpr auto kLastWordsTime = std::chrono::milliseconds(500);
constexpr enet_uint32 kLastWordsPoll = 5;
/// Room for an IPv4 or IPv6 address as text.
constexpr std::size_t kAddressText = 64;

void startEnet() {
    static const bool started = [] {
        if (enet_initialize() != 0) {
            fail("the network library could not start");
        }
        return true;
    }();
    (void)started;
}

class UdpTransport final : public Transport {
public:
    UdpTransport(ENetHost* host, std::uint32_t joinCode) : host_(host), joinCode_(joinCode) {
        host_->maximumPacketSize = kLargestPacket;
    }
    UdpTransport(const UdpTransport&) = delete;
    UdpTransport& operator=(const UdpTransport&) = delete;

    ~UdpTransport() override {
        if (drainsOnClose_) {
            sendWhatIsQueued();
        }
        for (ENetPeer* peer : peers_) {
            if (peer != nullptr) {
                enet_peer_disconnect_now(peer, 0);
            }
        }
        enet_host_flush(host_);
        enet_host_destroy(host_);
    }

    void send(int peer, Channel channel, std::string_view bytes) override {
        ENetPeer* target = peerOf(peer);
        if (target == nullptr) {
            return;
        }
        const enet_uint32 flags = channel == Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
        if (enet_peer_send(target, static_cast<enet_uint8>(channel), packet) != 0) {
            enet_packet_destroy(packet);
            logWarning("a packet of {} bytes to peer {} could not be queued", bytes.size(), peer);
        }
    }

    void disconnect(int peer, std::uint32_t reason) override {
        if (ENetPeer* target = peerOf(peer)) {
            enet_peer_disconnect_later(target, reason);
        }
    }

    List<TransportEvent> poll() override {
        List<TransportEvent> events;
        ENetEvent event;
        while (enet_host_service(host_, &event, 0) > 0) {
            take(event, events);
        }
        enet_host_flush(host_);
        return events;
    }

    void sendQueued() override { enet_host_flush(host_); }

    std::uint64_t bytesSent() const override { return host_->totalSentData; }
    std::uint64_t bytesReceived() const override { return host_->totalReceivedData; }

    float roundTripTime(int peer) const override {
        const ENetPeer* target = peerOf(peer);
        return target != nullptr ? static_cast<float>(target->roundTripTime) / 1000 : 0;
    }

    void setPeerTimeout(int peer, PeerTimeout timeout) override {
        if (ENetPeer* target = peerOf(peer)) {
            enet_peer_timeout(target, kTimeoutLimit, static_cast<enet_uint32>(timeout.minimum),
                              static_cast<enet_uint32>(timeout.maximum));
        }
    }

    int port() const override {
        ENetAddress address{};
        if (enet_socket_get_address(host_->socket, &address) != 0) {
            return 0;
        }
        return address.port;
    }

    /// The peer that a connecting end will talk to.
    void remember(ENetPeer* peer) { idOf(peer); }
    /// A listening end that closes first sends what it still has for its peers: its last words to them, such as
    /// that the game closes, may stand in the queue behind a burst of other traffic.
    void drainOnClose() { drainsOnClose_ = true; }

private:
    bool anythingUnsent() const {
        for (const ENetPeer* peer : peers_) {
            // A peer asked to leave once its queue has gone out is still sent to.
            const bool sentTo = peer != nullptr && (peer->state == ENET_PEER_STATE_CONNECTED ||
                                                    peer->state == ENET_PEER_STATE_DISCONNECT_LATER);
            if (sentTo &&
                (!enet_list_empty(&peer->outgoingCommands) || !enet_list_empty(&peer->sentReliableCommands))) {
                return true;
            }
        }
        return false;
    }

    /// Lets the library send and have acknowledged what is queued, for a moment at most: a peer that no longer
    /// answers must not keep a closing game waiting.
    void sendWhatIsQueued() {
        const auto until = std::chrono::steady_clock::now() + kLastWordsTime;
        ENetEvent event;
        while (anythingUnsent() && std::chrono::steady_clock::now() < until) {
            if (enet_host_service(host_, &event, kLastWordsPoll) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE) {
                enet_packet_destroy(event.packet);
            }
        }
    }

    ENetPeer* peerOf(int peer) const { return peer >= 1 && peer <= peers_.size() ? peers_[peer - 1] : nullptr; }

    int idOf(ENetPeer* peer) {
        if (peer->data != nullptr) {
            return static_cast<int>(reinterpret_cast<std::intptr_t>(peer->data));
        }
        peers_.add(peer);
        peer->data = reinterpret_cast<void*>(static_cast<std::intptr_t>(peers_.size()));
        return peers_.size();
    }

    /// One line a second at most, which counts the games turned away before it: a program that knocks again and
    /// again with another code would otherwise fill the log.
    void noteWrongJoinCode() {
        const auto now = std::chrono::steady_clock::now();
        if (wrongCodeLoggedAt_ && now - *wrongCodeLoggedAt_ < std::chrono::seconds(1)) {
            ++wrongCodesHeldBack_;
            return;
        }
        logWarning(
            fmt::format("A game that gave the wrong join code is let go{}",
                        wrongCodesHeldBack_ > 0 ? fmt::format(" ({} more before it)", wrongCodesHeldBack_) : ""));
        wrongCodeLoggedAt_ = now;
        wrongCodesHeldBack_ = 0;
    }

    static std::string addressOf(const ENetPeer& peer) {
        std::array<char, kAddressText> text{};
        return enet_address_get_host_ip(&peer.address, text.data(), text.size()) == 0 ? std::string(text.data()) : "";
    }

    void take(ENetEvent& event, List<TransportEvent>& events) {
        if (event.type == ENET_EVENT_TYPE_CONNECT && joinCode_ != 0 && event.data != joinCode_) {
            noteWrongJoinCode();
            enet_peer_disconnect_now(event.peer, kWrongJoinCode);
            return;
        }
        if (event.type == ENET_EVENT_TYPE_DISCONNECT && event.peer->data == nullptr && joinCode_ != 0) {
            return;
        }
        const int peer = idOf(event.peer);
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                setPeerTimeout(peer, kDefaultPeerTimeout);
                events.add({.kind = TransportEvent::Kind::Connected, .peer = peer, .address = addressOf(*event.peer)});
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                peers_[peer - 1] = nullptr;
                event.peer->data = nullptr;
                events.add({.kind = TransportEvent::Kind::Disconnected, .peer = peer, .reason = event.data});
                break;
            case ENET_EVENT_TYPE_RECEIVE:
                events.add({.kind = TransportEvent::Kind::Received,
                            .peer = peer,
                            .channel = static_cast<Channel>(event.channelID),
                            .bytes = std::string(reinterpret_cast<const char*>(event.packet->data),
                                                 event.packet->dataLength)});
                enet_packet_destroy(event.packet);
                break;
            case ENET_EVENT_TYPE_NONE:
                break;
        }
    }

    ENetHost* host_;
    /// What a connecting game must give; 0 asks for nothing.
    std::uint32_t joinCode_ = 0;
    std::optional<std::chrono::steady_clock::time_point> wrongCodeLoggedAt_;
    int wrongCodesHeldBack_ = 0;
    /// By peer id - 1; a peer that went is null, and its id is not given again.
    List<ENetPeer*> peers_;
    bool drainsOnClose_ = false;
};

/// The port as the library takes it; one that no UDP port is fails instead of wrapping round to another.
enet_uint16 portOf(int port) {
    if (port < 0 || port > kHighestPort) {
        fail(fmt::format("there is no port {}", port));
    }
    return static_cast<enet_uint16>(port);
}

}  // namespace

std::unique_ptr<Transport> listenUdp(int port, int maxPeers, std::uint32_t joinCode) {
    ENetAddress address{.host = ENET_HOST_ANY, .port = portOf(port)};
    startEnet();
    ENetHost* host = enet_host_create(&address, static_cast<std::size_t>(maxPeers), kChannels, 0, 0);
    if (host == nullptr) {
        fail(fmt::format("cannot listen on port {}", port));
    }
    auto transport = std::make_unique<UdpTransport>(host, joinCode);
    transport->drainOnClose();
    return withFaults(std::move(transport), transportFaults());
}

std::unique_ptr<Transport> connectUdp(const std::string& address, int port, std::uint32_t joinCode) {
    const enet_uint16 targetPort = portOf(port);
    startEnet();
    ENetHost* host = enet_host_create(nullptr, 1, kChannels, 0, 0);
    if (host == nullptr) {
        fail("cannot open a socket");
    }
    ENetAddress target{.host = 0, .port = targetPort};
    if (enet_address_set_host(&target, address.c_str()) != 0) {
        enet_host_destroy(host);
        fail(fmt::format("cannot find the address {}", address));
    }
    ENetPeer* peer = enet_host_connect(host, &target, kChannels, joinCode);
    if (peer == nullptr) {
        enet_host_destroy(host);
        fail(fmt::format("cannot connect to {}:{}", address, port));
    }
    auto transport = std::make_unique<UdpTransport>(host, 0);
    transport->remember(peer);
    return withFaults(std::move(transport), transportFaults());
}

}  // namespace gorvanth::engine
