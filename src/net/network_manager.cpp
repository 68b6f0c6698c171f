/*
 * Runs the start and stop sequences of a server, a client or both, and supplies the base behaviour
 * of the session's hooks. A start checks the call table and sets the active manager before the
 * session listens or connects. An Error thrown there is logged and becomes a false result for a
 * server, or a call of OnClientDisconnect for a client. A stop does nothing unless its side is
 * active, and runs the stop hook before the session closes.
 */
#include "net/network_manager.h"

#include "net/network_client.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/network_server.h"
#include "net/network_session.h"
#include "net/relay_transport.h"
#include "net/remote_call.h"

namespace gorvanth {

bool NetworkManager::StartServer() {
    checkCallTable();
    active = Ref<NetworkManager>(this);
    try {
        netSession::listen(networkPort, maxConnections, RelayTransport::sessionJoinCode());
    } catch (const Error& error) {
        logError("The server could not start: {}", error.what());
        return false;
    }
    logInfo("The server listens on port {}", netSession::serverPort());
    OnStartServer();
    return true;
}

// OnStartHost runs even when the server then fails to start; OnStartClient and the local
// connection follow only a successful start.
bool NetworkManager::StartHost() {
    OnStartHost();
    if (!StartServer()) {
        return false;
    }
    OnStartClient();
    netSession::connectLocalClient();
    return true;
}

void NetworkManager::StartClient() {
    checkCallTable();
    active = Ref<NetworkManager>(this);
    OnStartClient();
    try {
        // A room of the relay names its server's address; a LAN game is given it.
        if (const auto server = RelayTransport::serverAddress()) {
            netSession::connect(server->first, server->second, RelayTransport::sessionJoinCode());
            // The value is scaled by 1000, so 15 is passed on as 15000; at 0 or below the timeout
            // is left alone.
            if (RelayTransport::firstConnectionHeartbeat > 0) {
                netSession::setServerTimeout(PeerTimeout::exactly(RelayTransport::firstConnectionHeartbeat * 1000));
            }
        } else {
            netSession::connect(networkAddress, networkPort);
        }
    } catch (const Error& error) {
        logError("The client could not start: {}", error.what());
        OnClientDisconnect();
    }
}

void NetworkManager::StopServer() {
    if (!NetworkServer::active) {
        return;
    }
    OnStopServer();
    netSession::stopServer();
    RelayTransport::ForgetRoom();
}

// StopServer and StopClient are not virtual, so a subclass's own versions are not reached from
// here.
void NetworkManager::StopHost() {
    OnStopHost();
    StopServer();
    StopClient();
}

void NetworkManager::StopClient() {
    if (!NetworkClient::active) {
        return;
    }
    OnStopClient();
    netSession::stopClient();
    RelayTransport::ForgetRoom();
}

bool NetworkManager::IsClientConnected() const {
    return NetworkClient::active && NetworkClient::isConnected;
}

void NetworkManager::ServerChangeScene(std::string sceneName) {
    if (!NetworkServer::active) {
        return;
    }
    WireWriter body;
    body.text(sceneName);
    NetworkServer::SetAllClientsNotReady();
    for (const Shared<NetworkConnection> connection : NetworkServer::connections) {
        // Empty entries are skipped, and so is the host's own client, which gets no scene message.
        if (connection && !connection->isLocal()) {
            netSession::sendToClient(connection, Channel::Reliable, MessageKind::SceneChange, body.bytes());
        }
    }
    // The name is moved away here, so this has to stay after the message is written.
    OnServerSceneChanged(std::move(sceneName));
}

void NetworkManager::OnServerConnect(Shared<NetworkConnection> /*connection*/) {}

void NetworkManager::OnServerReady(Shared<NetworkConnection> connection) {
    NetworkServer::SetClientReady(std::move(connection));
}

void NetworkManager::OnServerAddPlayer(Shared<NetworkConnection> connection) {
    // Without a template the connection simply stays without a player.
    if (playerPrefab.empty()) {
        logError("A player object was asked for, and this game has no template for one.");
        return;
    }
    const Ref<Node> player = instantiate(playerPrefab);
    NetworkServer::AddPlayerForConnection(std::move(connection), player);
}

void NetworkManager::OnServerDisconnect(Shared<NetworkConnection> /*connection*/) {}

void NetworkManager::OnServerSceneChanged(std::string /*sceneName*/) {}

void NetworkManager::OnClientConnect() {
    NetworkClient::Ready();
    if (autoCreatePlayer) {
        NetworkClient::AddPlayer();
    }
}

void NetworkManager::OnClientDisconnect() {
    StopClient();
}

void NetworkManager::OnClientNotReady() {}

// ServerChangeScene marks all clients not ready, so readiness is declared again here, without
// asking for another player.
void NetworkManager::OnClientSceneChanged() {
    NetworkClient::Ready();
}

}  // namespace gorvanth
