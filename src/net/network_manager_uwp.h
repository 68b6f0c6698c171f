#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Owns the connection of an online session and admits its players. It outlives scene changes.
class NetworkManagerUWP : public Component {
public:
    static inline Ref<NetworkManagerUWP> networkManagerUWP;
    static inline std::string heartName = "未命名";  ///< the local player's coloured name

    Ref<NetworkManagerB> nmB;
    int maxConnections = 4;
    std::string networkAddress;
    bool awoken = false;

    void RealAwake();
    void StartNewLevel();
    void ServerChangeScene(std::string sceneName);
    void DestroyNetworkManager(bool managerIsHost);
};

}  // namespace gorvanth
