#include "net/network_server.h"

#include "engine/scene/time.h"
#include "net/network_component.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/network_manager.h"
#include "net/network_session.h"
#include "net/network_transform.h"

namespace gorvanth {

namespace {

/// What the server has spawned, by id in spawn order.
Map<std::uint32_t, Ref<NetworkIdentity>> spawned;
std::uint32_t nextNetId = 1;
double lastTransformSend = -1.0e9;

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
    transform->receive(position, rotation);
}

void sendChangesOf(const NetworkIdentity& identity, double now) {
    for (int index = 0; index < identity.networkComponents.size(); ++index) {
        const Ref<NetworkComponent>& component = identity.networkComponents[index];
        if (!component || component->changeMask == 0 || now - component->lastSyncTime < component->syncInterval) {
            continue;
        }
        WireWriter body;
        body.u32(identity.netId);
        body.u8(static_cast<std::uint8_t>(index));
        component->SerializeSynchronizedFields(body, false);
        changeBytes += body.size() + kMessageHeaderBytes;
        netSession::sendToReadyClients(Channel::Reliable, MessageKind::State, body.bytes(), false);
        component->changeMask = 0;
        component->lastSyncTime = now;
    }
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
    netSession::sendToReadyClients(Channel::Reliable, MessageKind::Spawn, spawnMessage(*identity), false);
}

void NetworkServer::UnSpawn(Ref<Node> object) {
    const Ref<NetworkIdentity> identity = object ? object->get<NetworkIdentity>() : Ref<NetworkIdentity>();
    if (!active || !identity || !isSpawned(*identity)) {
        return;
    }
    spawned.remove(identity->netId);
    netSession::sendToReadyClients(Channel::Reliable, MessageKind::Unspawn, idMessage(identity->netId), false);
}

void NetworkServer::Destroy(Ref<Node> object) {
    const Ref<NetworkIdentity> identity = object ? object->get<NetworkIdentity>() : Ref<NetworkIdentity>();
    if (active && identity && isSpawned(*identity)) {
        spawned.remove(identity->netId);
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
    connection->isReady = true;
    for (const Ref<NetworkIdentity> identity : spawnedObjects()) {
        identity->observers.addOnce(connection);
    }
    if (connection->isLocal()) {
        return;
    }
    for (const Ref<NetworkIdentity> identity : spawnedObjects()) {
        netSession::sendToClient(connection, Channel::Reliable, MessageKind::Spawn, spawnMessage(*identity));
    }
}

void NetworkServer::SetClientNotReady(Shared<NetworkConnection> connection) {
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

void NetworkServer::reset() {
    spawned.clear();
    nextNetId = 1;
}

namespace netSession {

void serverConnected(const Shared<NetworkConnection>& connection) {
    logInfo("Connection {} is in", connection->connectionId);
    NetworkServer::connections.add(connection);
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
    List<std::uint32_t> gone;
    for (const auto [netId, identity] : spawned) {
        if (!identity) {
            gone.add(netId);
        }
    }
    for (const std::uint32_t netId : gone) {
        spawned.remove(netId);
        sendToReadyClients(Channel::Reliable, MessageKind::Destroy, idMessage(netId), false);
    }
}

void sendChanges() {
    forgetDestroyed();
    const double now = Time::realTime();
    for (const auto [netId, identity] : spawned) {
        if (identity) {
            sendChangesOf(*identity, now);
        }
    }
}

void sendTransforms() {
    const double now = Time::realTime();
    if (now - lastTransformSend < 1.0 / kTransformSendRate) {
        return;
    }
    lastTransformSend = now;
    for (const auto [netId, identity] : spawned) {
        if (!identity) {
            continue;
        }
        const Ref<NetworkTransform> transform = identity->get<NetworkTransform>();
        const Ref<Node> node = identity->node();
        if (!transform || !transform->enabled() || !node->activeInHierarchy()) {
            continue;
        }
        const Vec3 position = node->position();
        const float rotation = node->rotation();
        if (position == identity->sentPosition && rotation == identity->sentRotation) {
            continue;
        }
        identity->sentPosition = position;
        identity->sentRotation = rotation;
        WireWriter body;
        body.u32(netId);
        body.vec3(position);
        body.f32(rotation);
        for (const Shared<NetworkConnection> connection : NetworkServer::connections) {
            if (connection && connection->isReady && !connection->isLocal() &&
                connection != identity->connectionToClient) {
                sendToClient(connection, Channel::Unreliable, MessageKind::Transform, body.bytes());
            }
        }
    }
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
