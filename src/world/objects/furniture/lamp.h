#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A street lamp, which holds a little money and goes dark when broken.
class Lamp : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;
};

}  // namespace gorvanth
