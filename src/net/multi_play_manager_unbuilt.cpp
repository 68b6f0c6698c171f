/*
 * Gives methods of the room manager a definition by way of NOT_BUILT, with no body written here.
 * Instance must return a Ref and passes the macro an empty braced value; the others return void
 * and pass nothing.
 */
#include "net/multi_play_manager.h"

namespace gorvanth {

Ref<MultiPlayManager> MultiPlayManager::Instance() NOT_BUILT({})

void MultiPlayManager::OnCreateServer(std::string roomName, std::string hostPlayer, std::string mapName,
    std::string password, int playerCount, bool allowPVP) NOT_BUILT()

void MultiPlayManager::OnMultiplayerModeEnded() NOT_BUILT()

void MultiPlayManager::Try2JoinLastMatch(std::function<void(RelayRoom)> onSuccess) NOT_BUILT()

void MultiPlayManager::Try2JoinFriendMatch(std::string lobbyID, std::function<void(RelayRoom)> onSuccess) NOT_BUILT()

void MultiPlayManager::WaitUntilCanjoin(RelayRoom myMatch, std::string myMatchPassword, std::string myMatchVersion, std::string myCustomContent, std::string myLobbyID, std::uint64_t myHostID, std::uint64_t memorySize) NOT_BUILT()

}  // namespace gorvanth
