// A LAN game started from the command line: this program hosts it, or joins the host at an address.
#include "agents/agent.h"
#include "app/start.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "net/network_client.h"
#include "net/network_identity.h"
#include "net/network_manager_b.h"
#include "net/network_manager_uwp.h"
#include "net/network_server.h"

namespace gorvanth {

namespace {

/// A run started from the title makes the manager there; one started here makes it now.
NetworkManagerUWP& manager() {
    if (!gc->networkManagerUWP) {
        gc->InstantiateNetworkManager();
        const Ref<Node> node = findNode("NetworkManager");
        gc->networkManagerUWP = componentOf<NetworkManagerUWP>(node);
        gc->networkManagerB = componentOf<NetworkManagerB>(node);
    }
    if (!gc->networkManagerUWP || !gc->networkManagerB) {
        throw StartError("there is no network manager to start a LAN game with");
    }
    return *gc->networkManagerUWP;
}

/// Until players are admitted into a level as it is built, the host builds its level as one player would, and
/// then puts the level and its own player on the network.
Routine spawnLevelOnceLoaded() {
    co_await until([] { return gc->loadCompleteReally; });
    gc->multiplayerMode = true;
    NetworkServer::AddPlayerForConnection(NetworkClient::connection(), gc->playerAgent->node());
    for (const Ref<NetworkIdentity> identity : findAllOfType<NetworkIdentity>()) {
        NetworkServer::Spawn(identity->node());
    }
}

void host(int port) {
    NetworkManagerUWP& lan = manager();
    lan.networkPort = port;
    lan.autoCreatePlayer = false;
    gc->serverPlayer = true;
    gc->networkManagerB->StartHost();
    if (!NetworkServer::active) {
        throw StartError(fmt::format("cannot host a LAN game on port {}", port));
    }
    gc->start(spawnLevelOnceLoaded(), "SpawnLevelOnceLoaded");
}

void join(const std::string& addressAndPort) {
    const std::size_t colon = addressAndPort.rfind(':');
    manager().networkAddress = addressAndPort.substr(0, colon);
    manager().networkPort = parseInt(std::string_view(addressAndPort).substr(colon + 1)).value_or(0);
    gc->multiplayerMode = true;
    gc->serverPlayer = false;
    gc->networkManagerB->StartClient();
}

}  // namespace

void startLanGame(const StartOptions& options) {
    if (!options.hostLan && options.joinLan.empty()) {
        return;
    }
    gc->sessionDataBig->multGameType = "LAN";
    if (options.hostLan) {
        host(*options.hostLan);
    } else {
        join(options.joinLan);
    }
}

}  // namespace gorvanth
