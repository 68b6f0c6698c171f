#include "input/touch/mobile_controller_manager.h"

namespace gorvanth {

bool MobileControllerManager::TotalDisplay() const NOT_BUILT(false)

    void MobileControllerManager::SetTotalDisplay(bool value) NOT_BUILT()

        void MobileControllerManager::DelaySetTotalDisplay(bool value, float delay) NOT_BUILT()

            void MobileControllerManager::OnLevelTypeChanged(bool isHomeBase) NOT_BUILT()

                bool MobileControllerManager::IsHomeBase() const
    NOT_BUILT(false)

        void MobileControllerManager::OnLoadingFade2() NOT_BUILT()

            void MobileControllerManager::ShowDied() NOT_BUILT()

                void MobileControllerManager::HideDied() NOT_BUILT()

                    void MobileControllerManager::HideForChar() NOT_BUILT()

                        void MobileControllerManager::StartToUseTarget(std::string targetType) NOT_BUILT()

                            void MobileControllerManager::StopUsingTarget() NOT_BUILT()

                                void MobileControllerManager::TargetFollow1S(Ref<Node> followed) NOT_BUILT()

                                    void MobileControllerManager::DisplayJoyTutorial(Ref<Agent> npcAgent) NOT_BUILT()

                                        void MobileControllerManager::TeleportStarting() NOT_BUILT()

                                            void MobileControllerManager::SwitchCameraMult() NOT_BUILT()

                                                void MobileControllerManager::TryQuickStartGame() NOT_BUILT()

}  // namespace gorvanth
