#include "progression/game_event_manager.h"

namespace gorvanth {

Ref<GameEventManager> GameEventManager::Instance() NOT_BUILT({})

std::int64_t GameEventManager::GetServerTimestamp() NOT_BUILT({})

std::int64_t GameEventManager::GetServerTime() NOT_BUILT({})

bool GameEventManager::IsEventActive(std::string_view eventName) const NOT_BUILT(false)

void GameEventManager::ForceSync() NOT_BUILT()

}  // namespace gorvanth
