#include "input/touch/mobile_controller_manager.h"

namespace gorvanth {

bool MobileControllerManager::TotalDisplay() const NOT_BUILT(false)

    void MobileControllerManager::SetTotalDisplay(bool value) NOT_BUILT()

        void MobileControllerManager::DelaySetTotalDisplay(bool value, float delay) NOT_BUILT()

            void MobileControllerManager::OnLevelTypeChanged(bool isHomeBase) NOT_BUILT()

                bool MobileControllerManager::IsHomeBase() const NOT_BUILT(false)

                    void MobileControllerManager::OnLoadingFade2() NOT_BUILT()

                        void MobileControllerManager::ShowDied() NOT_BUILT()

                            void MobileControllerManager::HideDied() NOT_BUILT()

                                void MobileControllerManager::HideForChar() NOT_BUILT()

                                    bool MobileControllerManager::ShouldAutoAiming() const NOT_BUILT(false)

                                        bool MobileControllerManager::JoyPressedAutoAiming() const NOT_BUILT(false)

                                            bool MobileControllerManager::PressingAiming() const NOT_BUILT(false)

                                                float MobileControllerManager::AimingDeadLine() const
    NOT_BUILT(0)

        void MobileControllerManager::FadeAimingMark() NOT_BUILT()

            Vec2 MobileControllerManager::AutoAim(bool& located, Vec2& targetPosition, Vec2 faceDirection,
                                                  bool joyHolding) NOT_BUILT({})

                void MobileControllerManager::CheckAim(Vec2 input, bool& located, Vec2& targetPosition,
                                                       bool inZone) NOT_BUILT()

                    void MobileControllerManager::RefreashSpecialAbilityController() NOT_BUILT()

                        void MobileControllerManager::RefreashSkillControlType(float delay) NOT_BUILT()

                            void MobileControllerManager::ResetSkillControlType(bool isStick, float delay) NOT_BUILT()

                                void MobileControllerManager::StartToUseTarget(std::string targetType) NOT_BUILT()

                                    void MobileControllerManager::StopUsingTarget() NOT_BUILT()

                                        void MobileControllerManager::TargetFollow1S(Ref<Node> followed) NOT_BUILT()

                                            void MobileControllerManager::DisplayJoyTutorial(Ref<Agent> npcAgent)
                                                NOT_BUILT()

                                                    void MobileControllerManager::TeleportStarting() NOT_BUILT()

                                                        void MobileControllerManager::SwitchCameraMult() NOT_BUILT()

                                                            void MobileControllerManager::TryQuickStartGame()
                                                                NOT_BUILT()

}  // namespace gorvanth
