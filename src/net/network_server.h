#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The server side of an online session: its connections and the table of spawned objects.
class NetworkServer {
public:
    static inline bool active = false;
    static inline List<Shared<NetworkConnection>> connections;

    /// Gives the object a network id and has every client build a copy.
    static void Spawn(Ref<Node> object);
    /// Takes the copies away and keeps the object, for its pool.
    static void UnSpawn(Ref<Node> object);
    static void Destroy(Ref<Node> object);
};

}  // namespace gorvanth
