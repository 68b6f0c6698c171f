#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The server's end of the link to one client.
class NetworkConnection : public Record {
public:
    int connectionId = 0;
    bool isReady = false;
    Ref<NetworkIdentity> identity;  ///< the player object that this client controls
};

}  // namespace gorvanth
