#pragma once

#include <cstdint>
#include <functional>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The client side of an online session.
class NetworkClient {
public:
    using SpawnHandler = std::function<Ref<Node>(Vec3 position)>;
    using UnspawnHandler = std::function<void(Ref<Node> spawned)>;

    static inline bool active = false;
    static inline bool isConnected = false;
    /// The server has this client's objects coming.
    static inline bool ready = false;
    /// What the server gave as its reason when it last let this client go; 0 for none.
    static inline std::uint32_t disconnectReason = 0;
    /// Told when the link to the server ends, after the network manager; the connecting popup listens while it shows.
    static inline std::function<void()> onDisconnectedFromServer;

    /// Lets a pool supply and take back the copies of one template.
    static void RegisterSpawnHandler(std::string assetId, SpawnHandler spawn, UnspawnHandler unspawn);
    /// The measured time for a message to the host and back, in seconds.
    static float GetRoundTripTime();

    /// Tells the server to send its objects.
    static void Ready();
    /// Asks the server for this client's player object.
    static void AddPlayer();
    /// This client's copy of the object with that id, or none; on a host, the server's object.
    static Ref<NetworkIdentity> FindLocalObject(std::uint32_t netId);
    static Shared<NetworkConnection> connection();

    /// The pool's handlers for that template, or none.
    static const SpawnHandler* spawnHandler(std::string_view assetId);
    static const UnspawnHandler* unspawnHandler(std::string_view assetId);
};

}  // namespace gorvanth
