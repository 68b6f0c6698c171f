#pragma once

#include <cstdint>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The server side of an online session: its connections and the table of spawned objects.
class NetworkServer {
public:
    static inline bool active = false;
    static inline List<Shared<NetworkConnection>> connections;

    /// Gives the object a network id and has every client build a copy. Ids count up from 1 and are never given
    /// twice in a session.
    static void Spawn(Ref<Node> object);
    /// Takes the copies away and keeps the object, for its pool.
    static void UnSpawn(Ref<Node> object);
    static void Destroy(Ref<Node> object);
    /// Makes the object that connection's player and spawns it.
    static void AddPlayerForConnection(Shared<NetworkConnection> connection, Ref<Node> player);
    static void SetClientNotReady(Shared<NetworkConnection> connection);
    static void SetAllClientsNotReady();

    /// Whether the object stands in the table of spawned objects now. One that went back to its pool keeps the id of
    /// its last life until it is spawned again, but no client has a copy under it any more.
    static bool IsSpawned(const NetworkIdentity& identity);
    /// The spawned object with that id, or none.
    static Ref<NetworkIdentity> FindLocalObject(std::uint32_t netId);
    /// Every spawned object, in spawn order.
    static List<Ref<NetworkIdentity>> spawnedObjects();
    /// Marks the connection ready and sends it every spawned object, in spawn order.
    static void SetClientReady(Shared<NetworkConnection> connection);
    /// The server has let in a client that said it was ready before: it sees the floor now.
    static void ClientVerified(Shared<NetworkConnection> connection);

    /// What a client that joins now is sent of the spawned objects, in bytes.
    static int spawnBurstBytes();
    /// The change sets that each ready client has been sent so far, in bytes.
    static std::int64_t changeSetBytes();

    /// The spawned thing of that id is being destroyed. Nothing while no server runs.
    static void noteDestroyed(std::uint32_t netId);
    /// The component has a change that the server's next pass may have to send. Nothing while no server runs.
    static void noteChanged(Ref<NetworkComponent> component);

    /// Forgets the spawned objects and starts the ids again at 1.
    static void reset();
};

}  // namespace gorvanth
