#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/hazards/generator_base.h"

namespace gorvanth {

/// The ordinary generator. A wrench starts a 10-second countdown, 15 damage in all a 3-second warning, and 30 blows it
/// up at once; each ends in a big explosion.
class Generator : public GeneratorBase {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void ObjectUpdate() override;

    void UseWrenchToDetonate() override;
    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    Routine AboutToExplode();

    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    void DestroyMe3() override;

    // Blame for the explosion
    Ref<PlayfieldObject> countdownCauser;
    bool noOwnCheckCountdown = false;
};

}  // namespace gorvanth
