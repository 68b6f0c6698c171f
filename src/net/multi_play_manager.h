// The cloud room manager: it orders a room server for the hosting player, waits until that server's room is listed
// and joins it, finds a room again by its lobby number for a rejoin or a friend's invitation, and keeps the platform
// user id of the current room's owner. It lives for the whole process.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"
#include "net/relay_room.h"

namespace gorvanth {

/// The cloud function's answer to an order for a room server.
struct CreateRoomResponse {
    bool suc = false;
    std::string uuid;            ///< logged only
    std::string gameServerName;  ///< logged only
    std::string msg;             ///< why it failed
};

class MultiPlayManager : public Component {
public:
    using CreateCallback = std::function<void(CreateRoomResponse)>;
    using WaitCallback = std::function<void(bool, std::optional<RelayRoom>)>;

    std::uint64_t HostUserID = 0;  ///< platform user id of the room's owner; 0 until known
    /// The lobby number of the latest order, 1000000 to 9999998.
    static inline std::uint64_t _lobbyCode = 0;

    /// Made on first use.
    static Ref<MultiPlayManager> Instance();
    /// The secret of the latest order when that order's room has this lobby number; empty otherwise. It stays with
    /// the game, so that the owner who comes back to its room can prove again that it ordered it.
    std::string OwnerProofFor(std::string_view lobbyID) const;
    /// The cloud function's address, with its deployment in the path.
    static std::string urlCreateRoom();

    void OnCreateServer(std::string roomName, std::string hostPlayer, std::string mapName, std::string password,
                        int playerCount, bool allowPVP);
    Routine SendRequestCreateServer(std::string roomName, std::string hostPlayer, std::string mapName,
                                    std::string password, int playerCount, bool allowPVP, CreateCallback callback);
    /// Looks for the room with the latest lobby number and that password mark, again and again.
    Routine SendRequestWaitServer(std::string roomName, std::string hostPlayer, std::string password, int repeat,
                                  float delay, WaitCallback callback);
    /// Looks for the room that the player last joined, forgetting it at once; tells `onSuccess` when it is listed
    /// and not full.
    void Try2JoinLastMatch(std::function<void(RelayRoom)> onSuccess);
    void Try2JoinFriendMatch(std::string lobbyID, std::function<void(RelayRoom)> onSuccess);
    void WaitUntilCanjoin(RelayRoom room, std::string password, std::string version, std::string customContent,
                          std::string lobbyID, std::uint64_t hostID, std::uint64_t memorySize);
    Routine IE_WaitUntilCanjoin(RelayRoom room, std::string password, std::string version, std::string customContent,
                                std::string lobbyID, std::uint64_t hostID);
    void OnMultiplayerModeEnded();
    /// Whether the game is on its way into a friend's room: from the wait's start until it hands the room to the
    /// menu's join and that join has had its time.
    bool JoiningFriendsRoom() const;

    /// Whole seconds since 1970 UTC.
    static std::int64_t GetTimeStamp(std::chrono::system_clock::time_point when);
    static std::string ComputeContentMd5(std::string_view bytes);

private:
    /// The secret that the latest order carried, which only this game and that room's server know, and its lobby.
    std::string ownerProof;
    std::uint64_t ownerProofLobby = 0;
    /// The running wait of a friend's room, if any.
    RoutineHandle friendsRoomWait;

    Routine SearchByLobby(std::string lobbyID, bool friendSearch, std::function<void(RelayRoom)> onSuccess);
};

}  // namespace gorvanth
