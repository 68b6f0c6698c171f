#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Carries an item under the finger from one backpack slot to another, onto the tooltip to sort, or out to drop it.
class SlotDragLayer : public Component {
public:
    static inline Ref<SlotDragLayer> Instance;

    void PressedSlot(Ref<InvSlot> slot, Vec2 position);
    void UpdateDragPoint(Ref<InvSlot> slot, Vec2 position);
    void EnterSlot(Ref<InvSlot> slot);
    void ExitSlot(Ref<InvSlot> slot);
    void ReleaseSlot(Ref<InvSlot> slot);
    void SetOnTooltip(bool value);
    void ForceClose();
};

}  // namespace gorvanth
