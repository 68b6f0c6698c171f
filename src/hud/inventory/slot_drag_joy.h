#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Carries an item from one slot to another with a pad, in the phone edition.
class SlotDragJoy : public Component {
public:
    static inline Ref<SlotDragJoy> Instance;
};

}  // namespace gorvanth
