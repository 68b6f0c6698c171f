/*
 * Defines the manager's quick-start method through the NOT_BUILT macro alone.
 */
#include "input/touch/mobile_controller_manager.h"

namespace gorvanth {

void MobileControllerManager::TryQuickStartGame() NOT_BUILT()

}  // namespace gorvanth
