/*
 * Declares a barrel that remembers what destroyed it, so that the last step of its destruction can
 * pass that on to the explosion.
 */
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A barrel that blows up when it breaks.
class ExplodingBarrel : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void SetVars();

    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;
    void DestroyMe3() override;

    // Written by DestroyMe, read by DestroyMe3, emptied on revert.
    Ref<PlayfieldObject> savedDamagerObject;
};

}  // namespace gorvanth
