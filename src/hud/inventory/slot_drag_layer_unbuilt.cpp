/*
 * Gives seven SlotDragLayer event methods a NOT_BUILT() body, so each has a definition to link
 * against; the macro supplies the whole body, hence no semicolon follows.
 */
#include "hud/inventory/slot_drag_layer.h"

namespace gorvanth {

void SlotDragLayer::PressedSlot(Ref<InvSlot> slot, Vec2 position) NOT_BUILT()

void SlotDragLayer::UpdateDragPoint(Ref<InvSlot> slot, Vec2 position) NOT_BUILT()

void SlotDragLayer::EnterSlot(Ref<InvSlot> slot) NOT_BUILT()

void SlotDragLayer::ExitSlot(Ref<InvSlot> slot) NOT_BUILT()

void SlotDragLayer::ReleaseSlot(Ref<InvSlot> slot) NOT_BUILT()

void SlotDragLayer::SetOnTooltip(bool value) NOT_BUILT()

void SlotDragLayer::ForceClose() NOT_BUILT()

}  // namespace gorvanth
