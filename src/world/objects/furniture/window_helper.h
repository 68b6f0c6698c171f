#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// The spot beside a window to which agents come when they hear it.
class WindowHelper : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;

    Ref<Window> window;
};

}  // namespace gorvanth
