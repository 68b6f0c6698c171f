#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A button that the pad's selection frame can move to.
class ButtonJoySelector : public Component {
public:
    Ref<ScrollView> scrollRect;
    Ref<ButtonJoySelectionBox> selectionBox;

    /// These also link the neighbour back to this button.
    void setNearbyUp(Ref<ButtonJoySelector> neighbour);
    void setNearbyDown(Ref<ButtonJoySelector> neighbour);
};

}  // namespace gorvanth
