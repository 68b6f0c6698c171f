#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A machine that hands out items for free from a list. It belongs to debug games and leaves any other.
class FreeItemMachine : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void onStart() override;
    void Interact(Ref<Agent> agent) override;

    Routine RemoveUnlessDebug();
};

}  // namespace gorvanth
