#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/hazards/generator_base.h"

namespace gorvanth {

/// The overclocked generator. It stands more, answers only with a countdown (7 s after damage, 10 s after a wrench) and
/// ends in a huge explosion.
class Generator2 : public GeneratorBase {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void ObjectUpdate() override;

    void UseWrenchToDetonate() override;
    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    void AboutToExplode(Ref<PlayfieldObject> damagerObject);

    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    void DestroyMe3() override;
};

}  // namespace gorvanth
