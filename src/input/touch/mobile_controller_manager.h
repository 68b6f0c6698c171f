#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/scene/layer_mask.h"
#include "engine/ui/signal.h"

namespace gorvanth::engine {
class InputPlayer;
class VirtualPad;
}  // namespace gorvanth::engine

namespace gorvanth {

class MobileJoystickController;
class MonoTrigger;
class TouchButton;
class MobileConcrollerScaler;
class TargetSelectLayer;

/// The touch controls of the phone edition: sticks, buttons, aiming help and their visibility. The widgets press the
/// buttons and move the axes of player 1's virtual pad through it, so to the player's input the touch layer reads
/// like a pad.
class MobileControllerManager : public Component {
public:
    static inline bool PressedQuickStart = false;

    // Panels and scene parts
    Ref<UISettingPanelWindow> UISettingPannel;
    Ref<NewControlPannel> newControlPannel;
    Ref<MainGUI> _main_gui;
    Ref<Node> customButtonPanel;
    // Effects that the spawn service and the toss of a lamp take from pools made here
    const Template* particleSifiDiedPrefab = nullptr;
    const Template* particleDropIrem = nullptr;
    const Template* particleLampLight = nullptr;
    Ref<Label> fakeServerNotice;
    Ref<Node> _ui_left_area;
    Ref<Node> _ui_right_area;  ///< the right-hand touch area
    Ref<Node> _ui_died_area;
    List<Ref<Node>> _ui_menu_areas;      ///< shown only while no full-screen interface is open
    List<Ref<Node>> _ui_gameplay_areas;  ///< areas of ordinary levels
    List<Ref<Node>> _ui_hall_areas;      ///< areas of the home base
    Ref<MonoTrigger> _ui_switch_right_type;
    Ref<Node> _ui_switch_right_size;
    engine::Signal<> onLoadingF2;
    Ref<TouchButton> _attack_button;
    Ref<Node> _ui_stick_left_static;
    Ref<Node> _ui_stick_left_draggable;
    Ref<Node> _ui_stick_left_region;
    Ref<Node> _ui_button_auto_aim;
    Ref<Node> _ui_button_hand_aim;
    Ref<Node> _skill_button;
    Ref<MobileJoystickController> _skill_stick;
    Ref<MobileJoystickController> _right_stick_controller;  ///< the aim stick
    Ref<MobileConcrollerScaler> _concroller_scaler;
    Ref<Node> totalBlocker;
    Ref<CanvasGroup> totalFader;
    Ref<CanvasGroup> totalBlockerFader;
    Ref<Node> _ui_cancle_button;
    Ref<Node> mapGameObject;
    /// Where the friends button stands: in ordinary levels, then in the home base.
    List<Ref<RectNode>> friendUIRect;
    Ref<Image> _aim_mark;

    // Touch inventory drag box and its falling drop label
    Ref<Node> _mobile_slot_drag_box;
    Ref<Image> _mobile_slot_drag_image;
    Ref<InvSlot> _mobile_drag_slot;
    Ref<InvSlot> _selected_slot;  ///< nothing assigns it yet
    float dropGravity = 10;
    float dropSpeed = 3;
    float dropSpeedScale = 1920;  ///< canvas units

    // Layer state
    float totalAlpha = 1;
    bool totalDistlay = true;
    bool creditsFast = false;
    bool isAiming = false;
    bool isDragLeft = false;
    bool _draggable_left_stick = true;
    bool joyStickAiming = false;
    bool _is_home_base = false;
    bool _is_loading = false;
    bool _main_gui_interface = false;
    bool _main_fullscreen_interface = false;
    bool _was_poor = false;
    bool _was_minimum = false;
    bool _pro_tip_on = false;
    bool _intro_text_on = false;
    float _joy_tutorial_last_time = 0;  ///< real seconds at which the last joystick tutorial ended
    Ref<MonoTrigger> _ui_blocker;       ///< over the touch controls while a tutorial talks

    // Aiming and abilities
    std::string _auto_fire_element = "BtnAttack";  ///< the virtual pad's button that attacks
    std::string _skill_element = "ButtonLT";       ///< held for abilities that must be held
    std::string autoAimingAction;                  ///< a pad action of player 1 that asks for auto-aim; none here
    Ref<Node> _auto_fire_on;
    Ref<Node> _auto_fire_off;
    RoutineHandle _ability_reload_coroutine;
    bool _auto_fire = false;
    bool _enabled_auto_aiming = true;
    float _aiming_dead_line = 0.8f;
    bool _is_using_target = false;
    bool _need_hold_skill = false;
    bool _holding_skill_stick = false;
    bool _friendly_fire = false;
    bool _ignore_real_obj = false;
    Color _aiming_mark_color = Color(1, 1, 1, 1);
    Color _aiming_fade_color = Color(0, 0, 0, 0);
    Vec2 cachedAimDirection;
    bool wasmouse0 = false;
    bool aimBegan = false;
    int aimID = -1;
    // What the aim looks for; set with the layer.
    engine::LayerMask _layers_enemy;       ///< agents' item colliders
    engine::LayerMask _layers_trash;       ///< world objects' sprites
    engine::LayerMask _layers_shoot_able;  ///< all that can stand in a line of fire
    engine::LayerMask _layers_wall;
    float _aiming_distance = 7;
    float _aiming_object_distance = 3;
    float attackTimer = 0.0f;           ///< seconds for which the aim or skill stick has been held
    bool _auto_located_target = false;  ///< auto-aim found something this frame

    // The one manager
    MobileControllerManager();
    ~MobileControllerManager() override;
    /// Made on first use.
    static Ref<MobileControllerManager> Instance();
    static void SystemSetSelectedNull();

    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onDestroy() override;
    void onUpdate() override;

    // Player 1's virtual pad, looked up once. Nothing is written while there is no player 1 yet.
    engine::VirtualPad* customController();
    void SimulateAxisValue(std::string_view elementName, float value);
    void SimulateToPressButton(std::string_view elementName);
    void SimulateToReleaseButton(std::string_view elementName);
    /// Pressed through this frame and the next.
    void SimulateToTapButton(std::string elementName);
    void SimulateToCancel();
    void SimulateToReleaseRightStick();

    // Touch inventory drag box
    void DisplayDragBox(Ref<InvSlot> invslot);
    void MoveDragBox(Vec3 position);
    void HideDragBox();
    void DropItem(Ref<InvSlot> slot);
    Ref<InvSlot> MobileDragSlot() const { return _mobile_drag_slot; }
    void FakeEnterSlot();

    // Settings
    bool CreditsFast() const { return creditsFast; }
    void setCreditsFast(bool value) { creditsFast = value; }
    Ref<Node> rightArea() const { return _ui_right_area; }
    const Template* PrefabDied() const { return particleSifiDiedPrefab; }
    const Template* PrefabDrop() const { return particleDropIrem; }
    const Template* PrefabLampLight() const { return particleLampLight; }
    bool isEditing() const;
    bool IsDragLeft() const { return isDragLeft; }
    bool JoyStickAiming() const { return joyStickAiming; }
    bool ProTipOn() const { return _pro_tip_on; }
    void setProTipOn(bool on) { _pro_tip_on = on; }
    bool IntroOn() const { return _intro_text_on; }
    bool IsLoading() const { return _is_loading; }
    /// Shows the map object wherever the phone shows a map, and hides it elsewhere.
    void showSmallMap();
    bool EnabledAutoAiming() const { return _enabled_auto_aiming; }
    void setEnabledAutoAiming(bool value);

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
    bool ShowingDied() const;
    /// The screen rectangles of the sticks and buttons that show now, worked out once a frame.
    const List<Rect>& shownControlRects() const;
    void setShowingDied(bool value);
    void LockDeadButtons(bool reopen);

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
    /// Aiming by a finger or the mouse put down on the playfield, away from every control.
    Vec2 GetFakeAimDirection();
    void RefreashSpecialAbilityController();
    void RefreashSkillControlType(float delay);
    void ResetSkillControlType(bool isStick, float delay);

    bool AutoFire() const { return _auto_fire; }
    void setAutoFire(bool value);
    bool HoldingSkillStick() const { return _holding_skill_stick; }
    bool AutoLocatedTarget() const { return _auto_located_target; }
    // Bound to the sticks and buttons
    void OnStartAim();
    void OnStopAim();
    void EnableAttack();
    void RedisplayRightStick(Vec2 input);
    void SkillStickStart();
    void SkillStickEnd();
    /// Also works out whether the ability is held for as long as the stick is.
    bool SpecialAbilityNeedAim();
    void ShowSkillStick(bool isStick);
    void CancelSpecialAbility();
    void PressedSpecialAbility();
    Routine DelayReloadSpecialAbility();

    // Choosing a target
    Ref<TargetSelectLayer> _ui_target_select_layer;
    void StartToUseTarget(std::string targetType);
    /// Points the target at the nearest hackable thing.
    void AutoAimHacking();
    void StopUsingTarget();
    void TargetFollow1S(Ref<Node> followed);

    void DisplayJoyTutorial(Ref<Agent> npcAgent);
    void TeleportStarting();
    void SwitchCameraMult();
    void TryQuickStartGame();

    // The server notice before online play
    void CheckServerNotice();
    void CheckServerNotice2(Ref<Node> scrollView);
    /// The last flag is the platform's gift flag, which nothing here uses.
    void DealServerNotice(bool opened, bool allowChat, std::string notice, bool doNotShow, bool allowLiwu);
    bool FakeServerOpend() const { return _fake_server_opend; }
    void setFakeServerOpend(bool opened) { _fake_server_opend = opened; }
    bool _fake_server_opend = false;

    // A player out of a multiplayer level
    bool checkAllAgentsHaveLeft(Ref<Agent> myAgent);
    void ServerCharacterSheet();
    void ServerCloseCharacterSheet();
    /// A random spot between the two radii around the origin whose tile is not a wall.
    Vec3 GetSafePosition(Vec3 origin, float radiusMin, float radiusMax);

    // Clipboard and the app's background
    void CopySeed();
    std::string ClipboardString() const;
    void setClipboardString(std::string value);
    void setIsDragLeft(bool value) { isDragLeft = value; }
    void OnApplicationPause(bool paused);

    // Buttons of the touch HUD
    void onClickButtonCycleWeapon();
    void onClickButtonHealthItem();
    void QuitGame();
    void SetSystemSelectedNull();
    void RestorePlayData();

    // Developer helpers of the phone build
    void TestDebugLog(std::string logString);
    void TestFullHp();
    void UnlockAllAgents();
    void testXUlieHua();
    void TestServerNotice();
    void FastChatHost(std::string msg);
    void FastChatGuest(std::string msg);
    void Test_Writer_1();
    void Test_Writer_2();
    void KillEveryOne();
    void UnlockCharacter();
    void UnlockSkin();

    /// What is open on screen in this frame.
    struct Screens;

private:
    void takeMainGUI(Ref<MainGUI> gui);
    /// Records an interface as shown, and puts the move stick and the skill stick away for it.
    void stepAsideForInterface();
    void updateInterfaceShown(const Screens& screens);
    void updateFullScreen();
    void hideTipBehindFullScreens();
    void placeAimMark(bool located, Vec2 targetPosition);

    static inline Ref<MobileControllerManager> _instance;
    /// Managers made and not yet reclaimed. While there are none, the scene is not searched for one: Instance() is
    /// asked many times a frame, and the desktop edition never has one.
    static inline int _existing = 0;
    engine::InputPlayer* _m_player_main = nullptr;
    engine::VirtualPad* _m_custom_controller = nullptr;
    mutable List<Rect> _shown_control_rects;
    mutable int _shown_control_rects_frame = -1;
};

}  // namespace gorvanth
