// The drag layer driven by a pad: the selection stands in for the finger and one button for the touch.
#include "hud/inventory/slot_drag_joy.h"

#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/ui/widgets/selectable.h"
#include "hud/inventory/inv_slot.h"
#include "hud/inventory/slot_drag_layer.h"
#include "hud/main_gui.h"

namespace gorvanth {
namespace {

// Turns pad input into the calls that a finger would make on SlotDragLayer. While the inventory is
// open, each update compares the drag button and the selected backpack slot with the frame before:
// a press picks up, a changed selection moves the target, and a release puts down. When the
// inventory is closed the control switches itself off, and onEnable forgets the old slots.
constexpr float kPressed = 0.5f;

bool anyPadHolds(int button) {
    const auto control = static_cast<engine::PadControl>(button);
    for (const std::shared_ptr<engine::Pad>& pad : engine::Input::pads()) {
        if (pad && pad->value(control) > kPressed) {
            return true;
        }
    }
    return false;
}

bool anyPadWentDown(int button) {
    const auto control = static_cast<engine::PadControl>(button);
    for (const std::shared_ptr<engine::Pad>& pad : engine::Input::pads()) {
        if (pad && pad->wentDown(control)) {
            return true;
        }
    }
    return false;
}

Ref<InvSlot> backpackSlotOf(Ref<Selectable> selected) {
    const Ref<InvSlot> slot = selected ? selected->node()->get<InvSlot>() : Ref<InvSlot>();
    return slot && slot->slotType == "Player" ? slot : Ref<InvSlot>();
}

}  // namespace

void buildSlotDragJoy(Ref<Node> mainGUIRoot) {
    const Ref<Node> control = mainGUIRoot->addChild("SlotDragJoy");
    SlotDragJoy::Instance = control->add<SlotDragJoy>();
    control->setActive(false);
}

void SlotDragJoy::onDestroy() {
    // Leaves Instance alone if it already refers to another control.
    if (Instance == Ref<SlotDragJoy>(this)) {
        Instance = {};
    }
}

void SlotDragJoy::onEnable() {
    mainGUI = gc ? gc->mainGUI : Ref<MainGUI>();
    originSlot = {};
    currentSlot = {};
    lastSlot = {};
    dragKeyHeld = anyPadHolds(dragKey);
}

void SlotDragJoy::onUpdate() {
    if (!mainGUI || !mainGUI->openedInventory) {
        node()->setActive(false);
        return;
    }
    const Ref<SlotDragLayer> layer = SlotDragLayer::Instance;
    const bool held = anyPadHolds(dragKey);
    const bool released = dragKeyHeld && !held;
    dragKeyHeld = held;
    currentSlot = backpackSlotOf(mainGUI->curSelected);
    if (originSlot) {
        if (released) {
            if (layer) {
                layer->ReleaseSlot(originSlot);
            }
            originSlot = {};
        } else if (currentSlot && currentSlot != lastSlot && layer) {
            if (lastSlot) {
                layer->ExitSlot(lastSlot);
            }
            layer->UpdateDragSlot(currentSlot);
        }
    } else if (currentSlot && anyPadWentDown(dragKey) && layer) {
        const Vec3 at = currentSlot->node()->position();
        layer->PressedSlot(currentSlot, {at.x, at.y});
        // Has to follow PressedSlot, which sets dragging to false and starts the holding delay.
        // Setting it here skips that wait, so the icon shows at once.
        layer->SetDragging(true);
        originSlot = currentSlot;
    }
    // The last backpack slot is remembered while the selection is elsewhere. The layer isn't told
    // of such a move, so it keeps its target, and letting go there still puts the item in that
    // last slot.
    if (currentSlot) {
        lastSlot = currentSlot;
    }
}

}  // namespace gorvanth
