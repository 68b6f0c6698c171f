#include "input/touch/mobile_controller_manager.h"

namespace gorvanth {

void MobileControllerManager::DisplayJoyTutorial(Ref<Agent> npcAgent) NOT_BUILT()

    void MobileControllerManager::TeleportStarting() NOT_BUILT()

        void MobileControllerManager::SwitchCameraMult() NOT_BUILT()

            void MobileControllerManager::TryQuickStartGame() NOT_BUILT()

}  // namespace gorvanth
