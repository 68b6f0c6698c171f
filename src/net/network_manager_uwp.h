#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "net/network_manager.h"

namespace gorvanth {

/// Owns the connection of an online session and admits its players. It outlives scene changes.
class NetworkManagerUWP : public NetworkManager {
public:
    static inline Ref<NetworkManagerUWP> networkManagerUWP;
    static inline std::string heartName = "未命名";  ///< the local player's coloured name

    Ref<NetworkManagerB> nmB;
    bool awoken = false;

    void RealAwake();
    void StartNewLevel();
    void ServerChangeScene(std::string sceneName);
    void DestroyNetworkManager(bool managerIsHost);

    // The session's hooks, as this game handles them
    void OnServerConnect(Shared<NetworkConnection> connection) override;
    void OnServerDisconnect(Shared<NetworkConnection> connection) override;
    void OnServerAddPlayer(Shared<NetworkConnection> connection) override;
    void OnServerSceneChanged(std::string sceneName) override;
    void OnClientConnect() override;
    void OnClientDisconnect() override;
    void OnClientNotReady() override;
    void OnClientSceneChanged() override;
    void OnStopServer() override;
};

}  // namespace gorvanth
