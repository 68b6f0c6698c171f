#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A large rock that blocks the way and the view until one hard hit breaks it.
class Boulder : public ObjectReal {
public:
    void RevertAllVars() override;
    void onCreate() override;
    void RecycleAwake() override;
    void onStart() override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;
};

}  // namespace gorvanth
