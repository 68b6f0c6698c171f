// The network manager's desktop-store and console lobbies. The phone never uses them: they stand beside the relay
// rooms for the builds of those platforms.
#include "core/game_controller.h"
#include "engine/ui/label.h"
#include "menus/menu_gui.h"
#include "net/network_manager_b.h"
#include "net/network_manager_uwp.h"
#include "net/relay_transport.h"
#include "platform/console_functions.h"
#include "platform/steam_gog.h"
#include "text/name_db.h"

namespace gorvanth {

void NetworkManagerUWP::CreateMatchConsole(std::string matchName, std::string hostPlayerName, int matchSize,
                                           std::string matchPassword) {
    // These values outlive the call: CreatedRelayLobby later reads them from nmB to describe the
    // lobby. The name and password are copied because StartHost takes the originals by move; the
    // host's name is not needed again here.
    nmB->savedMatchName = matchName;
    nmB->savedHostPlayerName = std::move(hostPlayerName);
    nmB->savedMatchSize = matchSize;
    nmB->savedMatchPassword = matchPassword;
    gc->consoleFunctions->StartHost(std::move(matchName), matchSize, std::move(matchPassword));
}

void NetworkManagerUWP::OnLobbyCreated(bool success, std::uint64_t lobbyID) {
    logInfo(success ? "Lobby created -- SUCCESS!" : "Lobby created -- failure ...");
    // The id is stored first, because SetLobbyData addresses the store's lobby through
    // nmB->myLobby and CreatedLobby starts sending properties at once.
    nmB->myLobby = lobbyID;
    CreatedLobby();
}

void NetworkManagerUWP::OnLobbyCreatedGog(std::uint64_t lobbyID) {
    logInfo("OnLobbyCreatedGog {}", lobbyID);
    nmB->myLobby = lobbyID;
    CreatedLobby();
}

void NetworkManagerUWP::CreatedLobby() {
    // Repeats the description that OnMatchCreate sends right after requesting the lobby, when its
    // id may not have arrived yet. While the relay is active, both rounds go to the room instead.
    CreatedRelayLobby();
    // The relay's id of the created room stands for its match.
    SetLobbyData("matchID", RelayTransport::roomData ? RelayTransport::roomData->uuid : std::string());
}

void NetworkManagerUWP::OnGetLobbiesList(int count) {
    // Both lists start afresh with each answer: an id left in matchesSteam would make
    // OnGetLobbyInfo skip that lobby as already listed.
    matchesSteam.clear();
    lobbyIDS.clear();
    logInfo("Listing Matches (Steam)...");
    logInfo("Found {} lobbies!", count);
    MenuGUI& menu = *gc->menuGUI;
    if (menu.gameBrowserMessage) {
        menu.gameBrowserMessage->text = count == 0 ? gc->nameDB->GetName("NoGamesFound", "Interface") : "";
    }
    for (int index = 0; index < count; ++index) {
        const std::uint64_t lobby = gc->steamGog->GetLobbyByIndex(index);
        // Recorded before its data is requested, so that OnGetLobbyInfo recognises the lobby when
        // the answer comes.
        lobbyIDS.add(lobby);
        gc->steamGog->RequestLobbyData(lobby);
    }
}

void NetworkManagerUWP::OnGetLobbiesListGog(int count) {
    OnGetLobbiesList(count);
}

void NetworkManagerUWP::OnGetLobbyInfo(std::uint64_t lobbyID) {
    // Drops a lobby outside the latest list, one that already has its row, and one without the
    // "version" that CreatedRelayLobby writes. A lobby dropped for an empty version stays out of
    // matchesSteam, so a later answer can still list it.
    if (!lobbyIDS.contains(lobbyID) || matchesSteam.contains(lobbyID) ||
        gc->steamGog->GetLobbyData(lobbyID, "version").empty()) {
        return;
    }
    // Added before indexOf looks it up, so rows follow the order of acceptance: if the second of
    // three lobbies is dropped, the third gets index 1.
    matchesSteam.add(lobbyID);
    gc->menuGUI->ListIndividualMatchSteam(lobbyID, matchesSteam.indexOf(lobbyID));
}

void NetworkManagerUWP::OnGetLobbyInfoGog(std::uint64_t lobbyID) {
    OnGetLobbyInfo(lobbyID);
}

void NetworkManagerUWP::JoinMatchSteam(std::uint64_t lobby, std::string xID) {
    logInfo("JoinMatchSteam");
    SteamGog& store = *gc->steamGog;
    logInfo("MATCHID: {}", store.GetLobbyData(lobby, "matchID"));
    for (const char* key : {"guid", "publicIP", "internalIP"}) {
        logInfo("{}: {}", key, store.GetLobbyData(lobby, key));
    }
    gc->SetDTest();
    gc->xID = std::move(xID);
    // Called for its side effect: it adds the NetworkMatch component if none is held yet, except
    // in debug mode.
    MatchMaker();
}

void NetworkManagerUWP::JoinMatchConsole(int lobbyID, std::string password) {
    logInfo("JoinMatchSteam");
    ConsoleFunctions& console = *gc->consoleFunctions;
    const std::string matchId = console.GetLobbyData(lobbyID, "matchID");
    console.StartClient(console.GetLobbyData(lobbyID, "publicIP"), console.GetLobbyData(lobbyID, "internalIP"),
                        console.GetLobbyData(lobbyID, "guid"), matchId, "", "", std::move(password));
}

void NetworkManagerUWP::OnLobbyEntered(bool success, std::uint64_t lobbyID) {
    current_lobbyID = lobbyID;
    nmB->myLobby = lobbyID;
    logInfo(success ? "Lobby joined!" : "Failed to join lobby.");
}

void NetworkManagerUWP::OnLobbyEnteredGog(std::uint64_t lobbyID) {
    current_lobbyID = lobbyID;
    nmB->myLobby = lobbyID;
}

void NetworkManagerUWP::OnMatchList(bool success, std::string extendedInfo, List<RelayRoom> rooms) {
    if (!success) {
        logError("List match failed: {}", extendedInfo);
        gc->menuGUI->ListMatchesFailed(std::move(extendedInfo), true);
        return;
    }
    // A '^' anywhere in the name keeps the room: "^Alpha" stays, "Alpha" goes. If none is left,
    // the menu still gets an empty list, not a failure.
    rooms.removeIf([](const RelayRoom& room) { return room.name.find('^') == std::string::npos; });
    gc->menuGUI->ListMatches(std::move(rooms));
}

void NetworkManagerUWP::JoinMatch(MatchInfo /*oldMatch*/, std::string xID) {
    gc->xID = std::move(xID);
    if (nmB->usingNATTraversal) {
        logInfo("JoinMatch");
        gc->mainTimeScale = gc->selectedTimeScale;
        gc->multiplayerMode = true;
    }
}

}  // namespace gorvanth
