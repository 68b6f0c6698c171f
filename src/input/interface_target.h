#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The cursor that a pad player moves over the big map of the quest sheet.
class InterfaceTarget : public Component {
public:
    Ref<Node> go;
    Ref<Node> tr;

    /// Moves the cursor for as long as the sheet is open.
    Routine InterfaceTargetCoroutine();
};

}  // namespace gorvanth
