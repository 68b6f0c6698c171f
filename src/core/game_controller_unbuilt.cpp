#include "core/game_controller.h"

namespace gorvanth {

void GameController::JoinLobbyAtStart(std::string myLobbyString) NOT_BUILT()

Routine GameController::JoinLobbyAtStart2(std::string myLobbyString) NOT_BUILT({})

void GameController::JoinLobbyAtStartGalaxy(std::string myLobbyString) NOT_BUILT()

Routine GameController::JoinLobbyAtStartGalaxy2(std::string myLobbyString) NOT_BUILT({})

void GameController::OnGameLobbyJoinRequested(std::uint64_t lobbyID, std::uint64_t friendID) NOT_BUILT()

}  // namespace gorvanth
