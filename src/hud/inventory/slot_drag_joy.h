#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Carries an item from one backpack slot to another with a pad, in the phone edition: the drag button picks up the
/// selected slot's item at once, the selection leads it, and letting the button go puts it down.
class SlotDragJoy : public Component {
public:
    /// Set when it is built, cleared when it goes.
    static inline Ref<SlotDragJoy> Instance;

    void onDestroy() override;
    void onEnable() override;
    void onUpdate() override;

    int dragKey = 5;  ///< the pad button that drags, counted from the A button: the right shoulder
    Ref<MainGUI> mainGUI;
    Ref<InvSlot> originSlot;
    Ref<InvSlot> currentSlot;
    Ref<InvSlot> lastSlot;

private:
    bool dragKeyHeld = false;  ///< in the frame before
};

/// Builds the pad drag control beside the drag layer, switched off until the inventory opens.
void buildSlotDragJoy(Ref<Node> mainGUIRoot);

}  // namespace gorvanth
