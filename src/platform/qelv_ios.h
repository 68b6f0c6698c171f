#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Runs the routines that must outlive a scene, and draws toasts where the system has none.
class QELV_IOS : public Component {
public:
    /// Made on first use.
    static Ref<QELV_IOS> Instance();
};

}  // namespace gorvanth
