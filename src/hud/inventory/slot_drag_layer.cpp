// Dragging an item about the backpack with a finger: press a slot, move onto another to move or exchange, onto the
// tooltip to sort, anywhere else to drop it on the floor.
#include "hud/inventory/slot_drag_layer.h"

#include <cmath>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

using engine::Align;
using engine::FrameStyle;
using engine::Widget;
namespace theme = engine::theme;

// Runs one drag from press to release, steered by originSlot, targetSlot and onTooltip.
// PressedSlot opens the layer and sets the origin; EnterSlot, ExitSlot and SetOnTooltip then
// change the target along with the look and text that go with it. onUpdate first waits for the
// drag to begin and afterwards moves the icon and the trail. ReleaseSlot reads the same state to
// exchange, sort or drop, then closes the layer. Any closing goes through onDisable, which shows
// the origin's image again and clears the state.
constexpr Vec2 kIconSize{96, 96};
constexpr Vec2 kExchangeIconSize{48, 48};
constexpr Vec2 kSelectionSize{120, 120};
constexpr Vec2 kPointSize{15, 15};
/// Over every other panel of the screen.
constexpr int kSortingOrder = 40;

Vec2 localPoint(Ref<RectNode> rect) {
    const Vec3 at = rect->node()->localPosition();
    return {at.x, at.y};
}

void placeAt(Ref<RectNode> rect, Vec2 point) {
    rect->node()->setLocalPosition({point.x, point.y, 0});
}

void setShown(Ref<Image> image, bool shown) {
    if (image) {
        image->setEnabled(shown);
    }
}

std::string interfaceText(std::string_view key) {
    return gc->nameDB->GetName(key, "Interface");
}

void buildPoint(Ref<Node> root) {
    Widget(root).size(kPointSize);
    const Ref<Image> dot = root->add<Image>();
    dot->frame = FrameStyle::Panel;
    dot->raycastTarget = false;
}

// The name must match SlotDragLayer's pointTemplate, which drawTrail uses to make its dots.
const Template kPointTemplate("SlotDragPoint", buildPoint);

}  // namespace

void buildSlotDragLayer(Ref<Node> mainGUIRoot) {
    const Widget layer = Widget(mainGUIRoot).group("SlotDragLayer").canvas(kSortingOrder);
    SlotDragLayer& drag = *layer.node()->add<SlotDragLayer>();
    SlotDragLayer::Instance = &drag;
    drag.pointsRoot = layer.group("PointsRoot").size({0, 0}).rect();
    const Widget mark = Widget(drag.pointsRoot->node()).image("Point0", nullptr, drag.pointFadeSize0).passive();
    mark.frame(FrameStyle::Outline).color(theme::kAccent);
    drag.point0Image = mark.get<Image>();
    drag.point0Rect = mark.rect();
    const Widget box = layer.image("SelectionBox", nullptr, kSelectionSize).frame(FrameStyle::Outline).passive();
    box.color(theme::kAccent);
    drag.selectionBox = box.rect();
    drag.touchFollowPoint = layer.group("TouchFollowPoint").size({0, 0}).rect();
    const Widget icon = layer.image("Icon", nullptr, kIconSize).passive();
    icon.get<Image>()->preserveAspect = true;
    drag.icon = icon.get<Image>();
    drag.iconTr = icon.rect();
    // A child of the icon, like the text below, so both travel with it.
    const Widget exchange = icon.image("IconExchange", nullptr, kExchangeIconSize).at(Align::BottomRight).passive();
    exchange.get<Image>()->preserveAspect = true;
    drag.iconExchange = exchange.get<Image>();
    const Widget text = icon.label("TextActionType").size({360, 44}).at(Align::Top, {0, 48});
    text.fontSize(theme::kTextSize).bold().noWrap().align(Align::Center).outlined().passive();
    drag.textActionType = text.get<Label>();
    layer.node()->setActive(false);
}

void SlotDragLayer::onDestroy() {
    if (Instance == Ref<SlotDragLayer>(this)) {
        Instance = {};
    }
}

void SlotDragLayer::onEnable() {
    actionTypeNone.clear();
    actionTypeMove = interfaceText("DragToMove");
    actionTypeExchange = interfaceText("DragToExchange");
    actionTypeDrop = interfaceText(allow2Drop ? "DragToDrop" : "DragCantDrop");
    actionTypeSort = interfaceText("DragToSort");
}

// SetDragging hides the origin slot's own image while the icon stands in for it. Undoing that here
// covers ForceClose as well as an ordinary release.
void SlotDragLayer::onDisable() {
    if (originSlot && originSlot->itemImage) {
        originSlot->itemImage->setEnabled(true);
    }
    originSlot = {};
    targetSlot = {};
    onTooltip = false;
    for (const Ref<RectNode> point : pointsList) {
        point->node()->setActive(false);
    }
}

void SlotDragLayer::showText(const std::string& text) {
    if (textActionType) {
        textActionType->text = text;
    }
}

void SlotDragLayer::showDropLook() {
    selectionBox->node()->setActive(false);
    icon->color = colorDrop;
    setShown(iconExchange, false);
}

void SlotDragLayer::PressedSlot(Ref<InvSlot> slot, Vec2 position) {
    if (!slot || !slot->item || slot->item->invItemName.empty()) {
        node()->setActive(false);
        return;
    }
    showText(actionTypeNone);
    // Decided before the layer is switched on, because onEnable reads it to choose between the
    // DragToDrop and DragCantDrop texts.
    allow2Drop = !slot->item->CantDrop(gc->playerAgent);
    if (originSlot && originSlot->itemImage) {
        originSlot->itemImage->setEnabled(true);
    }
    icon->sprite = slot->itemImage ? slot->itemImage->sprite : nullptr;
    pointsRoot->node()->setPosition(slot->node()->position());
    node()->setActive(true);
    // Read only after pointsRoot has been moved to the slot. The icon starts from this point with
    // no velocity, so nothing carries over from the drag before.
    _icon_start_point = localPoint(pointsRoot);
    _icon_smooth_point = _icon_start_point;
    placeAt(iconTr, _icon_start_point);
    _icon_smooth_velocity = {};
    originSlot = slot;
    // Cleared so that EnterSlot doesn't return early when this slot was also the last target.
    // originSlot is already set by then, so EnterSlot treats the slot as the origin and shows no
    // exchange icon or text.
    targetSlot = {};
    EnterSlot(slot);
    touchFollowPoint->node()->setPosition({position.x, position.y, 0});
    dragging = false;
    // A press at 10.0 seconds becomes a drag on the first update after 10.5, or sooner if the
    // target stops being the origin.
    _dragging_origin_time = Time::realTime() + draggingDelay;
    setShown(icon, false);
}

void SlotDragLayer::UpdateDragPoint(Ref<InvSlot> slot, Vec2 position) {
    if (slot != originSlot) {
        return;
    }
    touchFollowPoint->node()->setPosition({position.x, position.y, 0});
}

void SlotDragLayer::EnterSlot(Ref<InvSlot> slot) {
    if (slot == targetSlot && slot) {
        return;
    }
    targetSlot = slot;
    // The target is stored but the look stays as it is, so the sort text remains while over the
    // tooltip. SetOnTooltip(false) enters the stored slot again to catch up.
    if (onTooltip) {
        return;
    }
    if (!slot) {
        showDropLook();
        showText(actionTypeDrop);
        return;
    }
    onTooltip = false;
    selectionBox->node()->setActive(true);
    selectionBox->node()->setPosition(slot->node()->position());
    icon->color = Color(1, 1, 1, 1);
    if (slot == originSlot) {
        setShown(iconExchange, false);
        showText(actionTypeNone);
    } else if (!slot->IsEmpty()) {
        showText(actionTypeExchange);
        setShown(iconExchange, true);
        iconExchange->sprite = slot->itemImage ? slot->itemImage->sprite : nullptr;
    } else {
        setShown(iconExchange, false);
        showText(actionTypeMove);
    }
}

void SlotDragLayer::ExitSlot(Ref<InvSlot> slot) {
    // An exit counts only for the current target. If entering B is reported before leaving A, the
    // late exit from A doesn't clear B.
    if (!slot || slot != targetSlot) {
        return;
    }
    targetSlot = {};
    showDropLook();
    showText(onTooltip ? actionTypeSort : actionTypeDrop);
}

void SlotDragLayer::SetOnTooltip(bool value) {
    if (value) {
        onTooltip = true;
        targetSlot = {};
        showText(actionTypeSort);
        return;
    }
    onTooltip = false;
    if (!targetSlot) {
        showText(actionTypeDrop);
        return;
    }
    const Ref<InvSlot> again = targetSlot;
    // Otherwise EnterSlot would see the same slot and return without refreshing the look.
    targetSlot = {};
    EnterSlot(again);
}

void SlotDragLayer::SetDragging(bool value) {
    dragging = value;
    if (value && originSlot) {
        setShown(icon, true);
        if (originSlot->itemImage) {
            originSlot->itemImage->setEnabled(false);
        }
    }
}

void SlotDragLayer::UpdateDragSlot(Ref<InvSlot> slot) {
    EnterSlot(slot);
    if (slot) {
        touchFollowPoint->node()->setPosition(slot->node()->position());
    }
}

void SlotDragLayer::ReleaseSlot(Ref<InvSlot> slot) {
    if (!slot || slot != originSlot) {
        return;
    }
    // A different target slot means an exchange, even when that slot is empty. With no target, the
    // tooltip sorts and anywhere else drops, if the item allows it. Letting go over the origin
    // matches neither branch, so the layer just closes.
    if (originSlot && targetSlot && originSlot != targetSlot) {
        originSlot->invInterface->database->ExchangeItemSlot(originSlot->slotNumber, targetSlot->slotNumber);
    } else if (originSlot && !targetSlot) {
        if (onTooltip) {
            originSlot->invInterface->database->DragResortItemSlot();
        } else if (allow2Drop) {
            const Shared<InvItem> item = originSlot->item;
            const Ref<Agent> player = gc->playerAgent;
            gc->spawnerMain->SpawnStatusText(player, "UseItem", gc->nameDB->GetName(item->invItemName, "Item"));
            originSlot->invInterface->database->DropItem(item);
            if (const Ref<Camera> camera = Camera::main()) {
                const Vec3 at = iconTr->node()->position();
                const Vec2 point = camera->screenToWorld({at.x, at.y});
                gc->spawnerMain->SpawnParticleEffect("DragDropItem", {point.x, point.y, 0});
            }
            // The finger's slot keeps the selection, and the phone's tooltip stays up for it: shown again for the
            // emptied slot, it no longer describes the dropped item.
            originSlot->UpdateInvSlot();
            originSlot->invInterface->ShowTooltip({}, originSlot);
        }
    }
    // Comes last because onDisable clears originSlot, which the branches above still use.
    node()->setActive(false);
}

void SlotDragLayer::ForceClose() {
    node()->setActive(false);
}

void SlotDragLayer::onUpdate() {
    if (!dragging) {
        // The trail isn't drawn in the frame that starts the drag; it begins with the next update.
        if (targetSlot != originSlot || Time::realTime() > _dragging_origin_time) {
            SetDragging(true);
        }
        return;
    }
    drawTrail();
}

void SlotDragLayer::drawTrail() {
    const float now = Time::realTime();
    // The fraction of the cycle that has passed, from 0 up to 1. At 10.2 seconds with a loop of
    // 0.5 the remainder is 0.2, so f is 0.4.
    const float f = std::fmod(now, lineLoop) / lineLoop;
    const Vec2 target = localPoint(touchFollowPoint) + (targetSlot ? iconOffset : iconOffsetDrop);
    _icon_smooth_point =
        smoothDamp(_icon_smooth_point, target, _icon_smooth_velocity, iconSmoothTime, Time::unscaledDeltaTime());
    placeAt(iconTr, _icon_smooth_point);
    const Vec2 v = _icon_smooth_point - _icon_start_point;
    const float length = v.length();
    // One dot for each full 25 units between slot and icon. At a length of 110 there are four, and
    // with f at 0.4 they lie at 10, 35, 60 and 85. As f nears 1 each dot reaches the place where
    // the next one started, so the restart of the cycle doesn't show.
    const int n = static_cast<int>(std::floor(length / pointsDistance));
    const Vec2 step = length > 0 ? v / length * pointsDistance : Vec2{};
    // Dots are kept for reuse and hidden when the trail shortens. Both lists grow together, so one
    // index finds a dot's position and its image.
    while (pointsList.size() < n) {
        const Ref<Node> point = instantiate(pointTemplate, {.parent = pointsRoot->node()});
        point->setLocalScale({1, 1, 1});
        pointsList.add(point->get<RectNode>());
        pointsImageList.add(point->get<Image>());
    }
    for (int i = 0; i < pointsList.size(); ++i) {
        const bool shown = i < n;
        pointsList[i]->node()->setActive(shown);
        if (shown) {
            placeAt(pointsList[i], step * (f + static_cast<float>(i)));
            pointsImageList[i]->color = pointFadeColor1;
        }
    }
    // Too short for a dot: the mark goes back to full size and transparent. Returning also keeps
    // the index n - 1 below from becoming -1.
    if (n < 1) {
        point0Image->color = pointFadeColor0;
        point0Rect->setSize(pointFadeSize0);
        return;
    }
    pointsImageList[n - 1]->color = lerp(pointFadeColor1, pointFadeColor0, f);
    // The mark turns into the next first dot: it shrinks evenly from 108 to 15, the size of a dot,
    // while its colour lags behind. Halfway through, the size is 61.5 but the colour weight only
    // 0.5 to the power 7, about 0.008, so it becomes visible mainly near the end. The last dot
    // meanwhile fades out towards the icon.
    point0Image->color = lerp(pointFadeColor0, pointFadeColor1, std::pow(f, static_cast<float>(point0iteration + 1)));
    point0Rect->setSize(lerp(pointFadeSize0, pointFadeSize1, f));
}

}  // namespace gorvanth
