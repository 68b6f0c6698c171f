#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "net/network_component.h"

namespace gorvanth {

/// Which clients see a world object or an item. On the server an item is seen by every client from its creation.
class NetworkVisibility : public NetworkComponent {
public:
    List<Shared<NetworkConnection>> playersObserving;
    Ref<NetworkIdentity> networkIdentity;
    Ref<ObjectMultPlayfield> objectMultPlayfield;
    bool isPlayer = false;

    void onCreate() override;
};

}  // namespace gorvanth
