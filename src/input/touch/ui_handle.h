#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

namespace ResizeSettingLib::Core::Config {
class DragObjectConfigNode;
class ResizeConfigData;
}  // namespace ResizeSettingLib::Core::Config

class TouchButton;

/// Knows the touch controls of the HUD by their rectangles: places them by the stored layout, decides each frame which
/// buttons show in the home base and in a level, and opens the layout editor.
class UIHandle : public Component {
public:
    static inline Ref<UIHandle> Instance;

    // Touch buttons, their groups and pictures
    Ref<TouchButton> backpackTouchBtn;
    Ref<TouchButton> skillpackTouchBtn;
    Ref<CanvasGroup> backpackGroup;
    Ref<CanvasGroup> skillpackGroup;
    Ref<Image> backpackTouchBtnImage;
    Ref<Image> skillpackTouchBtnImage;

    // The rectangles that the layout places
    Ref<RectNode> TouchJoystickSkill;
    Ref<RectNode> LBase;
    Ref<RectNode> RBase;
    Ref<RectNode> ArrowesRight;  ///< the ring around the right stick
    Ref<Node> BtnA;              ///< confirm
    Ref<RectNode> BtnB;          ///< cancel
    Ref<RectNode> BtnSkill;
    Ref<RectNode> BtnBackPack;
    Ref<RectNode> Pause;
    Ref<RectNode> CycleWeapon;
    Ref<RectNode> HealthItem;
    Ref<Node> Aim;
    Ref<RectNode> LStick;
    Ref<RectNode> RStick;

    // The editor, the pause button and the menu
    Ref<Node> UISetting;
    Ref<UISettingPanelWindow> UISettingScript;
    Ref<RectNode> rightUIRT;
    Ref<RectNode> pauseButtonRT;
    Ref<CanvasGroup> pauseGroup;
    Ref<MenuGUI> mainMenu;                   ///< opened when the editor is cancelled
    Array<const Sprite*, 2> BtnAImage = {};  ///< with nothing in reach, and with something
    Ref<CanvasGroup> newControlModeCanvas;
    Ref<CanvasGroup> AutoAimingCanvas;
    /// How far confirm and cancel stand from their default places, in canvas units.
    Vec2 deltaA;
    Vec2 deltaB;

    /// The confirm button stands in a nest of its own, shifted so that the stored layout's places come out where the
    /// editor shows them. In the home base, with the skill button down, the button takes a fixed place inside the nest
    /// instead, and the nest moves to the lower right, clear of the statistics panel that opens over the middle of the
    /// screen while the button stays up. Both are offsets from the touch canvas, in its units.
    static constexpr Vec2 kConfirmNestShift{-443.5F, 131};
    static constexpr Vec2 kConfirmNestShiftHomeBase{-135.65F, 110};
    /// On a floor the button stays up over a sign, the character sheet with its statistics and the floor's statistics,
    /// which it closes or goes on from. These panels stand in the middle of the screen and reach down to where the
    /// button stands, so while one is open the nest moves right by this much, past their right edges, or as far as the
    /// screen leaves room for the button.
    static constexpr float kConfirmStepBesidePanels = 72;
    /// A cut scene's lines stand at the foot of the screen on a floor, where a floor's button stands over the box's
    /// upper right corner; there the nest moves right until the button stands this far past the box's right edge, or
    /// as far as the screen leaves room. Tapping anywhere reads on, but the button stays up and must not hide the
    /// words.
    static constexpr float kConfirmGapBesideDialogueBox = 16;

    void onCreate() override;
    void onUpdate() override;

    void OpenUISetting();
    /// Applies the layout stored for the current control mode.
    void SetUI();
    /// Places the controls of a layout as the mode wants them.
    void applyLayout(const ResizeSettingLib::Core::Config::ResizeConfigData& layout, bool newMode);
    void SetAnchor(const ResizeSettingLib::Core::Config::DragObjectConfigNode& m_ConfigNode, RectNode& m_rectTransform);

private:
    void placeControl(std::string_view key, const ResizeSettingLib::Core::Config::DragObjectConfigNode& node,
                      bool newMode);
    void showTouchButtons(bool shown);
    void showExtraButtons(bool shown);
    /// Moves the confirm button's nest to the home base's place, or back to the one that the stored layout assumes,
    /// stepped aside while a big panel or a dialogue box over it is up.
    void placeConfirmNest(bool homeBasePlace);
    /// How far right of its own place the confirm button can step without leaving the screen, in canvas units.
    float confirmRoomOnTheRight(const RectNode& nest) const;
    /// How far right of its own place the confirm button must step to clear the dialogue box that is up over that
    /// place, in canvas units; zero when no box is up or it stands clear of the button.
    float confirmStepClearOfDialogueBox(const RectNode& nest) const;

    /// How far the confirm button's nest stands right of the place that the stored layout assumes; below zero while it
    /// stands at the home base's place.
    float confirmStep = 0;
};

}  // namespace gorvanth
