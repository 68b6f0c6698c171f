#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// Where the players arrive in a level.
class StartingPoint : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void SetVars();
};

}  // namespace gorvanth
