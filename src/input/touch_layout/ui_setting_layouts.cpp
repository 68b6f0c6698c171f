// The default layouts of the two control modes, and where a layout is stored.
#include "engine/io/preferences.h"
#include "input/touch/ui_setting_panel_window.h"
#include "input/touch_layout/resize_config.h"

namespace gorvanth {

using ResizeSettingLib::Core::Config::AnchorTypeEnum;
using ResizeSettingLib::Core::Config::DragObjectConfigNode;
using ResizeSettingLib::Core::Config::LimitAreaConfigNode;
using ResizeSettingLib::Core::Config::ResizeConfigData;

namespace {

// The tables below fill the fields by position, so the order here must match the rows. Swapping
// two of the doubles would still compile and quietly misplace controls.
struct ControlRow {
    std::int32_t id;
    const char* name;
    AnchorTypeEnum anchorType;
    double xpos;
    double ypos;
    double size;
    double sizeMin;
    double sizeMax;
    double sizeStep;
    std::int32_t spriteIndex;
};

constexpr auto LeftDown = AnchorTypeEnum::LeftDown;
constexpr auto RightDown = AnchorTypeEnum::RightDown;

// Controls pinned to the lower right have a negative x, as it counts rightwards from that corner:
// 1002 stands 99 units left of the right edge and 78 above the bottom. Its size of 130 reaches the
// limit of 200 after seven steps of 10.
constexpr ControlRow kNewModeControls[] = {
    {1001, "左侧摇杆", LeftDown, 116, 166, 120, 100, 200, 10, 0},
    {1002, "右侧摇杆", RightDown, -99, 78, 130, 100, 200, 10, 1},
    {1003, "确认", RightDown, -205, 106, 50, 30, 80, 10, 8},
    {1004, "使用技能", RightDown, -173, 170, 50, 30, 80, 10, 3},
    {1005, "背包", RightDown, -41, 181, 50, 30, 80, 10, 4},
    {1006, "取消", RightDown, -38, 241, 40, 30, 80, 10, 5},
    {1007, "自动瞄准", RightDown, -90, 280, 40, 30, 80, 10, 6},
    {1008, "暂停", RightDown, -42, 285, 30, 30, 80, 10, 7},
    {1009, "换武器", RightDown, -107, 191, 50, 30, 80, 10, 9},
    {1010, "吃药", RightDown, -205, 35, 50, 30, 80, 10, 10},
};

// This mode has no row for 1010, so code that looks controls up by key must allow for its absence.
constexpr ControlRow kOldModeControls[] = {
    {1001, "左侧摇杆", LeftDown, 116, 166, 120, 100, 200, 10, 0},
    {1002, "右侧摇杆", RightDown, -90, 78, 130, 100, 200, 10, 1},
    {1003, "确认", RightDown, -187.5, 33.5, 50, 30, 80, 10, 8},
    {1004, "使用技能", RightDown, -195, 105, 50, 30, 80, 10, 3},
    {1005, "背包", RightDown, -94.5, 192.5, 50, 30, 80, 10, 4},
    {1006, "取消", RightDown, -33.5, 183.3, 50, 30, 80, 10, 5},
    {1007, "自动瞄准", RightDown, -90, 270, 40, 30, 80, 10, 6},
    {1008, "暂停", RightDown, -42, 275, 30, 30, 80, 10, 7},
    {1009, "换武器", RightDown, -160.5, 173, 50, 30, 80, 10, 9},
};

/// The single-precision 0.6, widened, as the stored layouts have always held it.
constexpr double kTopStripBottom = static_cast<double>(0.6F);

// The row count is deduced from the table, so adding a row needs no other change here. Both output
// collections are replaced, not extended.
template <std::size_t N>
void fill(const ControlRow (&rows)[N], UISettingPanelWindow::ControlNodes& controls,
          UISettingPanelWindow::AreaNodes& areas) {
    controls = UISettingPanelWindow::ControlNodes();
    for (const ControlRow& row : rows) {
        auto node = makeShared<DragObjectConfigNode>();
        node->id = row.id;
        node->name = row.name;
        node->anchorType = row.anchorType;
        node->xpos = row.xpos;
        node->ypos = row.ypos;
        node->size = row.size;
        node->sizeMin = row.sizeMin;
        node->sizeMax = row.sizeMax;
        node->sizeStep = row.sizeStep;
        node->spriteIndex = row.spriteIndex;
        // The key is the id in decimal, such as "1001". Ids must differ within a table, since two
        // equal ones would share a key.
        controls.set(std::to_string(row.id), node);
    }
    auto corner = makeShared<LimitAreaConfigNode>();
    corner->id = 2001;
    corner->name = "左上角";
    // The area applies to the controls with these ids; 1006 and above may be dropped there. A new
    // control that must stay out has to be added here too.
    corner->limitIds = {1001, 1002, 1003, 1004, 1005};
    // Both edges lie at 0, so the anchors give the area no width of its own.
    corner->limitX = {.Item1 = 0, .Item2 = 0};
    corner->limitY = {.Item1 = kTopStripBottom, .Item2 = 1};
    areas = {corner};
}

}  // namespace

void UISettingPanelWindow::SetConfigNew(ControlNodes& buttonConfigNodes, AreaNodes& limitAreaConfigNodes) {
    fill(kNewModeControls, buttonConfigNodes, limitAreaConfigNodes);
}

void UISettingPanelWindow::SetConfig(ControlNodes& buttonConfigNodes, AreaNodes& limitAreaConfigNodes) {
    fill(kOldModeControls, buttonConfigNodes, limitAreaConfigNodes);
}

// Builds new records on each call, so a caller may edit the result in place without changing the
// defaults that later calls return.
UISettingPanelWindow::Layout UISettingPanelWindow::defaultsOf(bool isNewMode) {
    auto layout = makeShared<ResizeConfigData>();
    if (isNewMode) {
        SetConfigNew(layout->buttonConfigNodes, layout->limitAreaConfigNodes);
    } else {
        SetConfig(layout->buttonConfigNodes, layout->limitAreaConfigNodes);
    }
    return layout;
}

/// Stored under the key of the mode in force when saving, and written to disk at once.
void UISettingPanelWindow::OnSaveResize(Layout configData) {
    // The mode comes from the stored preference, not from ControlModeBool. After a mode change
    // ModeName must be written before saving, or the layout lands under the other mode's key.
    const char* key = engine::prefs::getInt(ModeName) != 0 ? NewSaveName : SaveName;
    // The layout is dereferenced unchecked, so it must not be empty.
    engine::prefs::setString(key, configData->toJson());
    engine::prefs::save();
}

}  // namespace gorvanth
