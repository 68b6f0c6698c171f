// A layout editor window without control modes, icons or storage: its host gives it a layout and a save action.
#pragma once

#include <functional>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

namespace ResizeSettingLib::Core::Config {
class ResizeConfigData;
}
namespace ResizeSettingLib::Core::UI {
class UISettingLimitAreaObject;
}

class UISettingDragObject;

/// What both editor windows do with their views: spawn them, tie them to their forbidden areas, frame the selection
/// and change its size.
namespace layout_views {

using Layout = Shared<ResizeSettingLib::Core::Config::ResizeConfigData>;

void clearChildren(Ref<Node> container);
List<Ref<UISettingDragObject>> spawnControls(Ref<Node> container, const std::string& prefab, const Layout& layout,
                                             Ref<UISettingPanelWindow> owner);
List<Ref<ResizeSettingLib::Core::UI::UISettingLimitAreaObject>> spawnAreas(Ref<Node> container,
                                                                           const std::string& prefab,
                                                                           const Layout& layout);
void relate(const List<Ref<UISettingDragObject>>& views,
            const List<Ref<ResizeSettingLib::Core::UI::UISettingLimitAreaObject>>& areas);
/// Lays the frame over the view; minus and plus show only while the size can still go that way.
void frame(Ref<RectNode> cover, const Ref<UISettingDragObject>& view, Ref<Node> minus, Ref<Node> plus);
/// Returns the new size, kept within the record's range.
float resize(UISettingDragObject& view, bool isAdd);
void bindButton(Ref<Node> node, std::function<void()> action);

}  // namespace layout_views

class UISettingWindow : public Component {
public:
    using Layout = layout_views::Layout;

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
    List<Ref<UISettingDragObject>> m_DragObjectList;
    List<Ref<ResizeSettingLib::Core::UI::UISettingLimitAreaObject>> m_LimitAreaList;
    Ref<RectNode> m_SelectTransform;
    Ref<UISettingDragObject> m_SelectDragObject;
    Layout m_CurResizeConfigData;
    Layout m_SrcResizeConfigData;
    std::function<void(Layout)> m_OnSaveAction;
    /// What Revert goes back to; it comes with the window's template.
    Layout m_InitConfigData;

    void Open(Layout resizeConfigData);
    void AddEventListeners();
    void RefreshUI();
    void UpdateSelectCoverUI(Ref<UISettingDragObject> dragObject);
    void ChangeSelectDragObjectSize(bool isAdd);
    void OnBtnSaveClick();
    void OnBtnCancelClick();
    void OnBtnRevertClick();
};

/// Opens the generic window with a sample layout of its own.
class ResizeSetting : public Component {
public:
    using Layout = layout_views::Layout;

    Ref<UISettingWindow> m_SettingWindow;
    const Sprite* m_BtnSprite = nullptr;
    Layout m_CurResizeConfigData;
    Layout m_SrcResizeConfigData;

    void onStart() override;
    void OnSaveResize(Layout configData);
    void AddEventListeners();
    void Open(Layout resizeConfigData);
};

namespace Demo {

/// Opens an editor window with two sticks and four corners that neither may be dropped onto; saving keeps nothing.
class Demo : public Component {
public:
    Ref<UISettingWindow> m_SettingWindow;
    const Sprite* m_BtnSprite = nullptr;

    void onStart() override;
};

}  // namespace Demo

}  // namespace gorvanth
