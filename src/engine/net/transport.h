// The network device: datagrams between this game and others, in two channels. UDP for real games; an in-process
// pair for tests that need two ends without a socket. Nothing here knows what the bytes mean.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/list.h"

namespace gorvanth::engine {

enum class Channel : std::uint8_t {
    Reliable = 0,    ///< reliable and in order
    Unreliable = 1,  ///< may be lost; an older packet never follows a newer one
};

/// The largest packet that either end sends or takes.
inline constexpr int kLargestPacket = 4 * 1024 * 1024;
/// How long a peer may answer nothing before it is dropped, in milliseconds. No peer is dropped before `minimum`; one
/// silent that long is dropped once the device has also resent to it a few times, which on any but a very slow link
/// has happened by then, and one silent for `maximum` is dropped whatever the link. The device only looks when a
/// resend falls due, and it doubles its wait between resends, so a drop comes up to as late again as its limit.
struct PeerTimeout {
    int minimum = 0;
    int maximum = 0;

    /// One limit for both.
    static constexpr PeerTimeout exactly(int milliseconds) {
        return {.minimum = milliseconds, .maximum = milliseconds};
    }
};
/// Every peer's, unless the game asks for another. The game's own longest stalls (a host building the next floor, a
/// guest taking a floor over, on a heavily loaded machine) stay under a second, and a host has been seen to stall
/// about 5 s; 8 s are kept. A peer that is really gone is dropped after 8 to 16 s on a quick link, and 24 s at most
/// on a very slow one.
inline constexpr PeerTimeout kDefaultPeerTimeout{.minimum = 8000, .maximum = 12000};
/// The reason a listener gives a game that connected without the code it asks for. It stands well clear of the small
/// numbers that a game gives as its own reasons.
inline constexpr std::uint32_t kWrongJoinCode = 1000;

struct TransportEvent {
    enum class Kind { Connected, Disconnected, Received };
    Kind kind = Kind::Received;
    int peer = 0;
    Channel channel = Channel::Reliable;
    std::string bytes;
    /// What the other end gave as its reason for a disconnect; 0 when it gave none or timed out.
    std::uint32_t reason = 0;
    /// Where a peer that connected comes from, as an IP address in text; empty where the device cannot tell.
    std::string address;
};

class Transport {
public:
    virtual ~Transport() = default;

    /// Queues the packet; nothing leaves before the next poll.
    virtual void send(int peer, Channel channel, std::string_view bytes) = 0;
    /// Asks the peer to go; its Disconnected event follows.
    virtual void disconnect(int peer, std::uint32_t reason) = 0;
    /// Sends what is queued and takes what has arrived, in arrival order.
    virtual List<TransportEvent> poll() = 0;
    /// Sends what is queued and takes nothing; a device that cannot leaves it for the next poll.
    virtual void sendQueued() {}
    /// The measured time for a packet there and back, in seconds; 0 before anything was measured.
    virtual float roundTripTime(int peer) const = 0;
    /// How long a silent peer is kept.
    virtual void setPeerTimeout(int peer, PeerTimeout timeout) = 0;
    /// The local port, which a listener started on port 0 chose.
    virtual int port() const = 0;
    /// The bytes that went out and came in on the device so far, headers included; 0 where nothing is counted.
    virtual std::uint64_t bytesSent() const { return 0; }
    virtual std::uint64_t bytesReceived() const { return 0; }
};

/// Listens for up to `maxPeers` games on every local address. Port 0 picks a free one. Throws an Error on failure.
/// With a join code other than 0, a game that connects with another code is let go at once, with `kWrongJoinCode`,
/// and never becomes a peer.
std::unique_ptr<Transport> listenUdp(int port, int maxPeers, std::uint32_t joinCode = 0);
/// Starts to connect to one game, giving it the join code; the Connected event, or a Disconnected one, follows.
std::unique_ptr<Transport> connectUdp(const std::string& address, int port, std::uint32_t joinCode = 0);
/// Two ends joined in memory: the first listens and the second connects, as peer 1 of each other.
std::pair<std::unique_ptr<Transport>, std::unique_ptr<Transport>> makeTransportPair();

/// A poor network, for soaks and tests of play over one: the game itself never asks for it. Each packet that a device
/// sends waits before it leaves, and a share of the unreliable ones never leave. Packets of one peer and channel keep
/// their order, as the channels promise.
struct TransportFaults {
    /// Share of the unreliable packets that are lost, from 0 to 1.
    float unreliableLoss = 0;
    /// Each packet waits a time drawn evenly between these, in milliseconds.
    int shortestDelay = 0;
    int longestDelay = 0;
    /// The losses and waits follow this seed, one sequence per device.
    int seed = 1;

    bool any() const { return unreliableLoss > 0 || longestDelay > 0; }
};

/// The faults that the UDP devices made from now on suffer; none by default.
void setTransportFaults(const TransportFaults& faults);
const TransportFaults& transportFaults();
/// The device, suffering the faults; the device itself when there are none.
std::unique_ptr<Transport> withFaults(std::unique_ptr<Transport> device, const TransportFaults& faults);

}  // namespace gorvanth::engine
