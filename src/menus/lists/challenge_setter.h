#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A machine in the home base where the challenges of the next run are switched on and off.
class ChallengeSetter : public ObjectReal {
public:
    void onCreate() override;
    void onStart() override;

    void Interact(Ref<Agent> agent) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
};

}  // namespace gorvanth
