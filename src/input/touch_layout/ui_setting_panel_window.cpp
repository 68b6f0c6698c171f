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
#include "input/touch_layout/ui_setting_window.h"
#include "menus/menu_gui.h"

namespace gorvanth {

using ResizeSettingLib::Core::Config::ResizeConfigData;
using ResizeSettingLib::Core::UI::UISettingLimitAreaObject;
namespace prefs = engine::prefs;

namespace {

/// Size changes closer together than this count once.
constexpr float kResizeInterval = 0.1F;

}  // namespace

// ControlModeBool keeps the value it has when no mode is stored. The node is hidden at once, so
// the panel stays out of sight until something activates it.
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

// Returns the mode to open, true for a nonzero one, and repairs the stored keys on the way.
// Without ModeName it stores 1 and leaves LastModeName alone; without LastModeName it copies the
// current mode there.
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
    // The keys differ, so the last mode is flipped and the flipped value is the answer. With
    // ModeName 1 and LastModeName 0 it stores 1 and returns true, which makes both keys agree.
    // This relies on both holding 0 or 1.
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
    // OnBtnRevertClick copies from these defaults, so they have to match the mode being opened.
    resizeConfigDataInit = defaultsOf(isNewMode);
    Layout loaded;
    const char* key = isNewMode ? NewSaveName : SaveName;
    if (prefs::has(key)) {
        loaded = ResizeConfigData::fromJson(prefs::getString(key));
    }
    // This covers both a missing key and stored text that yields no layout. The working layout
    // gets its own copy, so that edits to it leave the defaults intact for Revert.
    if (!loaded) {
        loaded = resizeConfigDataInit->CopySelf();
    }
    m_OnSaveAction = OnSaveResize;
    Open(loaded);
}

/// Showing a hidden panel opens the layout afresh; what is bound and drawn then is that layout.
void UISettingPanelWindow::Open(Layout resizeConfigData) {
    // The working layout is the caller's object itself, while m_SrcResizeConfigData is a separate
    // snapshot of it.
    m_CurResizeConfigData = resizeConfigData;
    m_SrcResizeConfigData = resizeConfigData->CopySelf();
    // Activating a hidden node runs onEnable, which comes back through OnOpen into this method and
    // replaces both layouts. The node is active by then, so the nesting ends after one level.
    node()->setActive(true);
    AddEventListeners();
    RefreshUI();
}

// Runs at every opening. bindButton drops the earlier listeners first, so one click still causes
// one action after many openings.
void UISettingPanelWindow::AddEventListeners() {
    const Ref<UISettingPanelWindow> self(this);
    layout_views::bindButton(m_BtnMinus, [self] { self->OnBtnMinusClick(); });
    layout_views::bindButton(m_BtnPlus, [self] { self->OnBtnPlusClick(); });
    layout_views::bindButton(m_BtnRevert, [self] { self->OnBtnRevertClick(); });
    layout_views::bindButton(m_BtnCancel, [self] { self->OnBtnCancelClick(); });
    layout_views::bindButton(m_BtnSave, [self] { self->OnBtnSaveClick(); });
}

// The order matters. The selection is dropped before spawning destroys the views it points to, the
// limits need both new lists, and the callbacks go onto the new views last.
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
    m_DragObjectList = layout_views::spawnControls(m_DragObjectContainer, m_DragObjectPrefab, m_CurResizeConfigData,
                                                   Ref<UISettingPanelWindow>(this));
}

void UISettingPanelWindow::SpawnLimitAreaObjects() {
    m_LimitAreaList = layout_views::spawnAreas(m_LimitAreaContainer, m_LimitAreaObjectPrefab, m_CurResizeConfigData);
}

void UISettingPanelWindow::ClearChildren(Ref<Node> container) {
    layout_views::clearChildren(container);
}

void UISettingPanelWindow::SetLimitRelation() {
    layout_views::relate(m_DragObjectList, m_LimitAreaList);
}

// The views are new after each refresh, so adding to onClick here does not pile up handlers from
// earlier layouts.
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

// A drag selects the view just as a tap does, and each update lays the frame over the view's new
// place.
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
    layout_views::frame(m_SelectCover, dragObject, m_BtnMinus, m_BtnPlus);
}

void UISettingPanelWindow::OnBtnPlusClick() {
    ChangeSelectDragObjectSize(true);
}

void UISettingPanelWindow::OnBtnMinusClick() {
    ChangeSelectDragObjectSize(false);
}

// onUpdate adds up the time in addTiemr, and a change is accepted once more than 0.1 seconds have
// gathered. With frames of 0.03 seconds that is the fourth frame, at 0.12. A refused call does not
// restart the wait.
void UISettingPanelWindow::ChangeSelectDragObjectSize(bool isAdd) {
    if (!m_SelectDragObject || addTiemr <= kResizeInterval) {
        return;
    }
    addTiemr = 0;
    const float newSize = layout_views::resize(*m_SelectDragObject, isAdd);
    if (!isAdd) {
        logError(fmt::format("新尺寸{}", newSize));
    }
    UpdateSelectCoverUI(m_SelectDragObject);
}

void UISettingPanelWindow::OnBtnSaveClick() {
    logInfo("保存新数据！");
    // The save action receives this fresh snapshot rather than the working layout, so later edits
    // cannot reach what was handed over.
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

// Only the working layout changes here; the save action is not called. Refreshing rebuilds the
// views from the copy and clears the selection.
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
    // A missing ModeName counts as a first mode: isNewMode and reset both keep their initial true.
    if (!prefs::has(ModeName)) {
        prefs::setInt(ModeName, 1);
    } else if (const int mode = prefs::getInt(ModeName); !prefs::has(LastModeName)) {
        prefs::setInt(LastModeName, mode);
        isNewMode = mode != 0;
    } else if (const int last = prefs::getInt(LastModeName); last == mode) {
        isNewMode = mode != 0;
        reset = false;
    } else {
        // LastModeName is left as it is here, because showing the panel lets reconcileModes flip
        // it. Were the keys compared after OnOpen, a changed mode would already look unchanged.
        isNewMode = last == 0;
    }
    OnOpen(isNewMode);
    // OnOpen may have loaded a layout stored earlier for this mode; reverting puts the defaults in
    // its place before the save.
    if (reset) {
        OnBtnRevertClick();
    }
    // Saving also closes the panel, so SetMode leaves it hidden.
    OnBtnSaveClick();
}

}  // namespace gorvanth
