/*
 * Defines IsEventActive through NOT_BUILT(false), without consulting month or clock.
 */
#include "progression/game_event_manager.h"

namespace gorvanth {

bool GameEventManager::IsEventActive(std::string_view eventName) const NOT_BUILT(false)

}  // namespace gorvanth
