// The network under the game's server and client: the devices, the messages between them and the loopback of a host,
// pumped once a frame on the main thread before the agents' pass; what the frame queues after the pump leaves as the
// frame ends. Each message is a kind byte, a 32-bit length and a body, and all the messages to one connection on one
// channel in one pump travel as one packet.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/net/transport.h"
#include "engine/net/wire.h"

namespace gorvanth {

enum class MessageKind : std::uint8_t {
    Ready = 1,    ///< client: ready for objects; server: 1 ready, 0 not ready
    AddPlayer,    ///< client: asks for its player object
    Owner,        ///< server: net id of the client's own player object
    Spawn,        ///< net id, asset id, position, rotation, then each network component's full state
    Unspawn,      ///< net id; the copy goes back to its pool
    Destroy,      ///< net id
    State,        ///< net id, component index, change set
    Call,         ///< net id, component index, call id, arguments
    Transform,    ///< net id, position, rotation; unreliable while it moves, reliable once where it rests
    SceneChange,  ///< scene name
    World,        ///< server, to a client as it connects: 1 when the game is played on the open world, else 0
};

/// A message's kind byte and length.
inline constexpr int kMessageHeaderBytes = 5;
/// The host's own client, which reaches its server without a device.
inline constexpr int kLocalConnectionId = 0;
/// The reasons that a server gives as it lets a client go. Any other is only logged.
inline constexpr std::uint32_t kDisconnectNoReason = 0;
inline constexpr std::uint32_t kDisconnectServerFull = 1;
/// The host sent this client off on purpose, as it does a player not ready for the next floor when the floor changes.
inline constexpr std::uint32_t kDisconnectKicked = 2;
/// The host banned this client, as it may one that is still joining.
inline constexpr std::uint32_t kDisconnectBanned = 3;
/// The host turned this client away for the room's password, missing or wrong.
inline constexpr std::uint32_t kDisconnectWrongPassword = 4;
/// The host turned this client away because a player of its name and its user id is in the game already, as a second
/// game of one installation is under the same name.
inline constexpr std::uint32_t kDisconnectNameTaken = 5;
/// The same, where the player in the game came from the client's own device: most likely the client itself before its
/// game ended without a word, whose link the host has not yet seen go.
inline constexpr std::uint32_t kDisconnectStillLeaving = 6;
/// Places of the server's device beyond its room's, for the games that have connected and not yet said a word.
inline constexpr int kWaitingPeers = 16;
/// How often a network transform is sent, per second.
inline constexpr float kTransformSendRate = 20;
/// A thing that has stood still this long since its last position went out, in seconds, is sent where it rests once
/// more, on the reliable channel: a moving position may be lost, and a peer that lost the last one would see the thing
/// where it was until it moved again. The wait is longer than any moving position takes to arrive, so that none of
/// them comes after it.
inline constexpr double kTransformRestDelay = 0.5;

namespace netSession {

/// Throws an Error when the port cannot be had. A join code other than 0 lets in only the games that give it.
void listen(int port, int maxConnections, std::uint32_t joinCode = 0);
/// The host's own client, as connection 0.
void connectLocalClient();
void connect(const std::string& address, int port, std::uint32_t joinCode = 0);
void stopServer();
void stopClient();
/// The port the server listens on; a start on port 0 learns it here.
int serverPort();

/// The bytes that this game's network devices sent and received, headers included.
struct Traffic {
    std::uint64_t sent = 0;
    std::uint64_t received = 0;
};
Traffic traffic();

/// While `keep` is set, what this server queues for its remote clients, counted and summed with headers by what each
/// message carries: its kind, then the class of the component for a change set, the name for a call and the template
/// for a spawn. It tells which messages have grown when the traffic does.
struct MessageCount {
    int messages = 0;
    std::int64_t bytes = 0;
};
struct SentTally {
    bool keep = false;
    Map<std::string, MessageCount> byWhat;
};
SentTally& sentTally();

/// Queues a message for one connection; it leaves with the next pump or at the end of the frame, whichever is first.
void sendToClient(const Shared<NetworkConnection>& connection, Channel channel, MessageKind kind,
                  std::string_view body);
void sendToReadyClients(Channel channel, MessageKind kind, std::string_view body, bool withLocal);
void sendToServer(Channel channel, MessageKind kind, std::string_view body);
/// Drops the connection, giving the reason to its other end.
void disconnect(const Shared<NetworkConnection>& connection, std::uint32_t reason);
float roundTripTime();
void setServerTimeout(PeerTimeout timeout);

/// What the client's table holds for that id; on a host, the server's.
Ref<NetworkIdentity> clientObject(std::uint32_t netId);
/// The client's copies, by id in spawn order.
List<Ref<NetworkIdentity>> clientObjects();
/// What a client had copied when its session last ended, for the run's report: id, asset id and state digest.
struct CopyRecord {
    std::uint32_t netId = 0;
    std::string assetId;
    std::uint32_t digest = 0;
};
List<CopyRecord> copyRecords();
/// The connection of this client to its server.
Shared<NetworkConnection> clientConnection();

/// Takes one packet from a connection, on the server's side or the client's, as the device hands it over.
void receivePacket(const Shared<NetworkConnection>& from, bool onServer, std::string_view packet);
/// Handles a received call: who sent it, for which component, and whether it may run here.
void receiveCall(const Shared<NetworkConnection>& from, bool onServer, WireReader& body);

/// Takes what has arrived, runs it, and sends what is queued. The frame loop calls it.
void pump();
/// Hands what this host has sent to its own client, and what that client sent to this host, to the other side now.
void deliverLoopback();

// What each side does with its messages and its connections, called by the pump.
void serverConnected(const Shared<NetworkConnection>& connection);
void serverDisconnected(const Shared<NetworkConnection>& connection);
void serverReceive(const Shared<NetworkConnection>& from, MessageKind kind, WireReader& body);
void clientConnected();
void clientDisconnected(std::uint32_t reason);
void clientReceive(MessageKind kind, WireReader& body);
/// The server's passes over its spawned objects: change sets, then positions.
void sendChanges();
void sendTransforms();
void sendOwnTransform();
/// Whether the object's position goes out now, and on which channel: unreliably when it has moved since it last went,
/// reliably once when it has then stood still for the rest delay. Notes what goes as sent.
std::optional<Channel> transformDue(NetworkIdentity& identity, Vec3 position, float rotation, double now);
void forgetClientObjects();

}  // namespace netSession

/// The net id, component index and call id of a call message.
void writeCallHeader(WireWriter& writer, std::uint32_t netId, int componentIndex, std::uint32_t callId);
/// Where the component stands among the network components of its object.
int networkComponentIndex(const NetworkComponent& component);
/// The full states of an object's network components, as a spawn carries them.
void writeFullStates(WireWriter& writer, const NetworkIdentity& identity);
/// What a client is sent of a spawned object: its id, asset id, place and full states.
std::string spawnMessage(const NetworkIdentity& identity);
/// FNV-1a of those states, for reports.
std::uint32_t stateDigest(const NetworkIdentity& identity);

}  // namespace gorvanth
