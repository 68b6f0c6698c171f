#pragma once

#include <cstdint>

#include "core/fwd.h"
#include "engine/engine.h"
#include "net/network_manager.h"
#include "net/network_match.h"
#include "net/relay_room.h"

namespace gorvanth {

/// Owns the connection of an online session and admits its players. It outlives scene changes.
class NetworkManagerUWP : public NetworkManager {
public:
    static inline Ref<NetworkManagerUWP> networkManagerUWP;
    /// A room was just created and the first admission has not yet waited its extra frame.
    static inline bool CreateRoomPendingMark = false;
    static inline std::string heartName = "未命名";  ///< the local player's coloured name

    Ref<NetworkManagerB> nmB;

    // Admission
    int playerNum = 0;   ///< 0: the next admission makes the host's own player
    int currentNum = 0;  ///< players admitted, counted up to maxConnections
    bool isServerTest = false;
    bool addingPlayersNewLevel = false;
    bool dontNeedVerification = false;
    /// Pairs of a dropped connection and the one that replaces it, at the same index.
    List<Shared<NetworkConnection>> replacedDisconnects;
    List<Shared<NetworkConnection>> replacementConnections;
    /// The connections given their player in this level; a level start forgets them.
    List<Shared<NetworkConnection>> admittedInLevel;

    // The routines started for connections and for the level, which a level start stops
    List<RoutineHandle> myCoroutineList;
    List<std::string> myCoroutineNames;

    // Rooms and the desktop store's lobbies, which this edition does not use
    Ref<NetworkMatch> matchMaker;
    std::uint64_t current_lobbyID = 0;
    List<std::uint64_t> lobbyIDS;
    List<std::uint64_t> matchesSteam;
    /// The matches of the older matchmaking, which nothing fills any more.
    List<MatchInfo> matchList;
    /// The relay's keep-alive of the older matchmaking, which is never started.
    RoutineHandle _coroutine_heartbeat;

    /// The placeholder record of the room that this process created.
    std::optional<MatchInfo> currentCreatedMatchInfo;

    float timeInLevel = 0;  ///< seconds
    bool awoken = false;
    /// This client's link to its server came up and has not ended since.
    bool clientLinkUp = false;

    void RealAwake();
    /// Gives each slot table one entry for each player that the room holds, keeping the slots already there.
    void FitSlotTables();
    void StartNewLevel();
    void AddPlayersNewLevel();
    void ServerChangeScene(std::string sceneName);
    void DestroyNetworkManager(bool managerIsHost);
    void StopHostingExtra();
    void StopClientingExtra();
    void StopHost();
    void StopClient();
    void StopServer();
    void DestroyMatch();
    /// A room shim for the next room, where the relay is in use.
    void RenewMatchMaker();
    int FindNumPlayers() const;
    int FindNumPlayersMethod2() const;
    /// Names the custom campaign or chunk packs of the run, or is empty; it follows the version that guests are given.
    std::string CustomContentText() const;
    Routine SetDRunningTest();

    // What the room service reports, and the steps that this edition leaves to it
    void OnConnected(std::string message);
    void OnTestMessage(std::string message);
    void OnDestroyMatch(bool success, std::string extendedInfo);
    void OnSetMatchAttributes(bool success, std::string extendedInfo);
    void SetMatchHost(std::string newHost, int port, bool https);
    void SetAllowJoin(bool allow);
    void SetupNewNatHelper();
    void StopMatchMaker();

    // Relay rooms: creating one and serving it, joining one, listing them, and the properties that describe it
    void CreateMatch(std::string matchName, std::string hostPlayerName, int matchSize, std::string matchPassword);
    /// The desktop store's room: always public, without a password; the store's lobby follows its creation.
    void CreateMatchSteam(std::string matchName, std::string hostPlayerName, int matchSize, std::string matchPassword);
    void OnMatchCreate(bool success, std::string extendedInfo, std::optional<MatchInfo> matchInfo);
    void JoinMatch(RelayRoom room, std::string xID);
    void OnMatchJoined(bool success, std::string extendedInfo, std::optional<MatchInfo> matchInfo);
    void ListMatches();
    void OnRelayMatchList(std::optional<List<RelayRoom>> rooms);
    void SetLobbyData(std::string myKey, std::string myVal);
    void CreatedRelayLobby();
    /// The floor and the first three challenges as the room's properties.
    void SetLobbyFloorData();
    /// The store's and the consoles' lobbies follow the players that come and go; a relay room counts its own.
    void SetStoreLobbyPlayerCount();
    /// The room shim, made where an operation needs one.
    Ref<NetworkMatch> MatchMaker();

    // The desktop store's and the consoles' lobbies, which this edition does not use
    void CreateMatchConsole(std::string matchName, std::string hostPlayerName, int matchSize,
                            std::string matchPassword);
    void OnLobbyCreated(bool success, std::uint64_t lobbyID);
    void OnLobbyCreatedGog(std::uint64_t lobbyID);
    /// The relay room's properties, then the created match's id, as the store's lobby data.
    void CreatedLobby();
    void OnGetLobbiesList(int count);
    void OnGetLobbiesListGog(int count);
    void OnGetLobbyInfo(std::uint64_t lobbyID);
    void OnGetLobbyInfoGog(std::uint64_t lobbyID);
    void JoinMatchSteam(std::uint64_t lobby, std::string xID);
    void JoinMatchConsole(int lobbyID, std::string password);
    void OnLobbyEntered(bool success, std::uint64_t lobbyID);
    void OnLobbyEnteredGog(std::uint64_t lobbyID);
    /// The older matchmaking's list.
    void OnMatchList(bool success, std::string extendedInfo, List<RelayRoom> rooms);
    /// The older matchmaking's join, which joins nothing.
    void JoinMatch(MatchInfo oldMatch, std::string xID);

    // Admission of a joining player, and of the host's own
    Routine OnServerAddPlayer2(Shared<NetworkConnection> connection, bool verifyPlayer);
    Routine OnServerAddPlayer3(Shared<NetworkConnection> connection, bool verifyPlayer);
    void OnServerAddPlayer3_2(Shared<NetworkConnection> connection, bool foundPreviousConnection, int myPlayerNum,
                              bool verifyPlayer);
    Routine WaitUntilLoadComplete(Shared<NetworkConnection> connection, bool foundPreviousConnection, int myPlayerNum,
                                  bool verifyPlayer);

    // Lost connections and the end of a level
    Routine CheckIfClientConnected();
    void MyClientDisconnect(bool isTimeOut);
    /// The quit reason of a guest whose link to its host has ended: the host's own word, where it gave one as it let
    /// the guest go, otherwise how the link was lost.
    static std::string ClientDropReason(bool isTimeOut);
    /// The quit reason for the word that the host gave as it let this guest go: a refused password, a ban, a kick, a
    /// full game or another version of the game. Empty when it gave none, or one that this game does not know.
    static std::string ReasonTheHostGave();
    void ShowDisconnectedChatLogs();
    std::string GetDisconnectedChatLogs() const;
    Routine DisconnectWait(Shared<NetworkConnection> connection);
    void DisconnectReal(int slot);
    void DisconnectReal(Shared<NetworkConnection> connection);
    Routine ExceedCheckLate();
    void WaitForClientsToExitLevel();
    Routine WaitForClientsToExitLevel2();
    void SceneChange();
    /// Drops a connection that has not proved who it is in time.
    Routine VerifyDeadline(Shared<NetworkConnection> connection);
    /// Drops a connection that has not said a word in time: a game that connects says it is ready at once.
    Routine FirstWordDeadline(Shared<NetworkConnection> connection);
    /// Lets the oldest of an address's silent connections go when a newcomer makes them too many, so that games that
    /// connect and say nothing cannot hold the places that the others need.
    void LimitSilentConnections(const Shared<NetworkConnection>& newcomer);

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

    /// Starts a routine for a connection or the level, under its name, so that a level start stops it.
    void startRecorded(Routine routine, std::string name);
    /// Names the host's player as the character that it plays, with the form of it that it plays.
    void nameHostPlayer(Agent& agent) const;

private:
    void makeHostPlayer(const Shared<NetworkConnection>& connection);
    Routine HostPlayerStarts(Ref<Agent> agent, Shared<NetworkConnection> connection);
    void releaseSlot(int slot, Ref<Agent> agent);
    void releaseSlotStepByStep(int slot);
    void releaseUnusedGuestSlots();
};

}  // namespace gorvanth
