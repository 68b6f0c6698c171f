#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The touch controls of the phone edition: sticks, buttons, aiming help and their visibility. It outlives scene
/// changes.
class MobileControllerManager : public Component {
public:
    static inline bool PressedQuickStart = false;

    Ref<UISettingPanelWindow> UISettingPannel;
    Ref<NewControlPannel> newControlPannel;
    Ref<Node> customButtonPanel;
    Ref<Node> particleLampLight;
    Ref<Label> fakeServerNotice;
    Ref<Node> _ui_right_area;  ///< the right-hand touch area
    bool creditsFast = false;
    bool isDragLeft = false;
    bool joyStickAiming = false;
    float attackTimer = 0.0f;           ///< seconds for which the aim or skill stick has been held
    bool _auto_located_target = false;  ///< auto-aim found something this frame

    /// Made on first use.
    static Ref<MobileControllerManager> Instance();
    static void SystemSetSelectedNull();

    // Visibility
    bool TotalDisplay() const;
    void SetTotalDisplay(bool value);
    void DelaySetTotalDisplay(bool value, float delay);
    void OnLevelTypeChanged(bool isHomeBase);
    bool IsHomeBase() const;
    void OnLoadingFade2();
    void ShowDied();
    void HideDied();
    void HideForChar();

    // Sticks and aiming
    bool DraggableLeftStick() const;
    void setDraggableLeftStick(bool value);
    bool SwitchedDraggableLeftStick();
    bool ShouldAutoAiming() const;
    bool JoyPressedAutoAiming() const;
    bool PressingAiming() const;
    float AimingDeadLine() const;
    void FadeAimingMark();
    /// Returns the direction to aim in.
    Vec2 AutoAim(bool& located, Vec2& targetPosition, Vec2 faceDirection, bool joyHolding);
    void CheckAim(Vec2 input, bool& located, Vec2& targetPosition, bool inZone);
    void RefreashSpecialAbilityController();
    void RefreashSkillControlType(float delay);
    void ResetSkillControlType(bool isStick, float delay);

    // Choosing a target
    void StartToUseTarget(std::string targetType);
    void StopUsingTarget();
    void TargetFollow1S(Ref<Node> followed);

    void DisplayJoyTutorial(Ref<Agent> npcAgent);
    void TeleportStarting();
    void SwitchCameraMult();
    void TryQuickStartGame();
};

}  // namespace gorvanth
