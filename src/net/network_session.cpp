#include "net/network_session.h"

#include <chrono>
#include <memory>
#include <thread>

#include "engine/scene/frame.h"
#include "net/network_client.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/network_server.h"
#include "net/relay_transport.h"
#include "net/remote_call.h"
#include "net/sender_log_scope.h"

namespace gorvanth {

namespace {

/// A message that waits for the next pump.
struct Queued {
    Shared<NetworkConnection> connection;  ///< the server's end, or none for a message to the server
    Channel channel = Channel::Reliable;
    std::string bytes;
};

/// The packet being gathered for one peer and channel.
struct Outgoing {
    int peer = 0;
    Channel channel = Channel::Reliable;
    WireWriter packet;
};

/// How long a device that has said goodbye is kept, at most, in seconds.
constexpr float kGoodbyeTime = 1;

struct Session {
    std::unique_ptr<Transport> server;
    std::unique_ptr<Transport> client;
    /// The device of a client that has stopped. A server that hears a goodbye drops unread whatever came with it, so
    /// the device stays until the server has taken all it sent and let it go, or until `leavingUntil` (real seconds).
    std::unique_ptr<Transport> leavingClient;
    float leavingUntil = 0;
    /// The same for a server that has stopped: a guest that hears the goodbye drops unread the host's last words, such
    /// as its word that it quits, so the device stays until every guest has gone or until `serverLeavingUntil`.
    std::unique_ptr<Transport> leavingServer;
    int guestsLeaving = 0;
    float serverLeavingUntil = 0;
    Shared<NetworkConnection> clientConnection;
    /// A host's messages between its own server and client, in send order.
    List<Queued> loopback;
    List<Outgoing> toClients;
    List<Outgoing> toServer;
    int maxConnections = 0;
    /// What the devices already closed had sent and received.
    netSession::Traffic closed;
};

Session session;

void keepTraffic(const std::unique_ptr<Transport>& device) {
    if (device) {
        session.closed.sent += device->bytesSent();
        session.closed.received += device->bytesReceived();
    }
}

/// Frames the message into the packet gathered for that peer and channel, which goes first when it would grow too
/// large. Nothing is built beside the packet.
void append(List<Outgoing>& packets, Transport& device, int peer, Channel channel, MessageKind kind,
            std::string_view body) {
    const std::size_t size = kMessageHeaderBytes + body.size();
    if (size > kLargestPacket) {
        logError("a message of {} bytes is over the largest packet and is not sent", size);
        return;
    }
    Outgoing* open = nullptr;
    for (Outgoing& packet : packets.items()) {
        if (packet.peer == peer && packet.channel == channel) {
            open = &packet;
        }
    }
    if (open != nullptr && open->packet.size() + static_cast<int>(size) > kLargestPacket) {
        device.send(peer, channel, open->packet.bytes());
        open->packet.clear();
    }
    if (open == nullptr) {
        packets.add({.peer = peer, .channel = channel});
        open = &packets.items().back();
    }
    open->packet.u8(static_cast<std::uint8_t>(kind));
    open->packet.u32(static_cast<std::uint32_t>(body.size()));
    open->packet.raw(body);
}

std::string frame(MessageKind kind, std::string_view body) {
    WireWriter message;
    message.u8(static_cast<std::uint8_t>(kind));
    message.u32(static_cast<std::uint32_t>(body.size()));
    message.raw(body);
    return message.take();
}

void flush(List<Outgoing>& packets, Transport* device) {
    for (Outgoing& packet : packets.items()) {
        if (device != nullptr && packet.packet.size() > 0) {
            device->send(packet.peer, packet.channel, packet.packet.bytes());
        }
    }
    packets.clear();
}

/// Splits a packet into its messages. A damaged packet is dropped from the damage on, with one line.
template <class Handle>
void eachMessage(std::string_view packet, std::string_view from, Handle&& handle) {
    WireReader reader(packet);
    while (!reader.atEnd()) {
        try {
            if (reader.left() < kMessageHeaderBytes) {
                throw WireError("a message header is cut short");
            }
            const auto kind = static_cast<MessageKind>(reader.u8());
            WireReader body = reader.sized();
            handle(kind, body);
        } catch (const WireError& error) {
            logWarning("A damaged packet from {} is dropped: {}", from, error.what());
            return;
        }
    }
}

Shared<NetworkConnection> connectionOfPeer(int peer) {
    for (const Shared<NetworkConnection> connection : NetworkServer::connections) {
        if (connection && connection->connectionId == peer) {
            return connection;
        }
    }
    return {};
}

void handleServerEvent(TransportEvent& event) {
    using Kind = TransportEvent::Kind;
    if (event.kind == Kind::Connected) {
        auto connection = makeShared<NetworkConnection>();
        connection->connectionId = event.peer;
        connection->address = event.address;
        connection->connectedAt = Time::realTime();
        netSession::serverConnected(connection);
        return;
    }
    const Shared<NetworkConnection> connection = connectionOfPeer(event.peer);
    if (!connection) {
        return;
    }
    if (event.kind == Kind::Disconnected) {
        netSession::serverDisconnected(connection);
        return;
    }
    // A damaged packet is the sender's refusal like a forged call, and as limited in what it has the host write.
    const SenderLogScope limit(connection, "packet");
    eachMessage(event.bytes, fmt::format("connection {}", event.peer),
                [&](MessageKind kind, WireReader& body) { netSession::serverReceive(connection, kind, body); });
}

void handleClientEvent(TransportEvent& event) {
    using Kind = TransportEvent::Kind;
    if (event.kind == Kind::Connected) {
        netSession::clientConnected();
    } else if (event.kind == Kind::Disconnected) {
        netSession::clientDisconnected(event.reason);
    } else {
        RelayTransport::heardServer();
        eachMessage(event.bytes, "the server",
                    [](MessageKind kind, WireReader& body) { netSession::clientReceive(kind, body); });
    }
}

/// What a message to a remote client carries, for the tally: its kind and what it is about.
std::string whatItCarries(MessageKind kind, std::string_view body) {
    WireReader reader(body);
    try {
        switch (kind) {
            case MessageKind::State: {
                const Ref<NetworkIdentity> identity = NetworkServer::FindLocalObject(reader.u32());
                const int index = reader.u8();
                if (identity && index < identity->networkComponents.size() && identity->networkComponents[index]) {
                    const NetworkComponent& component = *identity->networkComponents[index];
                    return "State " + calls::className(typeid(component));
                }
                return "State";
            }
            case MessageKind::Call: {
                reader.u32();
                reader.u8();
                const CallRow* row = findCall(reader.u32());
                return row != nullptr ? row->name : "Call";
            }
            case MessageKind::Spawn:
                reader.u32();
                return "Spawn " + reader.text();
            case MessageKind::Transform:
                return "Transform";
            case MessageKind::Destroy:
                return "Destroy";
            case MessageKind::Unspawn:
                return "Unspawn";
            default:
                return fmt::format("Kind {}", static_cast<int>(kind));
        }
    } catch (const WireError&) {
        return fmt::format("Kind {}", static_cast<int>(kind));
    }
}

void tallySent(MessageKind kind, std::string_view body) {
    netSession::MessageCount& count = netSession::sentTally().byWhat.getOrAdd(whatItCarries(kind, body));
    ++count.messages;
    count.bytes += kMessageHeaderBytes + static_cast<std::int64_t>(body.size());
}

}  // namespace

netSession::SentTally& netSession::sentTally() {
    static SentTally tally;
    return tally;
}

void netSession::deliverLoopback() {
    const List<Queued> queued = std::exchange(session.loopback, {});
    for (const Queued& message : queued.items()) {
        eachMessage(message.bytes, "this host", [&](MessageKind kind, WireReader& body) {
            if (message.connection) {
                netSession::clientReceive(kind, body);
            } else if (const Shared<NetworkConnection> local = connectionOfPeer(kLocalConnectionId)) {
                netSession::serverReceive(local, kind, body);
            }
        });
    }
}

namespace {

void pollDevices() {
    if (session.server) {
        List<TransportEvent> events = session.server->poll();
        for (TransportEvent& event : events.items()) {
            handleServerEvent(event);
        }
    }
    if (session.client) {
        List<TransportEvent> events = session.client->poll();
        for (TransportEvent& event : events.items()) {
            handleClientEvent(event);
        }
    }
}

void pumpLeavingClient() {
    if (!session.leavingClient) {
        return;
    }
    bool gone = Time::realTime() >= session.leavingUntil;
    for (const TransportEvent& event : session.leavingClient->poll()) {
        gone = gone || event.kind == TransportEvent::Kind::Disconnected;
    }
    if (gone) {
        session.leavingClient.reset();
    }
}

void pumpLeavingServer() {
    if (!session.leavingServer) {
        return;
    }
    for (const TransportEvent& event : session.leavingServer->poll()) {
        session.guestsLeaving -= event.kind == TransportEvent::Kind::Disconnected ? 1 : 0;
    }
    if (session.guestsLeaving <= 0 || Time::realTime() >= session.serverLeavingUntil) {
        session.leavingServer.reset();
    }
}

/// How often a closing game looks at the goodbyes it waits for.
constexpr std::chrono::milliseconds kGoodbyePoll{5};

/// As the game closes there are no frames any more: the devices that say goodbye are pumped here until the other
/// ends have heard all and let go, for a while at most, so that a lost network never holds up the close.
void seeGoodbyesOut() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<float>(kGoodbyeTime);
    while ((session.leavingClient || session.leavingServer) && std::chrono::steady_clock::now() < until) {
        pumpLeavingClient();
        pumpLeavingServer();
        std::this_thread::sleep_for(kGoodbyePoll);
    }
    session.leavingClient.reset();
    session.leavingServer.reset();
}

/// What the frame queued after the pump leaves as the frame ends, rather than with the next frame's pump: a call
/// that a routine or a frame's step makes is on its way before the frame waits out the rest of its time. What comes in
/// is still taken at the pump.
void sendAtFrameEnd() {
    flush(session.toClients, session.server.get());
    flush(session.toServer, session.client.get());
    for (Transport* device : {session.server.get(), session.client.get()}) {
        if (device != nullptr) {
            device->sendQueued();
        }
    }
}

const PhaseHook kPump(Phase::Input, netSession::pump);
const PhaseHook kSendAtFrameEnd(Phase::FrameEnd, sendAtFrameEnd);
const PhaseHook kForget(Phase::Reset, [] {
    netSession::stopClient();
    netSession::stopServer();
    seeGoodbyesOut();
});

}  // namespace

namespace netSession {

void listen(int port, int maxConnections, std::uint32_t joinCode) {
    // A new game on the port of one that is still saying goodbye takes it over.
    session.leavingServer.reset();
    // More than the room holds, so that a full server can still answer the one who knocks, and so that the games
    // that connect and say nothing, which are let go soon, cannot take every place that the device has.
    session.server = listenUdp(port, maxConnections + 1 + kWaitingPeers, joinCode);
    session.maxConnections = maxConnections;
    NetworkServer::reset();
    NetworkServer::active = true;
}

void connectLocalClient() {
    auto connection = makeShared<NetworkConnection>();
    connection->connectionId = kLocalConnectionId;
    session.clientConnection = connection;
    NetworkClient::active = true;
    serverConnected(connection);
    clientConnected();
}

void connect(const std::string& address, int port, std::uint32_t joinCode) {
    session.client = connectUdp(address, port, joinCode);
    session.clientConnection = makeShared<NetworkConnection>();
    session.clientConnection->connectionId = 1;
    NetworkClient::active = true;
    NetworkClient::isConnected = false;
    NetworkClient::disconnectReason = kDisconnectNoReason;
}

void stopServer() {
    int guests = 0;
    if (session.server) {
        // What was said last, as the host's word that it quits, goes out before the goodbyes, which wait for it.
        flush(session.toClients, session.server.get());
        for (const Shared<NetworkConnection> connection : NetworkServer::connections) {
            if (connection && !connection->isLocal()) {
                session.server->disconnect(connection->connectionId, 0);
                ++guests;
            }
        }
        session.server->poll();
    }
    keepTraffic(session.server);
    if (session.server && guests > 0) {
        session.leavingServer = std::move(session.server);
        session.guestsLeaving = guests;
        session.serverLeavingUntil = Time::realTime() + kGoodbyeTime;
    }
    session.server.reset();
    session.toClients.clear();
    session.loopback.clear();
    NetworkServer::connections.clear();
    NetworkServer::active = false;
    NetworkServer::reset();
}

void stopClient() {
    if (session.client) {
        // What was said last, as a player's word that it leaves, goes out before the goodbye.
        flush(session.toServer, session.client.get());
        session.client->disconnect(1, 0);
        session.client->poll();
    }
    keepTraffic(session.client);
    if (session.client) {
        session.leavingClient = std::move(session.client);
        session.leavingUntil = Time::realTime() + kGoodbyeTime;
    }
    session.client.reset();
    session.toServer.clear();
    session.clientConnection = {};
    forgetClientObjects();
    NetworkClient::active = false;
    NetworkClient::isConnected = false;
    NetworkClient::ready = false;
}

Traffic traffic() {
    Traffic total = session.closed;
    for (const std::unique_ptr<Transport>* device : {&session.server, &session.client}) {
        if (*device) {
            total.sent += (*device)->bytesSent();
            total.received += (*device)->bytesReceived();
        }
    }
    return total;
}

int serverPort() {
    return session.server ? session.server->port() : 0;
}

void sendToClient(const Shared<NetworkConnection>& connection, Channel channel, MessageKind kind,
                  std::string_view body) {
    // A client that the server has let go is on its way out, and its device takes nothing more for it.
    if (!connection || connection->letGo) {
        return;
    }
    if (connection->isLocal()) {
        session.loopback.add({.connection = connection, .channel = channel, .bytes = frame(kind, body)});
    } else if (session.server) {
        if (sentTally().keep) {
            tallySent(kind, body);
        }
        append(session.toClients, *session.server, connection->connectionId, channel, kind, body);
    }
}

void sendToReadyClients(Channel channel, MessageKind kind, std::string_view body, bool withLocal) {
    for (const Shared<NetworkConnection> connection : NetworkServer::connections) {
        if (connection && connection->isReady && (withLocal || !connection->isLocal())) {
            sendToClient(connection, channel, kind, body);
        }
    }
}

void sendToServer(Channel channel, MessageKind kind, std::string_view body) {
    if (session.clientConnection && session.clientConnection->isLocal()) {
        session.loopback.add({.channel = channel, .bytes = frame(kind, body)});
    } else if (session.client) {
        append(session.toServer, *session.client, 1, channel, kind, body);
    }
}

void disconnect(const Shared<NetworkConnection>& connection, std::uint32_t reason) {
    if (connection && !connection->isLocal() && session.server) {
        connection->letGo = true;
        session.server->disconnect(connection->connectionId, reason);
    }
}

float roundTripTime() {
    return session.client ? session.client->roundTripTime(1) : 0;
}

void setServerTimeout(PeerTimeout timeout) {
    if (session.client) {
        session.client->setPeerTimeout(1, timeout);
    }
}

Shared<NetworkConnection> clientConnection() {
    return session.clientConnection;
}

void receivePacket(const Shared<NetworkConnection>& from, bool onServer, std::string_view packet) {
    eachMessage(packet, "a test", [&](MessageKind kind, WireReader& body) {
        if (onServer) {
            serverReceive(from, kind, body);
        } else {
            clientReceive(kind, body);
        }
    });
}

void pump() {
    pumpLeavingClient();
    pumpLeavingServer();
    if (!session.server && !session.client && session.loopback.empty()) {
        return;
    }
    deliverLoopback();
    pollDevices();
    if (NetworkServer::active) {
        sendChanges();
        sendTransforms();
    }
    if (NetworkClient::active && NetworkClient::isConnected) {
        sendOwnTransform();
    }
    flush(session.toClients, session.server.get());
    flush(session.toServer, session.client.get());
    // What the flush queued leaves now rather than a frame later.
    pollDevices();
}

}  // namespace netSession

}  // namespace gorvanth
