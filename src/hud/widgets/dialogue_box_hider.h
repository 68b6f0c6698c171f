#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Slides the phone's dialogue box out of the way of other panels.
class DialogueBoxHider : public Component {
public:
    static inline bool ForceDisplay = false;
};

}  // namespace gorvanth
