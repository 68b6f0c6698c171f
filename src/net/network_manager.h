#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Starts and stops the server and the client of an online session and tells its subclass, through the hooks below,
/// what happens to their connections. A host is a server with its own client beside it.
class NetworkManager : public Component {
public:
    /// The manager whose hooks the session calls: the one that started it.
    static inline Ref<NetworkManager> active;

    int maxConnections = 4;
    std::string networkAddress = "localhost";
    int networkPort = 7777;
    /// The template of each connection's player object; empty for none.
    std::string playerPrefab;
    bool autoCreatePlayer = true;
    bool dontDestroyOnLoad = true;

    /// Tells whether the server could start.
    bool StartServer();
    bool StartHost();
    void StartClient();
    void StopServer();
    void StopHost();
    void StopClient();
    bool IsClientConnected() const;
    /// Has every client follow to that scene.
    void ServerChangeScene(std::string sceneName);

    // Hooks, in the order of a session. Each base does what the session needs of it; an override calls it.
    virtual void OnStartServer() {}
    virtual void OnStartHost() {}
    virtual void OnStartClient() {}
    virtual void OnServerConnect(Shared<NetworkConnection> connection);
    virtual void OnServerReady(Shared<NetworkConnection> connection);
    virtual void OnServerAddPlayer(Shared<NetworkConnection> connection);
    virtual void OnServerDisconnect(Shared<NetworkConnection> connection);
    virtual void OnServerSceneChanged(std::string sceneName);
    virtual void OnClientConnect();
    virtual void OnClientDisconnect();
    virtual void OnClientNotReady();
    virtual void OnClientSceneChanged();
    virtual void OnStopServer() {}
    virtual void OnStopHost() {}
    virtual void OnStopClient() {}
};

}  // namespace gorvanth
