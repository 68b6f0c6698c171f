#pragma once

#include <cstdint>
#include <functional>

#include "core/fwd.h"
#include "engine/engine.h"
#include "net/relay_room.h"

namespace gorvanth {

/// Creates, finds and rejoins the rooms that run on a cloud server. It outlives scene changes.
class MultiPlayManager : public Component {
public:
    std::uint64_t HostUserID = 0;  ///< platform user id of the room's owner; 0 until known

    /// Made on first use.
    static Ref<MultiPlayManager> Instance();

    void OnCreateServer(std::string roomName, std::string hostPlayer, std::string mapName, std::string password,
                        int playerCount, bool allowPVP);
    void OnMultiplayerModeEnded();
    /// Looks for the room that the player last joined, forgetting it at once; tells `onSuccess` when it is listed
    /// and not full.
    void Try2JoinLastMatch(std::function<void(RelayRoom)> onSuccess);
    /// Looks for the room whose lobby id is `lobbyID`; calls back only when it is there and not full.
    void Try2JoinFriendMatch(std::string lobbyID, std::function<void(RelayRoom)> onSuccess);
    /// Joins a friend's room once the network manager is there, behind the friends' black screen.
    void WaitUntilCanjoin(RelayRoom myMatch, std::string myMatchPassword, std::string myMatchVersion,
                          std::string myCustomContent, std::string myLobbyID, std::uint64_t myHostID,
                          std::uint64_t memorySize);
};

}  // namespace gorvanth
