// The layout editor's views: a control that the player drags and taps, and a forbidden area.
#include "core/game_controller.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "input/touch/ui_setting_panel_window.h"
#include "input/touch_layout/resize_config.h"
#include "input/touch_layout/ui_setting_limit_area_object.h"
#include "text/name_db.h"

namespace gorvanth {

using ResizeSettingLib::Core::Config::DragObjectConfigNode;
using ResizeSettingLib::Core::Config::setAnchorOf;

namespace {

// These are compared with a record's spriteIndex. In the default layouts control 1001 has 0, 1002
// has 1 and 1007 has 6.
constexpr int kLeftStickIcon = 0;
constexpr int kRightStickIcon = 1;
constexpr int kGreenIcon = 6;
const Color kGreen(0.45F, 1, 0.45F, 1);

}  // namespace

// SetAnchor runs this again when a rectangle is still missing, so it must stay repeatable. Without
// a root canvas m_CanvasTrans stays unset and canvasPoint gives none.
void UISettingDragObject::onCreate() {
    RectfTrans = node()->get<RectNode>();
    if (const Ref<Canvas> canvas = Canvas::rootOf(node())) {
        m_CanvasTrans = canvas->node()->get<RectNode>();
    }
}

// The record is shared with the caller, and later drags write into it. The parent is set before
// RefreshUI, which reads icons and texts from it.
void UISettingDragObject::SetConfigData(Ref<UISettingPanelWindow> _parent, Shared<DragObjectConfigNode> configNode) {
    m_ConfigNode = std::move(configNode);
    parent = _parent;
    RefreshUI();
}

void UISettingDragObject::RefreshUI() {
    node()->name = m_ConfigNode->name;
    // Must come first: it looks up RectfTrans if that is unset, and the position set next counts
    // from the anchors it places.
    SetAnchor();
    RectfTrans->setAnchoredPosition({static_cast<float>(m_ConfigNode->xpos), static_cast<float>(m_ConfigNode->ypos)});
    const auto size = static_cast<float>(m_ConfigNode->size);
    RectfTrans->setSize({size, size});
    // The stick nodes are switched on here and not off again, so a view that is given another
    // record keeps the stick it already shows.
    if (m_ConfigNode->spriteIndex == kLeftStickIcon && lStick) {
        lStick->setActive(true);
    }
    if (m_ConfigNode->spriteIndex == kRightStickIcon && rStick) {
        rStick->setActive(true);
    }
    // A view without an icon also gets no text, since both are filled in below.
    if (!m_Icon) {
        return;
    }
    if (m_ConfigNode->spriteIndex == kGreenIcon) {
        m_Icon->color = kGreen;
    }
    if (parent) {
        const int index = m_ConfigNode->spriteIndex;
        // An index outside the list leaves the template's picture in place.
        if (index >= 0 && index < parent->btnSpriteList.size()) {
            m_Icon->texture = parent->btnSpriteList[index];
        }
        if (const Ref<Node> text = node()->find("Text"); text && index >= 0 && index < parent->btnTextList.size()) {
            const std::string& key = parent->btnTextList[index];
            // The key itself is shown when it is empty or when no name table is available.
            text->get<Label>()->text = key.empty() || !gc || !gc->nameDB ? key : gc->nameDB->GetName(key, "Interface");
        }
    }
}

void UISettingDragObject::SetAnchor() {
    if (!RectfTrans || !m_CanvasTrans) {
        onCreate();
    }
    setAnchorOf(*RectfTrans, m_ConfigNode->anchorType);
}

// Gives none as well when no canvas was found, so presses and drags then change nothing.
std::optional<Vec2> UISettingDragObject::canvasPoint(Vec2 screenPoint) const {
    if (!m_CanvasTrans) {
        return std::nullopt;
    }
    return m_CanvasTrans->screenToLocal(screenPoint, m_UICamera);
}

// Changes the view and its record together, so that a layout written from the records matches the
// screen.
void UISettingDragObject::moveTo(Vec2 position) {
    RectfTrans->setAnchoredPosition(position);
    m_ConfigNode->xpos = position.x;
    m_ConfigNode->ypos = position.y;
}

void UISettingDragObject::onPointerDown(const engine::PointerEvent& event) {
    if (const std::optional<Vec2> point = canvasPoint(event.position)) {
        // Keeps the grabbed spot under the pointer. With the control at (-100, 80) and the press
        // at (-90, 85) the offset is (-10, -5); moving the pointer to (-70, 95) puts the control
        // at (-80, 90).
        m_MouseOffset = RectfTrans->anchoredPosition() - *point;
    }
}

void UISettingDragObject::onPointerClick(const engine::PointerEvent& /*event*/) {
    onClick(Ref<UISettingDragObject>(this));
}

void UISettingDragObject::onBeginDrag(const engine::PointerEvent& /*event*/) {
    // Kept for onEndDrag, which returns the control here after a forbidden drop.
    m_StartPoint = RectfTrans->anchoredPosition();
}

void UISettingDragObject::onDrag(const engine::PointerEvent& event) {
    if (const std::optional<Vec2> point = canvasPoint(event.position)) {
        // The control may cross forbidden areas while it is dragged; they are tested when it is
        // dropped.
        moveTo(*point + m_MouseOffset);
        if (m_UpdateBtnCallback) {
            m_UpdateBtnCallback(Ref<UISettingDragObject>(this));
        }
    }
}

void UISettingDragObject::onEndDrag(const engine::PointerEvent& /*event*/) {
    // An accepted drop needs no more work, because the last drag step has already written the
    // position to the record.
    if (!IsInLimitAreaList()) {
        return;
    }
    moveTo(m_StartPoint);
    // The callback runs again so that whatever follows the control also returns with it.
    if (m_UpdateBtnCallback) {
        m_UpdateBtnCallback(Ref<UISettingDragObject>(this));
    }
}

/// Only the corners count: an area that lies wholly inside the control does not stop the drop.
bool UISettingDragObject::IsInLimitAreaList() const {
    if (!m_LimitRectTransList || m_LimitRectTransList->empty()) {
        return false;
    }
    for (const Vec3 corner : RectfTrans->worldCorners()) {
        // The corner goes from world to local to screen space, because the area test takes screen
        // points. Both steps must use the same camera, or the points would not be comparable.
        const Vec2 screen = RectfTrans->localToScreen(RectfTrans->node()->toLocal(corner).xy(), m_UICamera);
        for (const Ref<RectNode> area : *m_LimitRectTransList) {
            // Empty references in the list are skipped.
            if (area && area->containsScreenPoint(screen, m_UICamera)) {
                return true;
            }
        }
    }
    return false;
}

namespace ResizeSettingLib::Core::UI {

void UISettingLimitAreaObject::SetConfigData(Shared<Config::LimitAreaConfigNode> configNode) {
    m_ConfigNode = std::move(configNode);
    RefreshUI();
}

void UISettingLimitAreaObject::RefreshUI() {
    node()->name = m_ConfigNode->name;
    if (!m_SelfTrans) {
        // Looked up on first use, so the record can be set without a separate setup call.
        m_SelfTrans = node()->get<RectNode>();
    }
    const Config::Span& x = m_ConfigNode->limitX;
    const Config::Span& y = m_ConfigNode->limitY;
    // The spans are shares of the parent: y from 0.6 to 1 covers its top 40 percent. Equal ends,
    // such as x from 0 to 0, give no extent through the anchors.
    m_SelfTrans->setAnchors({static_cast<float>(x.Item1), static_cast<float>(y.Item1)},
                            {static_cast<float>(x.Item2), static_cast<float>(y.Item2)});
}

}  // namespace ResizeSettingLib::Core::UI

}  // namespace gorvanth
