#pragma once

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

    /// Lets a pool supply and take back the copies of one template.
    static void RegisterSpawnHandler(std::string assetId, SpawnHandler spawn, UnspawnHandler unspawn);
    /// The measured time for a message to the host and back, in seconds.
    static float GetRoundTripTime();
};

}  // namespace gorvanth
