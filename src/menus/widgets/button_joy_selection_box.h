#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The frame that a pad moves between buttons.
class ButtonJoySelectionBox : public Component {
public:
    void SetCurrentSelector(Ref<ButtonJoySelector> newSelector, bool immediately);
};

}  // namespace gorvanth
