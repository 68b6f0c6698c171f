#include "net/multi_play_manager.h"

namespace gorvanth {

Ref<MultiPlayManager> MultiPlayManager::Instance() NOT_BUILT({})

void MultiPlayManager::OnCreateServer(std::string roomName, std::string hostPlayer, std::string mapName,
    std::string password, int playerCount, bool allowPVP) NOT_BUILT()

void MultiPlayManager::OnMultiplayerModeEnded() NOT_BUILT()

void MultiPlayManager::Try2JoinLastMatch(std::function<void(RelayRoom)> onSuccess) NOT_BUILT()

}  // namespace gorvanth
