// The network manager's set-up, its level start, its stops and the session's hooks.
#include "net/network_manager_uwp.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "net/network_client.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/network_manager_b.h"
#include "net/network_match.h"
#include "net/network_server.h"
#include "net/network_session.h"
#include "net/object_mult_agent.h"
#include "net/relay_transport.h"
#include "platform/console_functions.h"
#include "platform/steam_gog.h"

namespace gorvanth {

namespace {

const char* word(bool value) {
    return value ? "True" : "False";
}

/// The host's own player's agent component, which speaks to every client; none before it exists.
Ref<ObjectMultAgent> hostPlayerComponent() {
    return gc && gc->playerAgent ? gc->playerAgent->oma : Ref<ObjectMultAgent>();
}

}  // namespace

void NetworkManagerUWP::RealAwake() {
    nmB = get<NetworkManagerB>();
    currentCreatedMatchInfo.reset();
    if (playerPrefab.empty()) {
        playerPrefab = "AgentPlayer";
    }

    // The store's lobbies serve only where a store runs: never on the phone, nor in builds for other stores.
    SessionDataBig& session = *gc->sessionDataBig;
    session.usingSteam = true;
    if (gc->phoneVersion || gc->debugMode || gc->consoleVersion || gc->usingUWP || gc->usingUWPFake || gc->usingGDK ||
        !gc->steamGog || !gc->steamGog->Initialized()) {
        session.usingSteam = false;
    }
    if (session.usingSteam) {
        logInfo(gc->usingGog ? "Galaxy Initialized" : "Steam Initialized");
    }
    nmB->usingNATTraversal = true;
    logInfo("NetworkManager RealAwake 1");

    bool destroyed = false;
    if (!gc->multiplayerMode && (gc->sessionData->gotData || gc->debugMode || session.startedGame)) {
        logInfo("NetworkManager Destroy");
        destroy(node());
        destroyed = true;
    }
    if (!networkManagerUWP) {
        logInfo("NetworkManager RealAwake 2");
        networkManagerUWP = Ref<NetworkManagerUWP>(this);
        gc->networkManagerUWP = networkManagerUWP;
        nmB->colorsAvailable.clear();
        nmB->agentListSolid.clear();
        nmB->verifiedList.clear();
        nmB->networkConnectionList.clear();
        nmB->timeSinceLastPing.clear();
        nmB->nextCharacter.clear();
        nmB->currentCharacter.clear();
        nmB->nextCharacterSuperSpecial.clear();
        FitSlotTables();
    } else if (networkManagerUWP != Ref<NetworkManagerUWP>(this)) {
        logInfo("NetworkManager Destroy");
        if (!destroyed) {
            destroy(node());
        }
        awoken = true;
        RelayTransport::disconnectListeners.add(Ref<NetworkManagerUWP>(this));
        return;
    }
    awoken = true;
    if (!destroyed && session.usingSteam) {
        lobbyIDS.clear();
    }
    RelayTransport::disconnectListeners.add(Ref<NetworkManagerUWP>(this));
}

void NetworkManagerUWP::FitSlotTables() {
    NetworkManagerB& session = *nmB;
    while (session.colorsAvailable.size() < maxConnections) {
        session.colorsAvailable.add(true);
        session.networkConnectionList.add(nullptr);
        session.agentListSolid.add({});
        session.verifiedList.add(false);
        session.timeSinceLastPing.add(-1);
        session.nextCharacter.add("");
        session.currentCharacter.add("");
        session.nextCharacterSuperSpecial.add(false);
    }
}

void NetworkManagerUWP::startRecorded(Routine routine, std::string name) {
    myCoroutineList.add(start(std::move(routine)));
    myCoroutineNames.add(std::move(name));
}

void NetworkManagerUWP::StartNewLevel() {
    logInfo("NetworkManager: StartNewLevel");
    nmB = get<NetworkManagerB>();
    playerNum = 0;
    currentNum = 0;
    nmB->waitingForClientsToExitLevel = false;
    nmB->agentList.clear();
    for (float& ping : nmB->timeSinceLastPing.items()) {
        ping = 0;
    }
    for (const RoutineHandle routine : myCoroutineList) {
        routine.stop();
    }
    myCoroutineList.clear();
    myCoroutineNames.clear();
    admittedInLevel.clear();
    nmB->disconnectingIDs.clear();
    nmB->dontDisconnectIDs.clear();
}

void NetworkManagerUWP::AddPlayersNewLevel() {
    // A guest whose connection dropped shortly before this floor lost its wait with the last floor's routines. It is
    // waited for again here: otherwise its slot stayed taken for the rest of the run, and with it a player count that
    // no longer matches the players.
    List<Shared<NetworkConnection>> waitedFor;
    for (const Shared<NetworkConnection>& held : nmB->networkConnectionList) {
        if (held && !held->isLocal() && !NetworkServer::connections.contains(held) && !waitedFor.contains(held)) {
            waitedFor.add(held);
            logInfo("Still holding a slot from the last floor: connection {}", held->connectionId);
            startRecorded(DisconnectWait(held), "DisconnectWait");
        }
    }
    for (const Shared<NetworkConnection> connection : List<Shared<NetworkConnection>>(NetworkServer::connections)) {
        // One sent away as the last floor closed, as a player still choosing at the last minute, plays no more.
        if (connection->letGo) {
            continue;
        }
        addingPlayersNewLevel = true;
        dontNeedVerification = true;
        OnServerAddPlayer(connection);
    }
}

void NetworkManagerUWP::StopClient() {
    logInfo("StopClient");
    NetworkManager::StopClient();
}

void NetworkManagerUWP::StopServer() {
    logInfo("StopHost");
    if (NetworkServer::active) {
        logInfo("StopHost2");
        NetworkManager::StopServer();
    }
}

void NetworkManagerUWP::StopHost() {
    logInfo("StopHost");
    OnStopHost();
    StopServer();
    StopClient();
}

void NetworkManagerUWP::StopHostingExtra() {
    logInfo("StopHostingExtra");
    DestroyMatch();
    if (nmB->usingNATTraversal || gc->consoleVersion) {
        NetworkServer::SetAllClientsNotReady();
    }
    StopHost();
    RenewMatchMaker();
    DestroyNetworkManager(true);
}

void NetworkManagerUWP::RenewMatchMaker() {
    if ((nmB->usingNATTraversal || gc->consoleVersion) && !matchMaker && !gc->debugMode) {
        matchMaker = node()->add<NetworkMatch>();
    }
}

void NetworkManagerUWP::StopClientingExtra() {
    logInfo("StopClientingExtra");
    StopClient();
    RenewMatchMaker();
    guarded("Error leaving the lobby: ", [&] {
        if (gc->consoleVersion) {
            gc->consoleFunctions->LeaveLobby();
        } else if (gc->sessionDataBig->usingSteam && gc->steamGog->Initialized()) {
            gc->steamGog->LeaveLobby(nmB->myLobby);
            nmB->myLobby = 0;
        }
    });
    for (const Ref<Agent> agent : gc->playerAgentList) {
        if (agent && !agent->localPlayer) {
            destroy(agent->node());
        }
    }
    if (gc->playerAgent) {
        destroy(gc->playerAgent->node());
    }
    DestroyNetworkManager(false);
}

void NetworkManagerUWP::DestroyNetworkManager(bool managerIsHost) {
    logInfo("DestroyNetworkManager");
    if (gc->consoleVersion) {
        guarded("Error leaving the lobby: ", [] { gc->consoleFunctions->LeaveLobby(); });
        gc->consoleFunctions->UnregisterLobby();
    } else if (gc->sessionDataBig->usingSteam && managerIsHost && gc->steamGog->Initialized()) {
        guarded("Error leaving the lobby: ", [&] { gc->steamGog->LeaveLobby(nmB->myLobby); });
        nmB->myLobby = 0;
    }
    dontDestroyOnLoad = false;
    if (networkManagerUWP == Ref<NetworkManagerUWP>(this)) {
        networkManagerUWP = {};
    }
    destroy(node());
    RelayTransport::disconnectListeners.remove(Ref<NetworkManagerUWP>(this));
}

void NetworkManagerUWP::DestroyMatch() {
    logInfo("DestroyMatch");
    if (currentCreatedMatchInfo) {
        logInfo("DestroyMatch2");
        nmB->matchCreated = false;
        currentCreatedMatchInfo.reset();
    }
}

int NetworkManagerUWP::FindNumPlayers() const {
    int players = 0;
    for (const Shared<NetworkConnection> connection : nmB->networkConnectionList) {
        players += connection ? 1 : 0;
    }
    return players;
}

int NetworkManagerUWP::FindNumPlayersMethod2() const {
    int players = 0;
    for (const bool available : nmB->colorsAvailable) {
        players += available ? 0 : 1;
    }
    return players;
}

Routine NetworkManagerUWP::SetDRunningTest() {
    co_await nextFrame();
}

void NetworkManagerUWP::OnConnected(std::string /*message*/) {
    logInfo("Connected!");
}

void NetworkManagerUWP::OnTestMessage(std::string /*message*/) {
    logInfo("Received test message");
}

void NetworkManagerUWP::OnDestroyMatch(bool success, std::string extendedInfo) {
    if (success) {
        logInfo("Destroy match succeeded");
    } else {
        logError("Destroy match failed {}", extendedInfo);
    }
}

void NetworkManagerUWP::OnSetMatchAttributes(bool success, std::string extendedInfo) {
    logInfo("success:{} extendedInfo:{}", success ? "True" : "False", extendedInfo);
}

void NetworkManagerUWP::SetMatchHost(std::string /*newHost*/, int /*port*/, bool /*https*/) {
    logInfo("Set Matchmaking host");
}

// The relay keeps the room open or closed by itself; the server's own flag stays as the session set it.
void NetworkManagerUWP::SetAllowJoin(bool /*allow*/) {}

// The relay finds its own way through the players' routers.
void NetworkManagerUWP::SetupNewNatHelper() {}

// The room shim stays with the manager until the manager goes.
void NetworkManagerUWP::StopMatchMaker() {}

void NetworkManagerUWP::ServerChangeScene(std::string sceneName) {
    NetworkManager::ServerChangeScene(std::move(sceneName));
}

void NetworkManagerUWP::OnServerConnect(Shared<NetworkConnection> connection) {
    NetworkManager::OnServerConnect(connection);
    logInfo("*** SERVER CONNECTED ***");
    if (!connection->isLocal()) {
        LimitSilentConnections(connection);
        start(FirstWordDeadline(connection));
        start(VerifyDeadline(connection));
    }
}

void NetworkManagerUWP::OnServerDisconnect(Shared<NetworkConnection> connection) {
    const std::string text = fmt::format("connection {}", connection->connectionId);
    logInfo("OnServerDisconnect: {}", text);
    logInfo("Start Disconnect: {} - {}", text, word(contains(text, "channel count: 0")));
    NetworkManager::OnServerDisconnect(connection);
    startRecorded(DisconnectWait(connection), "DisconnectWait");
    if (const Ref<ObjectMultAgent> host = hostPlayerComponent()) {
        host->RefreshAll();
    }
}

void NetworkManagerUWP::OnServerSceneChanged(std::string sceneName) {
    logInfo("SERVER SCENE CHANGED");
    timeInLevel = 0;
    NetworkManager::OnServerSceneChanged(std::move(sceneName));
    gc->serverPlayer = true;
}

void NetworkManagerUWP::OnClientConnect() {
    NetworkManager::OnClientConnect();
    logInfo("ONCLIENTCONNECT ");
    nmB->checkedFacilitator = true;
    clientLinkUp = true;
    startRecorded(CheckIfClientConnected(), "CheckIfClientConnected1");
}

void NetworkManagerUWP::OnClientDisconnect() {
    logInfo("---------------------------OnClientDisconnect");
    const bool linkWasUp = std::exchange(clientLinkUp, false);
    // A host that sends this client off says why: the player is told that reason, and not that the host stopped
    // responding or that the password was wrong.
    if (const std::string told = ReasonTheHostGave(); !told.empty()) {
        if (told == "ServerFull") {
            logInfo("The server is full");
        } else if (told == "Kicked" || told == "Banned") {
            logInfo("The host removed this player");
        } else {
            logInfo("The host turned this player away: {}", told);
        }
        if (!gc->menuGUI->titleScreen) {
            gc->loadLevel->QuitToMainMenu(told);
        }
        return;
    }
    // A lost server is given up at once, whether it let this client go before accepting it or lost it in play. The
    // connection watch gives up one that goes quiet without the link being reported lost. A link that never came up
    // is the join's to report.
    if (linkWasUp) {
        MyClientDisconnect(true);
    }
}

void NetworkManagerUWP::OnClientNotReady() {
    logInfo("CLIENT NOT READY");
    NetworkManager::OnClientNotReady();
}

void NetworkManagerUWP::OnClientSceneChanged() {
    startRecorded(CheckIfClientConnected(), "CheckIfClientConnected2");
    if (gc->sessionDataBig->multGameType == "Internet") {
        logInfo("ClientSceneChanged Method 1");
        NetworkManager::OnClientSceneChanged();
    } else {
        logInfo("ClientSceneChanged Method 2");
        NetworkClient::Ready();
        const Shared<NetworkConnection> own = NetworkClient::connection();
        if (!own || !own->identity) {
            NetworkClient::AddPlayer();
        }
    }
    timeInLevel = 0;
}

void NetworkManagerUWP::OnStopServer() {
    NetworkManager::OnStopServer();
    logInfo("---------------------------OnStopServer");
}

}  // namespace gorvanth
