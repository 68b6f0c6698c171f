// The views that both layout editors share, the generic editor window, and the two hosts that open it with samples.
#include "input/touch_layout/ui_setting_window.h"

#include <span>

#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/button.h"
#include "input/touch/ui_setting_panel_window.h"
#include "input/touch_layout/resize_config.h"
#include "input/touch_layout/ui_setting_limit_area_object.h"

namespace gorvanth {

using ResizeSettingLib::Core::Config::AnchorTypeEnum;
using ResizeSettingLib::Core::Config::DragObjectConfigNode;
using ResizeSettingLib::Core::Config::LimitAreaConfigNode;
using ResizeSettingLib::Core::Config::ResizeConfigData;
using ResizeSettingLib::Core::UI::UISettingLimitAreaObject;

namespace layout_views {

// Walks a copy of the child list from the back, because destroying a child changes the container's
// own list.
void clearChildren(Ref<Node> container) {
    const List<Ref<Node>> children = container->children();
    for (int index = children.size() - 1; index >= 0; --index) {
        destroyNow(children[index]);
    }
    for (const Ref<Node> left : container->children()) {
        left->setParent({});
    }
}

// Replaces whatever the container held with one view for each control record, in the order of
// buttonConfigNodes. The old views are destroyed here, so a caller must let go of any selection
// among them first. An empty owner is accepted for windows that are not a UISettingPanelWindow.
List<Ref<UISettingDragObject>> spawnControls(Ref<Node> container, const std::string& prefab, const Layout& layout,
                                             Ref<UISettingPanelWindow> owner) {
    List<Ref<UISettingDragObject>> views;
    clearChildren(container);
    for (const auto& [key, record] : layout->buttonConfigNodes) {
        const Ref<Node> made = instantiate(prefab, {.parent = container});
        made->setActive(true);
        const Ref<UISettingDragObject> view = made->get<UISettingDragObject>();
        views.add(view);
        view->SetConfigData(owner, record);
    }
    return views;
}

// The returned list keeps the order of limitAreaConfigNodes. A layout without areas still empties
// the container and gives an empty list.
List<Ref<UISettingLimitAreaObject>> spawnAreas(Ref<Node> container, const std::string& prefab, const Layout& layout) {
    List<Ref<UISettingLimitAreaObject>> areas;
    clearChildren(container);
    for (const auto& record : layout->limitAreaConfigNodes) {
        const Ref<Node> made = instantiate(prefab, {.parent = container});
        made->setActive(true);
        const Ref<UISettingLimitAreaObject> area = made->get<UISettingLimitAreaObject>();
        areas.add(area);
        area->SetConfigData(record);
    }
    return areas;
}

// Matches by the id inside the control's record, not by its key in the layout. A view that no area
// names receives an empty list. In the demo layout every area names 1001 and 1002, so both
// controls get all four rectangles. Both lists must be spawned already.
void relate(const List<Ref<UISettingDragObject>>& views, const List<Ref<UISettingLimitAreaObject>>& areas) {
    for (const Ref<UISettingDragObject> view : views) {
        List<Ref<RectNode>> limits;
        for (const Ref<UISettingLimitAreaObject> area : areas) {
            if (area->ConfigNode()->limitIds.contains(view->ConfigNode()->id)) {
                limits.add(area->node()->get<RectNode>());
            }
        }
        view->SetLimitRectTransList(std::move(limits));
    }
}

void frame(Ref<RectNode> cover, const Ref<UISettingDragObject>& view, Ref<Node> minus, Ref<Node> plus) {
    if (!cover) {
        return;
    }
    const Ref<RectNode> selected = view->RectfTrans;
    cover->node()->setActive(true);
    // The pivot has to match the view's, or the same size and position would cover a different
    // rectangle. The local position is copied unchanged, so the frame lines up only if its parent
    // and the view's parent share one coordinate space.
    cover->setPivot(selected->pivot());
    cover->setSize(selected->size());
    cover->node()->setLocalPosition(selected->node()->localPosition());
    const float width = cover->width();
    const DragObjectConfigNode& record = *view->ConfigNode();
    if (minus) {
        // The comparisons are strict, so a button disappears exactly at its bound. At a width of
        // 200 with a range of 150 to 200, minus shows and plus is hidden; with a range up to 250
        // both show.
        minus->setActive(record.sizeMin < width);
    }
    if (plus) {
        plus->setActive(record.sizeMax > width);
    }
}

float resize(UISettingDragObject& view, bool isAdd) {
    DragObjectConfigNode& record = *view.ConfigNode();
    const auto newSize = static_cast<float>(isAdd ? record.size + record.sizeStep : record.size - record.sizeStep);
    // The clamp keeps the stored size in range when a step overshoots. A control at 200 with step
    // 5 and maximum 200 reaches 205 and is stored as 200, while a step down stores 195. The view
    // is refreshed afterwards so that it draws the stored value.
    record.size = clamp(newSize, static_cast<float>(record.sizeMin), static_cast<float>(record.sizeMax));
    view.RefreshUI();
    return newSize;
}

// A missing node or a node without a Button is skipped, so a window may leave a button out.
// Clearing removes every listener on the button, including ones added elsewhere; without it each
// opening would add another run of the action.
void bindButton(Ref<Node> node, std::function<void()> action) {
    if (!node) {
        return;
    }
    if (const Ref<Button> button = node->get<Button>()) {
        button->onClick.clear();
        button->onClick.add(std::move(action));
    }
}

}  // namespace layout_views

// The generic window

void UISettingWindow::Open(Layout resizeConfigData) {
    // The window works on the host's own layout object until a Revert replaces it with a copy. The
    // snapshot is taken before any view exists.
    m_CurResizeConfigData = resizeConfigData;
    m_SrcResizeConfigData = resizeConfigData->CopySelf();
    node()->setActive(true);
    AddEventListeners();
    RefreshUI();
}

void UISettingWindow::AddEventListeners() {
    const Ref<UISettingWindow> self(this);
    layout_views::bindButton(m_BtnMinus, [self] { self->ChangeSelectDragObjectSize(false); });
    layout_views::bindButton(m_BtnPlus, [self] { self->ChangeSelectDragObjectSize(true); });
    layout_views::bindButton(m_BtnRevert, [self] { self->OnBtnRevertClick(); });
    layout_views::bindButton(m_BtnCancel, [self] { self->OnBtnCancelClick(); });
    layout_views::bindButton(m_BtnSave, [self] { self->OnBtnSaveClick(); });
}

// Rebuilds everything from the working layout. The selection goes first because spawning destroys
// the view it refers to, and the callbacks come last because they belong to the new views.
void UISettingWindow::RefreshUI() {
    if (m_SelectCover) {
        m_SelectCover->node()->setActive(false);
    }
    m_SelectTransform = {};
    m_SelectDragObject = {};
    // The views get no owner, since that parameter takes a UISettingPanelWindow and this window is
    // another type.
    m_DragObjectList =
        layout_views::spawnControls(m_DragObjectContainer, m_DragObjectPrefab, m_CurResizeConfigData, {});
    m_LimitAreaList = layout_views::spawnAreas(m_LimitAreaContainer, m_LimitAreaObjectPrefab, m_CurResizeConfigData);
    layout_views::relate(m_DragObjectList, m_LimitAreaList);
    const Ref<UISettingWindow> self(this);
    for (const Ref<UISettingDragObject> view : m_DragObjectList) {
        view->SetUpdateBtnCallback([self](Ref<UISettingDragObject> dragged) { self->UpdateSelectCoverUI(dragged); });
        view->onClick.add([self](Ref<UISettingDragObject> tapped) { self->UpdateSelectCoverUI(tapped); });
    }
}

void UISettingWindow::UpdateSelectCoverUI(Ref<UISettingDragObject> dragObject) {
    if (!dragObject) {
        return;
    }
    m_SelectDragObject = dragObject;
    m_SelectTransform = dragObject->RectfTrans;
    layout_views::frame(m_SelectCover, dragObject, m_BtnMinus, m_BtnPlus);
}

// Every call takes a step; there is no waiting time between changes here. The frame is laid again
// afterwards because the width decides which of minus and plus show.
void UISettingWindow::ChangeSelectDragObjectSize(bool isAdd) {
    if (!m_SelectDragObject) {
        return;
    }
    layout_views::resize(*m_SelectDragObject, isAdd);
    UpdateSelectCoverUI(m_SelectDragObject);
}

/// The host receives the working layout itself.
void UISettingWindow::OnBtnSaveClick() {
    logInfo("保存新数据！");
    // The snapshot is taken before the host receives the working layout, so nothing the save
    // action does to that layout reaches the snapshot.
    m_SrcResizeConfigData = m_CurResizeConfigData->CopySelf();
    if (m_OnSaveAction) {
        m_OnSaveAction(m_CurResizeConfigData);
    }
    node()->setActive(false);
}

void UISettingWindow::OnBtnCancelClick() {
    logInfo("关闭界面，不修改数据！");
    node()->setActive(false);
}

// Without initial data the working layout is kept and merely redrawn, with the selection cleared.
// With it, a copy becomes the working layout, so repeated reverts start from the same data.
void UISettingWindow::OnBtnRevertClick() {
    const int controls = m_InitConfigData ? m_InitConfigData->buttonConfigNodes.size() : 0;
    logError(fmt::format("还原{}", controls));
    if (m_InitConfigData) {
        m_CurResizeConfigData = m_InitConfigData->CopySelf();
    }
    RefreshUI();
}

// Hosts

namespace {

struct SampleControl {
    std::int32_t id;
    const char* name;
    AnchorTypeEnum anchorType;
    double size;
    double sizeMin;
    double sizeMax;
    double sizeStep;
    std::int32_t spriteIndex;
};

constexpr auto LeftDown = AnchorTypeEnum::LeftDown;
constexpr auto RightDown = AnchorTypeEnum::RightDown;

// The order of the rows counts: the demo takes the first two, and their ids 1001 and 1002 are the
// ones that sampleLayout writes into every area.
constexpr SampleControl kSample[] = {
    {1001, "左侧摇杆", LeftDown, 200, 150, 250, 10, 0}, {1002, "右侧摇杆", RightDown, 200, 150, 200, 5, 1},
    {1003, "确认", RightDown, 200, 150, 200, 5, 2},     {1004, "使用技能", RightDown, 200, 150, 200, 5, 3},
    {1005, "背包", LeftDown, 200, 150, 200, 5, 4},      {1006, "取消", RightDown, 200, 150, 200, 5, 5},
    {1007, "自动瞄准", LeftDown, 200, 150, 200, 5, 6},  {1008, "暂停", LeftDown, 200, 150, 200, 5, 7},
};

// The ranges run from 0 to 1, with y growing upwards: the area named as the upper left corner has
// x from 0 to 0.3 and y from 0.6 to 1.
struct SampleArea {
    std::int32_t id;
    const char* name;
    double x1, x2, y1, y2;
};

constexpr SampleArea kDemoAreas[] = {
    {2001, "左上角", 0, 0.3, 0.6, 1},
    {2002, "右上角", 0.8, 1, 0.7, 1},
    {2003, "左下角", 0, 0.2, 0, 0.3},
    {2004, "右下角", 0.8, 1, 0, 0.4},
};

// Builds a new layout on each call, so a host may change its records without touching the constant
// tables. Controls are keyed by their id as text, so 1001 is found under "1001".
layout_views::Layout sampleLayout(std::span<const SampleControl> controls, std::span<const SampleArea> areas) {
    auto layout = makeShared<ResizeConfigData>();
    for (const SampleControl& row : controls) {
        auto node = makeShared<DragObjectConfigNode>();
        node->id = row.id;
        node->name = row.name;
        node->anchorType = row.anchorType;
        node->size = row.size;
        node->sizeMin = row.sizeMin;
        node->sizeMax = row.sizeMax;
        node->sizeStep = row.sizeStep;
        node->spriteIndex = row.spriteIndex;
        layout->buttonConfigNodes.set(std::to_string(row.id), node);
    }
    for (const SampleArea& row : areas) {
        auto area = makeShared<LimitAreaConfigNode>();
        area->id = row.id;
        area->name = row.name;
        // Every area limits the same two controls, whichever rows were passed in; an id without a
        // control in the layout matches nothing in relate.
        area->limitIds = {1001, 1002};
        area->limitX = {.Item1 = row.x1, .Item2 = row.x2};
        area->limitY = {.Item1 = row.y1, .Item2 = row.y2};
        layout->limitAreaConfigNodes.add(area);
    }
    return layout;
}

}  // namespace

// No areas are passed, so each of the eight controls ends up with an empty list of limits. The
// window must already be assigned, because it is used without a check.
void ResizeSetting::onStart() {
    const Layout layout = sampleLayout(kSample, {});
    const Ref<ResizeSetting> self(this);
    m_SettingWindow->m_OnSaveAction = [self](Layout saved) { self->OnSaveResize(std::move(saved)); };
    m_SettingWindow->Open(layout);
}

// The stand-alone host keeps nothing and binds nothing of its own.
void ResizeSetting::OnSaveResize(Layout /*configData*/) {}
void ResizeSetting::AddEventListeners() {}

// Keeps the layout and a snapshot and shows this host's own node. It spawns no views and does not
// open m_SettingWindow.
void ResizeSetting::Open(Layout resizeConfigData) {
    m_CurResizeConfigData = resizeConfigData;
    m_SrcResizeConfigData = resizeConfigData->CopySelf();
    node()->setActive(true);
}

namespace Demo {

using Layout = layout_views::Layout;

void Demo::onStart() {
    m_SettingWindow->m_OnSaveAction = [](Layout /*saved*/) {};
    const Layout layout = sampleLayout(std::span(kSample).first(2), kDemoAreas);
    // Both controls get the same picture; the second row would otherwise bring sprite index 1.
    for (const auto& [key, node] : layout->buttonConfigNodes) {
        node->spriteIndex = 0;
    }
    m_SettingWindow->Open(layout);
}

}  // namespace Demo

}  // namespace gorvanth
