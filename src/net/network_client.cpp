/*
 * The client's half of a network session. Messages from the server enter through clientReceive,
 * which passes them on by kind to functions that build, update and remove this client's copies of
 * the server's objects. Those functions find an object through FindLocalObject, which on a host
 * looks among the server's own objects instead of `copies`. The player object is settled by two
 * messages that may come in either order, with `pendingOwner` bridging the gap. Ready, AddPlayer
 * and sendOwnTransform carry traffic the other way. When a session ends, forgetClientObjects keeps
 * a record of the copies and then drops them.
 */
#include "net/network_client.h"

#include "core/game_controller.h"
#include "engine/scene/frame.h"
#include "net/network_component.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/network_manager.h"
#include "net/network_server.h"
#include "net/network_session.h"
#include "net/network_transform.h"
#include "net/relay_transport.h"

namespace gorvanth {

namespace {

// What is registered for one asset id. Either function may be empty; its lookup then gives null
// and the default way of building or removing is taken.
struct Handlers {
    NetworkClient::SpawnHandler spawn;
    NetworkClient::UnspawnHandler unspawn;
};

Map<std::string, Handlers> handlers;
/// The copies of the server's objects, by id in spawn order.
Map<std::uint32_t, Ref<NetworkIdentity>> copies;
/// What the copies were when the last session ended.
List<netSession::CopyRecord> lastCopies;
/// The player object that the server named before its copy came.
std::uint32_t pendingOwner = 0;
// So far in the past that the first send passes the rate test whatever the clock reads.
double lastOwnTransformSend = -1.0e9;
/// The real clock starts again from nought with the engine, and a send time kept from before would hold back every
/// place of the next game's player until the clock had caught up with it.
const PhaseHook kForgetLastSend(Phase::Reset, [] { lastOwnTransformSend = -1.0e9; });

// True when the client's connection is local, so that server and client share one set of objects.
// Without a connection it is false.
bool onHost() {
    const Shared<NetworkConnection> connection = netSession::clientConnection();
    return connection && connection->isLocal();
}

/// What a report gives for a copy: its state as received; on a host, the state itself.
std::uint32_t digestOf(const NetworkIdentity& identity) {
    return onHost() ? stateDigest(identity) : identity.receivedDigest;
}

// Reached from takeOwner when the object is already here, or from takeSpawn when the Owner message
// came first. The flags and the connection's identity are set before the components are told, so
// that onStartLocalPlayer can rely on them.
void becomeOwner(NetworkIdentity& identity) {
    identity.isLocalPlayer = true;
    identity.hasAuthority = true;
    pendingOwner = 0;
    if (const Shared<NetworkConnection> connection = NetworkClient::connection()) {
        connection->identity = Ref<NetworkIdentity>(&identity);
    }
    for (const Ref<NetworkComponent> component : identity.networkComponents) {
        component->onStartLocalPlayer();
    }
}

// A registered spawn handler goes before the template of the same asset id. With neither, the
// failure is logged and the result is empty, which takeSpawn has to check.
Ref<Node> makeCopy(const std::string& assetId, Vec3 position) {
    if (const NetworkClient::SpawnHandler* spawn = NetworkClient::spawnHandler(assetId)) {
        return (*spawn)(position);
    }
    if (const Template* prefab = Template::find(assetId)) {
        return instantiate(*prefab, {.position = position});
    }
    logError("The server spawned an object of asset id \"{}\", which this game cannot build.", assetId);
    return {};
}

// Reads a spawn's full states: a count byte, then one sized block a component, in the order of
// `networkComponents`. A count that differs from the copy's components throws before a single
// block is applied, since the blocks could not be matched to components.
void readStates(NetworkIdentity& identity, WireReader& body) {
    const int count = body.u8();
    if (count != identity.networkComponents.size()) {
        throw WireError(fmt::format("{} component states for {} network components of {}", count,
                                    identity.networkComponents.size(), identity.assetId));
    }
    List<std::string> received;
    for (const Ref<NetworkComponent> component : identity.networkComponents) {
        WireReader block = body.sized();
        // The raw bytes are kept before the component reads the block, because the digest is made
        // of what came over the wire and not of what the component made of it.
        received.add(std::string(block.rest()));
        component->DeserializeSynchronizedFields(block, true);
        block.expectEnd();
    }
    // Stored after the last block, so an exception on the way leaves the former states in place.
    identity.receivedStates = std::move(received);
}

/// The digest of the states as received, in the form of a spawn's full states, so that it is the server's own digest
/// of the object whenever the copy has everything the server sent.
std::uint32_t digestOfReceived(const NetworkIdentity& identity) {
    WireWriter states;
    // The count byte and the sized blocks mirror what readStates takes in. A change to one form
    // needs the same change in the other, or the digests no longer agree with the server's.
    states.u8(static_cast<std::uint8_t>(identity.receivedStates.size()));
    for (const std::string& state : identity.receivedStates) {
        states.sized([&] { states.raw(state); });
    }
    return fnv1a(states.bytes());
}

// Builds a copy for a new net id; for an id that is already here it refreshes the place and the
// states of the existing object instead of making a second one.
void takeSpawn(WireReader& body) {
    const std::uint32_t netId = body.u32();
    const std::string assetId = body.text();
    const Vec3 position = body.vec3();
    const float rotation = body.f32();
    Ref<NetworkIdentity> identity = NetworkClient::FindLocalObject(netId);
    if (!identity) {
        const Ref<Node> copy = makeCopy(assetId, position);
        identity = copy ? copy->get<NetworkIdentity>() : Ref<NetworkIdentity>();
        if (!identity) {
            return;
        }
        // The id has to be set before the copy is looked up again, as FindLocalObject accepts an
        // entry only if its object still bears that id.
        identity->netId = netId;
        identity->assetId = assetId;
        identity->networkComponents = copy->getAll<NetworkComponent>();
        copies.set(netId, identity);
    }
    identity->node()->setPosition(position);
    identity->node()->setRotation(rotation);
    readStates(*identity, body);
    identity->receivedDigest = digestOfReceived(*identity);
    // Ownership comes last, so that onStartLocalPlayer runs on an object that already has its
    // place and its received states.
    if (pendingOwner == netId) {
        becomeOwner(*identity);
    }
}

// A registered unspawn handler takes the object back for both kinds of removal. Without one,
// `destroying` decides between destroying the node and merely switching it off.
void takeRemoval(WireReader& body, bool destroying) {
    const std::uint32_t netId = body.u32();
    const Ref<NetworkIdentity> identity = NetworkClient::FindLocalObject(netId);
    // The entry goes even if the lookup found nothing. Say a pooled copy was entered under 7 and
    // now serves 12: a late removal of 7 drops the stale entry 7, and the object lives on under
    // 12.
    copies.remove(netId);
    if (!identity) {
        return;
    }
    if (const NetworkClient::UnspawnHandler* unspawn = NetworkClient::unspawnHandler(identity->assetId)) {
        (*unspawn)(identity->node());
    } else if (destroying) {
        destroy(identity->node());
    } else {
        identity->node()->setActive(false);
    }
}

// Applies a change to one component, named by its place in `networkComponents`, counted from 0. An
// unknown object or component is logged and the message dropped, without an exception.
void takeState(WireReader& body) {
    const std::uint32_t netId = body.u32();
    const int index = body.u8();
    const Ref<NetworkIdentity> identity = NetworkClient::FindLocalObject(netId);
    if (!identity) {
        logWarning("A state for net id {}, which this client does not have, is dropped.", netId);
        return;
    }
    if (index >= identity->networkComponents.size() || !identity->networkComponents[index]) {
        logWarning("A state for component {} of net id {}, which has no such component, is dropped.", index, netId);
        return;
    }
    // Copied before the component reads the body, because the same bytes are needed again below to
    // bring the kept state up to date.
    const std::string changeSet(body.rest());
    const NetworkComponent& component = *identity->networkComponents[index];
    identity->networkComponents[index]->DeserializeSynchronizedFields(body, false);
    body.expectEnd();
    if (index < identity->receivedStates.size()) {
        // The changes are merged into the kept full state, so that the digest still covers full
        // states, as after a spawn, and not the last change alone.
        identity->receivedStates[index] = component.withChanges(identity->receivedStates[index], changeSet);
    }
    identity->receivedDigest = digestOfReceived(*identity);
}

void takeTransform(WireReader& body) {
    const std::uint32_t netId = body.u32();
    const Vec3 position = body.vec3();
    const float rotation = body.f32();
    const Ref<NetworkIdentity> identity = NetworkClient::FindLocalObject(netId);
    // An object that this client has authority over is moved here, and a place from the server
    // would pull it back to where it was earlier.
    if (!identity || identity->hasAuthority) {
        return;
    }
    const Ref<NetworkTransform> transform = identity->get<NetworkTransform>();
    if (transform && transform->enabled()) {
        transform->receive(position, rotation);
    }
}

void takeOwner(WireReader& body) {
    const std::uint32_t netId = body.u32();
    if (const Ref<NetworkIdentity> identity = NetworkClient::FindLocalObject(netId)) {
        becomeOwner(*identity);
    } else {
        // The copy is not here yet. If Owner for 7 comes before Spawn for 7, the 7 waits here and
        // takeSpawn completes the step; another Owner message for an absent object replaces it.
        pendingOwner = netId;
    }
}

void takeReady(WireReader& body) {
    // Only 0, which withdraws readiness, has an effect on the client; 1 is what the client itself
    // sends in Ready.
    if (body.u8() != 0) {
        return;
    }
    NetworkClient::ready = false;
    if (NetworkManager::active) {
        NetworkManager::active->OnClientNotReady();
    }
}

void takeSceneChange(WireReader& body) {
    const std::string scene = body.text();
    logInfo("The server changes to the scene {}", scene);
    // Cleared before the manager is told, since Ready does nothing while the flag is still set and
    // a call from within the callback would be lost.
    NetworkClient::ready = false;
    if (NetworkManager::active) {
        NetworkManager::active->OnClientSceneChanged();
    }
}

/// The host's world comes first on a new link, before this client has a player of its own. Once it has one, its floor
/// stands, and a world that came later could only tear it down. The stand-in that the title and the change of floors
/// give the menus is no floor's player: a join from the title, as into an online room, has it as its player.
void takeWorld(WireReader& body) {
    const bool streaming = body.u8() != 0;
    if (!gc || onHost()) {
        return;
    }
    if (gc->playerAgent && gc->playerAgent != gc->tempPlayerAgent) {
        logWarning("The host's world came after this client's floor was built, and is dropped.");
        return;
    }
    gc->SetStreamingWorld(streaming);
}

}  // namespace

void NetworkClient::RegisterSpawnHandler(std::string assetId, SpawnHandler spawn, UnspawnHandler unspawn) {
    handlers.set(std::move(assetId), {.spawn = std::move(spawn), .unspawn = std::move(unspawn)});
}

// The result points into the registered entry and is null for an unknown asset id or an empty
// function. The callers here use it at once and do not keep it.
const NetworkClient::SpawnHandler* NetworkClient::spawnHandler(std::string_view assetId) {
    const Handlers* found = handlers.find(assetId);
    return found != nullptr && found->spawn ? &found->spawn : nullptr;
}

const NetworkClient::UnspawnHandler* NetworkClient::unspawnHandler(std::string_view assetId) {
    const Handlers* found = handlers.find(assetId);
    return found != nullptr && found->unspawn ? &found->unspawn : nullptr;
}

float NetworkClient::GetRoundTripTime() {
    return netSession::roundTripTime();
}

// Does nothing while the client is inactive or already ready, so repeated calls tell the server
// once. A host calls the server directly; another client sends a body of 1.
void NetworkClient::Ready() {
    if (!active || ready) {
        return;
    }
    ready = true;
    if (onHost()) {
        NetworkServer::SetClientReady(connection());
        return;
    }
    WireWriter body;
    body.u8(1);
    netSession::sendToServer(Channel::Reliable, MessageKind::Ready, body.bytes());
}

void NetworkClient::AddPlayer() {
    if (active) {
        netSession::sendToServer(Channel::Reliable, MessageKind::AddPlayer, {});
    }
}

// Empty for an unknown id, for a copy that is gone and for one that now bears another id, so
// callers need a single test.
Ref<NetworkIdentity> NetworkClient::FindLocalObject(std::uint32_t netId) {
    if (onHost()) {
        return NetworkServer::FindLocalObject(netId);
    }
    const Ref<NetworkIdentity>* known = copies.find(netId);
    // A copy that went back to its pool before the server's removal of it came may be out again for another object;
    // it answers only to that one, so that the late removal or a late state of the old one passes it by.
    return known != nullptr && *known && (*known)->netId == netId ? *known : Ref<NetworkIdentity>();
}

Shared<NetworkConnection> NetworkClient::connection() {
    return netSession::clientConnection();
}

namespace netSession {

Ref<NetworkIdentity> clientObject(std::uint32_t netId) {
    return NetworkClient::FindLocalObject(netId);
}

List<Ref<NetworkIdentity>> clientObjects() {
    if (onHost()) {
        return NetworkServer::spawnedObjects();
    }
    List<Ref<NetworkIdentity>> objects;
    for (const auto [netId, identity] : copies) {
        // The same test as in FindLocalObject: a reused copy that is entered under both 7 and 12
        // is listed once, under the id it bears now.
        if (identity && identity->netId == netId) {
            objects.add(identity);
        }
    }
    return objects;
}

// While a client or server is active the records are made afresh from the live objects; afterwards
// they are those that forgetClientObjects kept.
List<CopyRecord> copyRecords() {
    if (NetworkClient::active || NetworkServer::active) {
        List<CopyRecord> records;
        for (const Ref<NetworkIdentity> identity : clientObjects()) {
            records.add({.netId = identity->netId, .assetId = identity->assetId, .digest = digestOf(*identity)});
        }
        return records;
    }
    return lastCopies;
}

void forgetClientObjects() {
    // With no copies the earlier records stay, so a second call after the session's end does not
    // wipe what the first one saved. The records must be made before `copies` is cleared, as they
    // are read from it.
    if (!copies.empty()) {
        lastCopies.clear();
        for (const Ref<NetworkIdentity> identity : clientObjects()) {
            lastCopies.add({.netId = identity->netId, .assetId = identity->assetId, .digest = digestOf(*identity)});
        }
    }
    copies.clear();
    pendingOwner = 0;
}

void clientConnected() {
    logInfo("Connected to the server");
    NetworkClient::isConnected = true;
    if (NetworkManager::active) {
        NetworkManager::active->OnClientConnect();
    } else {
        // With no manager to take the next step, the client declares itself ready here.
        NetworkClient::Ready();
    }
}

// The flag and the reason are set first, so that the manager, the listener and the relay, told in
// that order, find them up to date.
void clientDisconnected(std::uint32_t reason) {
    logInfo("The link to the server ended (reason {})", reason);
    NetworkClient::isConnected = false;
    NetworkClient::disconnectReason = reason;
    if (NetworkManager::active) {
        NetworkManager::active->OnClientDisconnect();
    }
    // A copy is called, so the listener may replace or clear onDisconnectedFromServer without
    // destroying the function that is running.
    if (const std::function<void()> listener = NetworkClient::onDisconnectedFromServer) {
        listener();
    }
    RelayTransport::reportDisconnected();
}

// The one entry for messages from the server. Unspawn and Destroy share a handler and differ in
// its flag; a kind not meant for a client is logged and otherwise ignored.
void clientReceive(MessageKind kind, WireReader& body) {
    switch (kind) {
        case MessageKind::Ready:
            takeReady(body);
            break;
        case MessageKind::Owner:
            takeOwner(body);
            break;
        case MessageKind::Spawn:
            takeSpawn(body);
            break;
        case MessageKind::Unspawn:
            takeRemoval(body, false);
            break;
        case MessageKind::Destroy:
            takeRemoval(body, true);
            break;
        case MessageKind::State:
            takeState(body);
            break;
        case MessageKind::Call:
            receiveCall(NetworkClient::connection(), false, body);
            break;
        case MessageKind::Transform:
            takeTransform(body);
            break;
        case MessageKind::SceneChange:
            takeSceneChange(body);
            break;
        case MessageKind::World:
            takeWorld(body);
            break;
        default:
            logWarning("A message of kind {} from the server is not one for a client.", static_cast<int>(kind));
            break;
    }
}

// Meant to be called often: it limits its own rate and returns early when there is nothing to
// send. A host sends nothing, as its player is already the server's object.
void sendOwnTransform() {
    const double now = Time::realTime();
    const Shared<NetworkConnection> own = NetworkClient::connection();
    // The rate is turned into a least gap in seconds; a rate of 20, for example, would give 1.0 /
    // 20 = 0.05 s.
    if (onHost() || !own || !own->identity || now - lastOwnTransformSend < 1.0 / kTransformSendRate) {
        return;
    }
    // Noted before the remaining tests, so an attempt that ends without a message also uses up its
    // turn, and the next comes a full gap later.
    lastOwnTransformSend = now;
    NetworkIdentity& identity = *own->identity;
    const Ref<NetworkTransform> transform = identity.get<NetworkTransform>();
    const Ref<Node> node = identity.node();
    if (!transform || !transform->enabled() || !node->activeInHierarchy()) {
        return;
    }
    // transformDue decides both whether a message is due and which channel carries it; an empty
    // result means none this time.
    const std::optional<Channel> channel = transformDue(identity, node->position(), node->rotation(), now);
    if (!channel) {
        return;
    }
    WireWriter body;
    body.u32(identity.netId);
    // The message carries the identity's sent values, not the node's position and rotation that
    // were passed to transformDue.
    body.vec3(identity.sentPosition);
    body.f32(identity.sentRotation);
    sendToServer(*channel, MessageKind::Transform, body.bytes());
}

}  // namespace netSession

}  // namespace gorvanth
