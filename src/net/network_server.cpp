#include "net/network_server.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"
#include "net/network_component.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/network_manager.h"
#include "net/network_manager_b.h"
#include "net/network_session.h"
#include "net/network_transform.h"
#include "net/object_mult.h"

namespace gorvanth {

namespace {

/// What the server has spawned, by id in spawn order.
Map<std::uint32_t, Ref<NetworkIdentity>> spawned;

/// A spawned thing with a network transform: the only kind whose position the server sends.
struct Moving {
    Ref<NetworkIdentity> identity;
    Ref<NetworkTransform> transform;
};
/// Those of the spawned things, by id in spawn order. A thing's template gives it its transform, so spawning finds it.
Map<std::uint32_t, Moving> moving;

/// The components with changes that may have to be sent, each once, in the order that their first change came. The
/// pass looks only at these.
List<Ref<NetworkComponent>> waiting;

/// The ids of spawned things destroyed since the last pass, as their identities reported it.
List<std::uint32_t> destroyedIds;
/// The spawned things whose identity never stood on an active node: no destruction hook runs for those, so each pass
/// looks at them itself.
List<std::uint32_t> unhooked;

/// A change set that is due, and where it stands in the order of sending: by id, then by component.
struct DueChange {
    std::uint32_t netId = 0;
    int index = 0;
    Ref<NetworkComponent> component;
};
std::uint32_t nextNetId = 1;
double lastTransformSend = -1.0e9;
/// As a client's own send time: the real clock restarts with the engine.
const PhaseHook kForgetLastSend(Phase::Reset, [] { lastTransformSend = -1.0e9; });

Ref<NetworkIdentity> identityOf(const Ref<Node>& object) {
    const Ref<NetworkIdentity> identity = object ? object->get<NetworkIdentity>() : Ref<NetworkIdentity>();
    if (!identity) {
        logError("{} cannot be spawned: it has no network identity.", object ? object->name : "Nothing");
    }
    return identity;
}

bool isSpawned(const NetworkIdentity& identity) {
    const auto* known = spawned.find(identity.netId);
    return known != nullptr && *known == Ref<NetworkIdentity>(const_cast<NetworkIdentity*>(&identity));
}

std::int64_t changeBytes = 0;

void forgetSpawned(std::uint32_t netId) {
    spawned.remove(netId);
    moving.remove(netId);
}

void noteWaiting(const Ref<NetworkComponent>& component) {
    component->waitingToSend = true;
    waiting.add(component);
}

std::string idMessage(std::uint32_t netId) {
    WireWriter body;
    body.u32(netId);
    return body.take();
}

/// The connection no longer sees what is spawned.
void forgetObserver(const Shared<NetworkConnection>& connection) {
    for (const auto [netId, identity] : spawned) {
        if (identity) {
            identity->observers.remove(connection);
        }
    }
}

/// Whether the server takes the places that the client sends of its player. From a floor change until the client's
/// ready command for the new floor, what it sends can still be the last place of the floor before (a place at rest
/// goes out half a second after the player stops, which can fall in the frames that the client still plays there).
/// Taken after the server has placed the player on the new floor, it would pull the player back there for everyone.
bool takesPlacesOf(const NetworkIdentity& identity) {
    const Ref<ObjectMult> hub = identity.get<ObjectMult>();
    return !hub || hub->gotPlayerReady;
}

/// The client sends its own player's position, which the server takes and passes on.
void takeOwnTransform(const Shared<NetworkConnection>& from, WireReader& body) {
    const std::uint32_t netId = body.u32();
    const Vec3 position = body.vec3();
    const float rotation = body.f32();
    body.expectEnd();
    const Ref<NetworkIdentity> identity = NetworkServer::FindLocalObject(netId);
    if (!identity || identity->connectionToClient != from) {
        return;
    }
    const Ref<NetworkTransform> transform = identity->get<NetworkTransform>();
    if (!transform || !transform->enabled()) {
        return;
    }
    if (!takesPlacesOf(*identity)) {
        return;
    }
    transform->receive(position, rotation);
}

void sendChange(const DueChange& due, double now, WireWriter& body) {
    NetworkComponent& component = *due.component;
    body.clear();
    body.u32(due.netId);
    body.u8(static_cast<std::uint8_t>(due.index));
    component.SerializeSynchronizedFields(body, false);
    changeBytes += body.size() + kMessageHeaderBytes;
    netSession::sendToReadyClients(Channel::Reliable, MessageKind::State, body.bytes(), false);
    component.changeMask = 0;
    component.lastSyncTime = now;
}

/// Sorts the waiting components into those whose change set is due now, those that wait for their interval, and
/// those with nothing to send here: sent already, not spawned, or not among their object's network components. A
/// component of the last kind is put back on the list by its next change or by its object's next spawn.
void takeDueChanges(double now, std::vector<DueChange>& due) {
    // Kept from pass to pass, as the list it is swapped with.
    static List<Ref<NetworkComponent>> stillWaiting;
    stillWaiting.clear();
    for (const Ref<NetworkComponent>& component : waiting.items()) {
        if (!component) {
            continue;
        }
        // The interval is read first: a component that changes every frame waits several passes, and those need not
        // look for its object.
        if (component->changeMask != 0 && now - component->lastSyncTime < component->syncInterval) {
            stillWaiting.add(component);
            continue;
        }
        component->waitingToSend = false;
        const Ref<NetworkIdentity> identity =
            component->changeMask != 0 ? component->get<NetworkIdentity>() : Ref<NetworkIdentity>();
        const int index = identity && isSpawned(*identity) ? identity->networkComponents.indexOf(component) : -1;
        if (index >= 0) {
            due.push_back({.netId = identity->netId, .index = index, .component = component});
        }
    }
    waiting.items().swap(stillWaiting.items());
    stillWaiting.clear();
}

/// Whether the host may still turn a joining client away, for the room's password or its ban list: such a client
/// sees nothing of the floor before it is let in. In an open room a guest sees the floor as soon as it is ready, as
/// one that joins while the host's player is still starting must.
bool admissionMayRefuse() {
    return gc && ((gc->networkManagerB && !gc->networkManagerB->savedMatchPassword.empty()) ||
                  (gc->sessionDataBig && !gc->sessionDataBig->banDictionary.empty()));
}

/// Makes the connection see its own player, which it needs to say who it is, before it sees anything else.
void showOwnPlayer(const Shared<NetworkConnection>& connection) {
    const Ref<NetworkIdentity> own = connection->identity;
    if (!own || !isSpawned(*own) || own->observers.contains(connection)) {
        return;
    }
    own->observers.add(connection);
    netSession::sendToClient(connection, Channel::Reliable, MessageKind::Spawn, spawnMessage(*own));
}

}  // namespace

void NetworkServer::Spawn(Ref<Node> object) {
    if (!active) {
        logError("{} cannot be spawned: no server is running.", object ? object->name : "Nothing");
        return;
    }
    const Ref<NetworkIdentity> identity = identityOf(object);
    if (!identity || isSpawned(*identity)) {
        return;
    }
    identity->netId = nextNetId++;
    identity->hasAuthority = !identity->connectionToClient || identity->connectionToClient->isLocal();
    identity->networkComponents = object->getAll<NetworkComponent>();
    identity->observers.clear();
    for (const Shared<NetworkConnection> connection : connections) {
        if (connection && connection->isReady) {
            identity->observers.add(connection);
        }
    }
    spawned.set(identity->netId, identity);
    if (!identity->created) {
        unhooked.add(identity->netId);
    }
    if (const Ref<NetworkTransform> transform = identity->get<NetworkTransform>()) {
        moving.set(identity->netId, {.identity = identity, .transform = transform});
    }
    // A change made before the spawn still goes out as a change set after it.
    for (const Ref<NetworkComponent> component : identity->networkComponents) {
        if (component && component->changeMask != 0 && !component->waitingToSend) {
            noteWaiting(component);
        }
    }
    netSession::sendToReadyClients(Channel::Reliable, MessageKind::Spawn, spawnMessage(*identity), false);
}

void NetworkServer::UnSpawn(Ref<Node> object) {
    const Ref<NetworkIdentity> identity = object ? object->get<NetworkIdentity>() : Ref<NetworkIdentity>();
    if (!active || !identity || !isSpawned(*identity)) {
        return;
    }
    forgetSpawned(identity->netId);
    netSession::sendToReadyClients(Channel::Reliable, MessageKind::Unspawn, idMessage(identity->netId), false);
}

void NetworkServer::Destroy(Ref<Node> object) {
    const Ref<NetworkIdentity> identity = object ? object->get<NetworkIdentity>() : Ref<NetworkIdentity>();
    if (active && identity && isSpawned(*identity)) {
        forgetSpawned(identity->netId);
        netSession::sendToReadyClients(Channel::Reliable, MessageKind::Destroy, idMessage(identity->netId), false);
    }
    if (object) {
        destroy(object);
    }
}

void NetworkServer::AddPlayerForConnection(Shared<NetworkConnection> connection, Ref<Node> player) {
    const Ref<NetworkIdentity> identity = identityOf(player);
    if (!identity || !connection) {
        return;
    }
    identity->connectionToClient = connection;
    connection->identity = identity;
    if (connection->isLocal()) {
        identity->isLocalPlayer = true;
    }
    if (isSpawned(*identity)) {
        identity->hasAuthority = connection->isLocal();
    } else {
        Spawn(player);
    }
    if (connection->readyOnceVerified) {
        showOwnPlayer(connection);
    }
    if (!connection->isLocal()) {
        netSession::sendToClient(connection, Channel::Reliable, MessageKind::Owner, idMessage(identity->netId));
        return;
    }
    for (const Ref<NetworkComponent> component : identity->networkComponents) {
        component->onStartLocalPlayer();
    }
}

void NetworkServer::SetClientReady(Shared<NetworkConnection> connection) {
    if (!connection || connection->isReady) {
        return;
    }
    if (!connection->isLocal() && !connection->verified && admissionMayRefuse()) {
        connection->readyOnceVerified = true;
        showOwnPlayer(connection);
        return;
    }
    connection->readyOnceVerified = false;
    connection->isReady = true;
    List<Ref<NetworkIdentity>> unseen;
    for (const Ref<NetworkIdentity> identity : spawnedObjects()) {
        if (!identity->observers.contains(connection)) {
            identity->observers.add(connection);
            unseen.add(identity);
        }
    }
    if (connection->isLocal()) {
        return;
    }
    for (const Ref<NetworkIdentity> identity : unseen) {
        netSession::sendToClient(connection, Channel::Reliable, MessageKind::Spawn, spawnMessage(*identity));
    }
}

void NetworkServer::ClientVerified(Shared<NetworkConnection> connection) {
    if (connection && connection->readyOnceVerified) {
        SetClientReady(connection);
    }
}

void NetworkServer::SetClientNotReady(Shared<NetworkConnection> connection) {
    if (connection && std::exchange(connection->readyOnceVerified, false)) {
        forgetObserver(connection);
    }
    if (!connection || !connection->isReady) {
        return;
    }
    connection->isReady = false;
    forgetObserver(connection);
    WireWriter body;
    body.u8(0);
    netSession::sendToClient(connection, Channel::Reliable, MessageKind::Ready, body.bytes());
}

void NetworkServer::SetAllClientsNotReady() {
    for (const Shared<NetworkConnection> connection : connections) {
        if (connection && !connection->isLocal()) {
            SetClientNotReady(connection);
        }
    }
}

bool NetworkServer::IsSpawned(const NetworkIdentity& identity) {
    return isSpawned(identity);
}

Ref<NetworkIdentity> NetworkServer::FindLocalObject(std::uint32_t netId) {
    const auto* known = spawned.find(netId);
    return known != nullptr && *known ? *known : Ref<NetworkIdentity>();
}

List<Ref<NetworkIdentity>> NetworkServer::spawnedObjects() {
    List<Ref<NetworkIdentity>> objects;
    for (const auto [netId, identity] : spawned) {
        if (identity && identity->netId == netId) {
            objects.add(identity);
        }
    }
    return objects;
}

std::int64_t NetworkServer::changeSetBytes() {
    return changeBytes;
}

int NetworkServer::spawnBurstBytes() {
    int bytes = 0;
    for (const Ref<NetworkIdentity> identity : spawnedObjects()) {
        bytes += static_cast<int>(spawnMessage(*identity).size()) + kMessageHeaderBytes;
    }
    return bytes;
}

void NetworkServer::noteDestroyed(std::uint32_t netId) {
    if (active) {
        destroyedIds.add(netId);
    }
}

void NetworkServer::noteChanged(Ref<NetworkComponent> component) {
    if (active && component && !component->waitingToSend) {
        noteWaiting(component);
    }
}

void NetworkServer::reset() {
    spawned.clear();
    moving.clear();
    for (const Ref<NetworkComponent>& component : waiting.items()) {
        if (component) {
            component->waitingToSend = false;
        }
    }
    waiting.clear();
    destroyedIds.clear();
    unhooked.clear();
    nextNetId = 1;
}

namespace netSession {

void serverConnected(const Shared<NetworkConnection>& connection) {
    logInfo("Connection {} is in", connection->connectionId);
    NetworkServer::connections.add(connection);
    // Before anything else: a guest builds its floors in the world that its host plays, whatever it was started with.
    if (!connection->isLocal()) {
        WireWriter body;
        body.u8(gc && gc->streamingWorld ? 1 : 0);
        netSession::sendToClient(connection, Channel::Reliable, MessageKind::World, body.bytes());
    }
    if (NetworkManager::active) {
        NetworkManager::active->OnServerConnect(connection);
    }
}

void serverDisconnected(const Shared<NetworkConnection>& connection) {
    forgetObserver(connection);
    logInfo("Connection {} has gone", connection->connectionId);
    connection->isReady = false;
    if (NetworkManager::active) {
        NetworkManager::active->OnServerDisconnect(connection);
    }
    NetworkServer::connections.remove(connection);
}

void serverReceive(const Shared<NetworkConnection>& from, MessageKind kind, WireReader& body) {
    const Ref<NetworkManager> manager = NetworkManager::active;
    // A client that the server has let go may still be heard until its link is down: it neither comes into a floor
    // nor asks for one. What else it sends is dropped where it is read.
    if (from->letGo && (kind == MessageKind::Ready || kind == MessageKind::AddPlayer)) {
        return;
    }
    if (kind == MessageKind::Ready || kind == MessageKind::AddPlayer) {
        from->spoke = true;
    }
    switch (kind) {
        case MessageKind::Ready:
            if (manager) {
                manager->OnServerReady(from);
            } else {
                NetworkServer::SetClientReady(from);
            }
            break;
        case MessageKind::AddPlayer:
            if (manager) {
                manager->OnServerAddPlayer(from);
            }
            break;
        case MessageKind::Call:
            receiveCall(from, true, body);
            break;
        case MessageKind::Transform:
            takeOwnTransform(from, body);
            break;
        default:
            logWarning("A message of kind {} from connection {} is not one for a server.", static_cast<int>(kind),
                       from->connectionId);
            break;
    }
}

/// An object that went without the server's Destroy, as one that a floor's build or a hazard destroys directly, goes
/// from the clients too: their copies would otherwise stay for the rest of the floor.
void forgetDestroyed() {
    if (destroyedIds.empty() && unhooked.empty()) {
        return;
    }
    const auto gone = [](std::uint32_t netId) {
        const Ref<NetworkIdentity>* entry = spawned.find(netId);
        return entry != nullptr && !*entry;
    };
    List<std::uint32_t> found;
    for (const std::uint32_t netId : destroyedIds.items()) {
        if (gone(netId)) {
            found.add(netId);
        }
    }
    destroyedIds.clear();
    for (int index = 0; index < unhooked.size();) {
        const std::uint32_t netId = unhooked[index];
        const Ref<NetworkIdentity>* entry = spawned.find(netId);
        if (gone(netId)) {
            found.add(netId);
        }
        // Once its node has been active, its destruction is reported like any other.
        if (entry == nullptr || !*entry || (*entry)->created) {
            unhooked.removeAt(index);
        } else {
            ++index;
        }
    }
    // In spawn order, each once.
    std::ranges::sort(found.items());
    const auto [last, end] = std::ranges::unique(found.items());
    found.items().erase(last, end);
    for (const std::uint32_t netId : found.items()) {
        forgetSpawned(netId);
        sendToReadyClients(Channel::Reliable, MessageKind::Destroy, idMessage(netId), false);
    }
}

void sendChanges() {
    forgetDestroyed();
    const double now = Time::realTime();
    // Kept from pass to pass, so that a pass allocates nothing once the floor has settled.
    static std::vector<DueChange> due;
    static WireWriter body;
    due.clear();
    takeDueChanges(now, due);
    std::ranges::sort(due, {}, [](const DueChange& change) { return std::tuple(change.netId, change.index); });
    for (const DueChange& change : due) {
        sendChange(change, now, body);
    }
    due.clear();
}

void sendTransforms() {
    const double now = Time::realTime();
    if (now - lastTransformSend < 1.0 / kTransformSendRate) {
        return;
    }
    lastTransformSend = now;
    static WireWriter body;
    for (int entry = 0; entry < moving.size(); ++entry) {
        const std::uint32_t netId = moving.keyAt(entry);
        const auto& [identity, transform] = moving.valueAt(entry);
        if (!identity || !transform || !transform->enabled()) {
            continue;
        }
        const Ref<Node> node = identity->node();
        if (!node->activeInHierarchy()) {
            continue;
        }
        // A transform with an interval of its own, as that of a person whom no remote player is near, goes out at
        // most once in it.
        if (transform->sendInterval > 0 && now - identity->sentAt < transform->sendInterval) {
            continue;
        }
        const std::optional<Channel> channel = transformDue(*identity, node->position(), node->rotation(), now);
        if (!channel) {
            continue;
        }
        body.clear();
        body.u32(netId);
        body.vec3(identity->sentPosition);
        body.f32(identity->sentRotation);
        for (const Shared<NetworkConnection> connection : NetworkServer::connections) {
            if (connection && connection->isReady && !connection->isLocal() &&
                connection != identity->connectionToClient) {
                sendToClient(connection, *channel, MessageKind::Transform, body.bytes());
            }
        }
    }
}

std::optional<Channel> transformDue(NetworkIdentity& identity, Vec3 position, float rotation, double now) {
    if (position != identity.sentPosition || rotation != identity.sentRotation) {
        identity.sentPosition = position;
        identity.sentRotation = rotation;
        identity.sentAt = now;
        identity.restSent = false;
        return Channel::Unreliable;
    }
    if (identity.restSent || now - identity.sentAt < kTransformRestDelay) {
        return std::nullopt;
    }
    identity.restSent = true;
    return Channel::Reliable;
}

}  // namespace netSession

std::string spawnMessage(const NetworkIdentity& identity) {
    WireWriter body;
    const Ref<Node> node = identity.node();
    body.u32(identity.netId);
    body.text(identity.assetId);
    body.vec3(node->position());
    body.f32(node->rotation());
    writeFullStates(body, identity);
    return body.take();
}

void writeCallHeader(WireWriter& writer, std::uint32_t netId, int componentIndex, std::uint32_t callId) {
    writer.u32(netId);
    writer.u8(static_cast<std::uint8_t>(componentIndex));
    writer.u32(callId);
}

int networkComponentIndex(const NetworkComponent& component) {
    const Ref<NetworkIdentity> identity = component.get<NetworkIdentity>();
    const List<Ref<NetworkComponent>> components = identity && !identity->networkComponents.empty()
                                                       ? identity->networkComponents
                                                       : component.node()->getAll<NetworkComponent>();
    return components.indexOf(Ref<NetworkComponent>(const_cast<NetworkComponent*>(&component)));
}

void writeFullStates(WireWriter& writer, const NetworkIdentity& identity) {
    writer.u8(static_cast<std::uint8_t>(identity.networkComponents.size()));
    for (const Ref<NetworkComponent> component : identity.networkComponents) {
        writer.sized([&] { component->SerializeSynchronizedFields(writer, true); });
    }
}

std::uint32_t stateDigest(const NetworkIdentity& identity) {
    WireWriter states;
    writeFullStates(states, identity);
    return fnv1a(states.bytes());
}

}  // namespace gorvanth
