#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Carries an item under the finger from one slot to another.
class SlotDragLayer : public Component {
public:
    static inline Ref<SlotDragLayer> Instance;

    void ReleaseSlot(Ref<InvSlot> slot);
    void SetOnTooltip(bool value);
    void ForceClose();
};

}  // namespace gorvanth
