#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// An invisible marker at the corner of every doorway. A fighter that has lost sight of a player hiding by it stops,
/// or backs off, instead of walking into the doorway after it.
class CornerCombatHelper : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void SetVars();
};

}  // namespace gorvanth
