// The layout editor panel: opening a control mode's layout, the views of its controls and areas, selecting, dragging
// and resizing, and saving, cancelling and resetting.
#include "input/touch/ui_setting_panel_window.h"

#include "core/game_controller.h"
#include "engine/io/preferences.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/button.h"
#include "input/touch/ui_handle.h"
#include "input/touch_layout/resize_config.h"
#include "input/touch_layout/ui_setting_limit_area_object.h"
#include "menus/menu_gui.h"

namespace gorvanth {

using ResizeSettingLib::Core::Config::ResizeConfigData;
using ResizeSettingLib::Core::UI::UISettingLimitAreaObject;
namespace prefs = engine::prefs;

namespace {

/// Size changes closer together than this count once.
constexpr float kResizeInterval = 0.1F;

void bindButton(Ref<Node> node, std::function<void()> action) {
    if (!node) {
        return;
    }
    if (const Ref<Button> button = node->get<Button>()) {
        button->onClick.clear();
        button->onClick.add(std::move(action));
    }
}

}  // namespace

void UISettingPanelWindow::onCreate() {
    if (prefs::has(ModeName)) {
        ControlModeBool = prefs::getInt(ModeName) != 0;
    }
    node()->setActive(false);
}

/// A showing first brings the two mode keys in line, then opens the layout of the mode that they give.
void UISettingPanelWindow::onEnable() {
    OnOpen(reconcileModes());
    isShowing = true;
}

void UISettingPanelWindow::onDisable() {
    isShowing = false;
}

void UISettingPanelWindow::onUpdate() {
    addTiemr += Time::deltaTime();
}

bool UISettingPanelWindow::reconcileModes() {
    if (!prefs::has(ModeName)) {
        logError("无modename");
        prefs::setInt(ModeName, 1);
        return true;
    }
    const int mode = prefs::getInt(ModeName);
    if (!prefs::has(LastModeName)) {
        prefs::setInt(LastModeName, mode);
        return mode != 0;
    }
    const int last = prefs::getInt(LastModeName);
    if (last == mode) {
        return mode != 0;
    }
    prefs::setInt(LastModeName, last != 0 ? 0 : 1);
    return last == 0;
}

void UISettingPanelWindow::OnOpen(bool isNewMode) {
    ControlModeBool = isNewMode;
    if (cycleWeaponBtn) {
        cycleWeaponBtn->setActive(true);
    }
    if (healthItemBtn) {
        healthItemBtn->setActive(gc->levelType != "HomeBase" && isNewMode);
    }
    resizeConfigDataInit = defaultsOf(isNewMode);
    Layout loaded;
    const char* key = isNewMode ? NewSaveName : SaveName;
    if (prefs::has(key)) {
        loaded = ResizeConfigData::fromJson(prefs::getString(key));
    }
    if (!loaded) {
        loaded = resizeConfigDataInit->CopySelf();
    }
    m_OnSaveAction = OnSaveResize;
    Open(loaded);
}

/// Showing a hidden panel opens the layout afresh; what is bound and drawn then is that layout.
void UISettingPanelWindow::Open(Layout resizeConfigData) {
    m_CurResizeConfigData = resizeConfigData;
    m_SrcResizeConfigData = resizeConfigData->CopySelf();
    node()->setActive(true);
    AddEventListeners();
    RefreshUI();
}

void UISettingPanelWindow::AddEventListeners() {
    const Ref<UISettingPanelWindow> self(this);
    bindButton(m_BtnMinus, [self] { self->OnBtnMinusClick(); });
    bindButton(m_BtnPlus, [self] { self->OnBtnPlusClick(); });
    bindButton(m_BtnRevert, [self] { self->OnBtnRevertClick(); });
    bindButton(m_BtnCancel, [self] { self->OnBtnCancelClick(); });
    bindButton(m_BtnSave, [self] { self->OnBtnSaveClick(); });
}

void UISettingPanelWindow::RefreshUI() {
    ClearSelectItems();
    SpawnButtonDragObjects();
    SpawnLimitAreaObjects();
    SetLimitRelation();
    BindCallback();
}

void UISettingPanelWindow::ClearSelectItems() {
    if (m_SelectCover) {
        m_SelectCover->node()->setActive(false);
    }
    m_SelectTransform = {};
    m_SelectDragObject = {};
}

void UISettingPanelWindow::SpawnItems() {
    SpawnButtonDragObjects();
    SpawnLimitAreaObjects();
}

void UISettingPanelWindow::SpawnButtonDragObjects() {
    m_DragObjectList.clear();
    ClearChildren(m_DragObjectContainer);
    for (const auto& [key, record] : m_CurResizeConfigData->buttonConfigNodes) {
        const Ref<Node> made = instantiate(m_DragObjectPrefab, {.parent = m_DragObjectContainer});
        made->setActive(true);
        const Ref<UISettingDragObject> view = made->get<UISettingDragObject>();
        m_DragObjectList.add(view);
        view->SetConfigData(Ref<UISettingPanelWindow>(this), record);
    }
}

void UISettingPanelWindow::SpawnLimitAreaObjects() {
    m_LimitAreaList.clear();
    ClearChildren(m_LimitAreaContainer);
    for (const auto& record : m_CurResizeConfigData->limitAreaConfigNodes) {
        const Ref<Node> made = instantiate(m_LimitAreaObjectPrefab, {.parent = m_LimitAreaContainer});
        made->setActive(true);
        const Ref<UISettingLimitAreaObject> view = made->get<UISettingLimitAreaObject>();
        m_LimitAreaList.add(view);
        view->SetConfigData(record);
    }
}

void UISettingPanelWindow::ClearChildren(Ref<Node> container) {
    const List<Ref<Node>> children = container->children();
    for (int index = children.size() - 1; index >= 0; --index) {
        destroyNow(children[index]);
    }
    for (const Ref<Node> left : container->children()) {
        left->setParent({});
    }
}

void UISettingPanelWindow::SetLimitRelation() {
    for (const Ref<UISettingDragObject> view : m_DragObjectList) {
        List<Ref<RectNode>> areas;
        for (const Ref<UISettingLimitAreaObject> area : m_LimitAreaList) {
            if (area->ConfigNode()->limitIds.contains(view->ConfigNode()->id)) {
                areas.add(area->node()->get<RectNode>());
            }
        }
        view->SetLimitRectTransList(std::move(areas));
    }
}

void UISettingPanelWindow::BindCallback() {
    const Ref<UISettingPanelWindow> self(this);
    for (const Ref<UISettingDragObject> view : m_DragObjectList) {
        view->SetUpdateBtnCallback([self](Ref<UISettingDragObject> dragged) { self->OnDragObjectUpdate(dragged); });
        view->onClick.add([self](Ref<UISettingDragObject> tapped) { self->OnDragObjectClick(tapped); });
    }
}

void UISettingPanelWindow::OnDragObjectClick(Ref<UISettingDragObject> dragObject) {
    UpdateSelectCoverUI(dragObject);
}

void UISettingPanelWindow::OnDragObjectUpdate(Ref<UISettingDragObject> dragObject) {
    UpdateSelectCoverUI(dragObject);
}

/// The frame lies over the selected view; minus and plus show only while the size can still go that way.
void UISettingPanelWindow::UpdateSelectCoverUI(Ref<UISettingDragObject> dragObject) {
    if (!dragObject) {
        return;
    }
    m_SelectDragObject = dragObject;
    m_SelectTransform = dragObject->RectfTrans;
    if (!m_SelectCover) {
        return;
    }
    m_SelectCover->node()->setActive(true);
    m_SelectCover->setPivot(m_SelectTransform->pivot());
    m_SelectCover->setSize(m_SelectTransform->size());
    m_SelectCover->node()->setLocalPosition(m_SelectTransform->node()->localPosition());
    const float width = m_SelectCover->width();
    const auto& record = *dragObject->ConfigNode();
    if (m_BtnMinus) {
        m_BtnMinus->setActive(record.sizeMin < width);
    }
    if (m_BtnPlus) {
        m_BtnPlus->setActive(record.sizeMax > width);
    }
}

void UISettingPanelWindow::OnBtnPlusClick() {
    ChangeSelectDragObjectSize(true);
}

void UISettingPanelWindow::OnBtnMinusClick() {
    ChangeSelectDragObjectSize(false);
}

void UISettingPanelWindow::ChangeSelectDragObjectSize(bool isAdd) {
    if (!m_SelectDragObject || addTiemr <= kResizeInterval) {
        return;
    }
    addTiemr = 0;
    auto& record = *m_SelectDragObject->ConfigNode();
    const auto newSize = static_cast<float>(isAdd ? record.size + record.sizeStep : record.size - record.sizeStep);
    if (!isAdd) {
        logError(fmt::format("新尺寸{}", newSize));
    }
    record.size = clamp(newSize, static_cast<float>(record.sizeMin), static_cast<float>(record.sizeMax));
    m_SelectDragObject->RefreshUI();
    UpdateSelectCoverUI(m_SelectDragObject);
}

void UISettingPanelWindow::OnBtnSaveClick() {
    logInfo("保存新数据！");
    m_SrcResizeConfigData = m_CurResizeConfigData->CopySelf();
    logInfo("保存新数据1！");
    if (m_OnSaveAction) {
        m_OnSaveAction(m_SrcResizeConfigData);
    }
    if (const Ref<UIHandle> handle = node()->getInParent<UIHandle>()) {
        handle->SetUI();
    }
    Close();
}

/// The working layout is left as it is: the next opening reads the stored one again.
void UISettingPanelWindow::OnBtnCancelClick() {
    logInfo("关闭界面，不修改数据！");
    Close();
    if (UIHandle::Instance && UIHandle::Instance->mainMenu) {
        UIHandle::Instance->mainMenu->OpenMainMenu();
    }
}

void UISettingPanelWindow::OnBtnRevertClick() {
    logInfo("还原数据!重置UI");
    m_CurResizeConfigData = resizeConfigDataInit->CopySelf();
    RefreshUI();
}

void UISettingPanelWindow::Close() {
    node()->setActive(false);
}

/// Decides before it opens: a changed or first mode gets that mode's defaults; an unchanged one is written back.
void UISettingPanelWindow::SetMode() {
    bool isNewMode = true;
    bool reset = true;
    if (!prefs::has(ModeName)) {
        prefs::setInt(ModeName, 1);
    } else if (const int mode = prefs::getInt(ModeName); !prefs::has(LastModeName)) {
        prefs::setInt(LastModeName, mode);
        isNewMode = mode != 0;
    } else if (const int last = prefs::getInt(LastModeName); last == mode) {
        isNewMode = mode != 0;
        reset = false;
    } else {
        isNewMode = last == 0;
    }
    OnOpen(isNewMode);
    if (reset) {
        OnBtnRevertClick();
    }
    OnBtnSaveClick();
}

}  // namespace gorvanth
