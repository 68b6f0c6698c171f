/*
 * Defines the manager's start-up, scene change and connection callbacks through the NOT_BUILT
 * macro instead of written-out bodies. The server and client callbacks hand the macro the
 * NetworkManager call of the same name, with their own arguments passed along.
 */
#include "net/network_manager_uwp.h"

namespace gorvanth {

// This and the next three take an empty argument, as they name no base call. A callback added
// below needs its matching NetworkManager call inside the parentheses.
void NetworkManagerUWP::RealAwake() NOT_BUILT()

void NetworkManagerUWP::StartNewLevel() NOT_BUILT()

void NetworkManagerUWP::ServerChangeScene(std::string sceneName) NOT_BUILT()

void NetworkManagerUWP::DestroyNetworkManager(bool managerIsHost) NOT_BUILT()

void NetworkManagerUWP::OnServerConnect(Shared<NetworkConnection> connection) NOT_BUILT(NetworkManager::OnServerConnect(connection))

void NetworkManagerUWP::OnServerDisconnect(Shared<NetworkConnection> connection) NOT_BUILT(NetworkManager::OnServerDisconnect(connection))

void NetworkManagerUWP::OnServerAddPlayer(Shared<NetworkConnection> connection) NOT_BUILT(NetworkManager::OnServerAddPlayer(connection))

void NetworkManagerUWP::OnServerSceneChanged(std::string sceneName) NOT_BUILT(NetworkManager::OnServerSceneChanged(sceneName))

void NetworkManagerUWP::OnClientConnect() NOT_BUILT(NetworkManager::OnClientConnect())

void NetworkManagerUWP::OnClientDisconnect() NOT_BUILT(NetworkManager::OnClientDisconnect())

void NetworkManagerUWP::OnClientNotReady() NOT_BUILT(NetworkManager::OnClientNotReady())

void NetworkManagerUWP::OnClientSceneChanged() NOT_BUILT(NetworkManager::OnClientSceneChanged())

void NetworkManagerUWP::OnStopServer() NOT_BUILT(NetworkManager::OnStopServer())

}  // namespace gorvanth
