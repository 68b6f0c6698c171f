#pragma once

#include <functional>
#include <memory>

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/pointer.h"
#include "engine/ui/signal.h"

namespace gorvanth {

namespace ResizeSettingLib::Core::Config {
class DragObjectConfigNode;
class LimitAreaConfigNode;
class ResizeConfigData;
}  // namespace ResizeSettingLib::Core::Config

namespace ResizeSettingLib::Core::UI {
class UISettingLimitAreaObject;
}

class UISettingPanelWindow;

/// One control as the layout editor shows it: dragged to a new place, tapped to be selected. It edits its record in
/// place.
class UISettingDragObject : public Component, public engine::PressHandler, public engine::DragHandler {
public:
    using OnClickEventHandler = std::function<void(Ref<UISettingDragObject>)>;

    engine::Signal<Ref<UISettingDragObject>> onClick;
    Ref<Image> m_Icon;
    Ref<Camera> m_UICamera;  ///< none for a canvas drawn over the screen
    Ref<RectNode> RectfTrans;
    Vec2 m_StartPoint;   ///< where the current drag began
    Vec2 m_MouseOffset;  ///< from the pointer to the view at the last press
    Ref<RectNode> m_CanvasTrans;
    /// The areas it may not be dropped onto; none for no limit.
    std::optional<List<Ref<RectNode>>> m_LimitRectTransList;
    OnClickEventHandler m_UpdateBtnCallback;  ///< after each drag step and each snap back
    Shared<ResizeSettingLib::Core::Config::DragObjectConfigNode> m_ConfigNode;
    Ref<UISettingPanelWindow> parent;  ///< the panel whose icons it shows
    Ref<Node> lStick;
    Ref<Node> rStick;

    const Shared<ResizeSettingLib::Core::Config::DragObjectConfigNode>& ConfigNode() const { return m_ConfigNode; }
    void SetConfigData(Ref<UISettingPanelWindow> _parent,
                       Shared<ResizeSettingLib::Core::Config::DragObjectConfigNode> configNode);
    void RefreshUI();
    void SetAnchor();
    void SetLimitRectTransList(std::optional<List<Ref<RectNode>>> list) { m_LimitRectTransList = std::move(list); }
    void SetUpdateBtnCallback(OnClickEventHandler action) { m_UpdateBtnCallback = std::move(action); }
    bool IsInLimitAreaList() const;

    void onCreate() override;
    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerClick(const engine::PointerEvent& event) override;
    void onBeginDrag(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent& event) override;

private:
    /// In the canvas rectangle's space; none when the point misses it.
    std::optional<Vec2> canvasPoint(Vec2 screenPoint) const;
    void moveTo(Vec2 position);
};

/// The editor in which the player moves and resizes the touch controls of the current control mode. The same panel
/// also works unseen: after a mode switch it opens, resets if need be, saves and closes in one call.
class UISettingPanelWindow : public Component {
public:
    using Layout = Shared<ResizeSettingLib::Core::Config::ResizeConfigData>;
    using ControlNodes = Map<std::string, Shared<ResizeSettingLib::Core::Config::DragObjectConfigNode>>;
    using AreaNodes = List<Shared<ResizeSettingLib::Core::Config::LimitAreaConfigNode>>;

    // Preference keys
    static constexpr const char* SaveName = "GameInputSetting_100";      ///< the old mode's layout
    static constexpr const char* NewSaveName = "GameInputSetting_101";   ///< the new mode's layout
    static constexpr const char* ModeName = "GameInputSetting_102";      ///< 1 new mode, 0 old
    static constexpr const char* LastModeName = "GameInputSetting_103";  ///< the mode before the last change

    static inline bool ControlModeBool = false;  ///< true in the new control mode
    static inline bool isShowing = false;        ///< the panel is on screen

    // Templates and scene parts
    std::string m_DragObjectPrefab = "UISettingDragObject";
    Ref<Node> m_DragObjectContainer;
    std::string m_LimitAreaObjectPrefab = "UISettingLimitAreaObject";
    Ref<Node> m_LimitAreaContainer;
    Ref<RectNode> m_SelectCover;
    Ref<Node> m_BtnMinus;
    Ref<Node> m_BtnPlus;
    Ref<Node> m_BtnRevert;
    Ref<Node> m_BtnCancel;
    Ref<Node> m_BtnSave;
    /// The controls' icons by their sprite index, with the text each carries.
    List<std::shared_ptr<const Texture>> btnSpriteList;
    List<std::string> btnTextList;
    Ref<Node> cycleWeaponBtn;  ///< the HUD's switch-weapon button
    Ref<Node> healthItemBtn;   ///< the HUD's health-item button

    // Working state
    List<Ref<UISettingDragObject>> m_DragObjectList;
    List<Ref<ResizeSettingLib::Core::UI::UISettingLimitAreaObject>> m_LimitAreaList;
    Ref<RectNode> m_SelectTransform;
    Ref<UISettingDragObject> m_SelectDragObject;
    /// Edited in place by the views.
    Layout m_CurResizeConfigData;
    /// Taken when a layout is opened and at each save.
    Layout m_SrcResizeConfigData;
    /// The opened mode's defaults.
    Layout resizeConfigDataInit;
    std::function<void(Layout)> m_OnSaveAction;
    /// Seconds of game time since the last size change.
    float addTiemr = 0;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    void OnOpen(bool isNewMode);
    void Open(Layout resizeConfigData);
    void AddEventListeners();
    void RefreshUI();
    void ClearSelectItems();
    void SpawnItems();
    void SpawnButtonDragObjects();
    void SpawnLimitAreaObjects();
    static void ClearChildren(Ref<Node> container);
    void SetLimitRelation();
    void BindCallback();
    void BindCallback(std::function<void(Layout)> saveAction) { m_OnSaveAction = std::move(saveAction); }
    void OnDragObjectClick(Ref<UISettingDragObject> dragObject);
    void OnDragObjectUpdate(Ref<UISettingDragObject> dragObject);
    void UpdateSelectCoverUI(Ref<UISettingDragObject> dragObject);
    void OnBtnPlusClick();
    void OnBtnMinusClick();
    void ChangeSelectDragObjectSize(bool isAdd);
    void OnBtnSaveClick();
    void OnBtnCancelClick();
    void OnBtnRevertClick();
    void Close();
    /// After a mode switch and at level starts, on the hidden panel: opens the current mode's layout, resets it to
    /// the defaults when the mode has changed, saves it to the HUD and hides again.
    void SetMode();

    // The stored layouts
    static void SetConfigNew(ControlNodes& buttonConfigNodes, AreaNodes& limitAreaConfigNodes);
    static void SetConfig(ControlNodes& buttonConfigNodes, AreaNodes& limitAreaConfigNodes);
    static Layout defaultsOf(bool isNewMode);
    static void OnSaveResize(Layout configData);

private:
    /// The mode that a showing opens, after the mode keys are brought in line.
    static bool reconcileModes();
};

}  // namespace gorvanth
