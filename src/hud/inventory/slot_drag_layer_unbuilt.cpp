#include "hud/inventory/slot_drag_layer.h"

namespace gorvanth {

void SlotDragLayer::ReleaseSlot(Ref<InvSlot> slot) NOT_BUILT()

    void SlotDragLayer::SetOnTooltip(bool value) NOT_BUILT()

        void SlotDragLayer::ForceClose() NOT_BUILT()

}  // namespace gorvanth
