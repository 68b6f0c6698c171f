#pragma once

#include <cstdint>

#include "core/fwd.h"
#include "engine/engine.h"
#include "net/relay_room.h"

namespace gorvanth {

/// The game's side of an online session: who sits in which player slot, and hosting, joining and leaving.
class NetworkManagerB : public Component {
public:
    // One entry for each slot, which is the player's colour minus 1. The host has slot 0.
    List<Shared<NetworkConnection>> networkConnectionList;
    List<Ref<Agent>> agentListSolid;
    List<bool> colorsAvailable;
    List<std::string> nextCharacter;
    List<std::string> currentCharacter;
    List<bool> nextCharacterSuperSpecial;
    List<bool> verifiedList;
    List<float> timeSinceLastPing;  ///< -1 while the slot is not watched

    // Players
    List<Ref<Agent>> agentList;  ///< in the order in which this level admitted them
    List<std::uint64_t> muteList;
    List<std::string> disconnectingIDs;
    List<std::string> dontDisconnectIDs;

    // The room
    bool matchCreated = false;
    bool usingNATTraversal = false;
    std::string savedMatchName;
    std::string savedHostPlayerName;
    std::string savedMatchPassword;
    int savedMatchSize = 0;
    std::uint64_t myLobby = 0;
    bool checkedFacilitator = false;
    bool canAddPlayer = false;
    bool waitingForClientsToExitLevel = false;
    bool clientVerified = false;

    /// False when the server cannot listen, as on a port that another program holds; nothing is left started then.
    bool StartHost();
    void StopHost();
    void StartClient();
    void StopClient();
    bool IsClientConnected() const;
    void CreateMatch(std::string matchName, std::string hostName, int matchSize, std::string matchPassword);
    void CreateMatchSteam(std::string matchName, std::string hostName, int matchSize, std::string matchPassword);
    void ListMatches();
    void JoinMatch(RelayRoom room, std::string xID);
    void JoinMatchSteam(std::uint64_t lobby, std::string xID);
    void StopHostingExtra();
    void StopClientingExtra();
    void DestroyNetworkManager(bool managerIsHost);

    int FindNumPlayers() const;
    void StartNewLevel();
    void AddPlayersNewLevel();
    void WaitForClientsToExitLevel();
    void DisconnectReal(int slot);
    void DisconnectEveryone();
};

}  // namespace gorvanth
