#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "net/network_component.h"

namespace gorvanth {

/// Holds the clients that see an agent.
class NetworkVisibility2 : public NetworkComponent {
public:
    Ref<NetworkIdentity> networkIdentity;
    List<Shared<NetworkConnection>> playersObserving;

    void onCreate() override;
};

}  // namespace gorvanth
