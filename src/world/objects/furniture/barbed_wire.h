#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A coil of barbed wire, which hurts whoever climbs over it.
class BarbedWire : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;
    /// Lays it out north-south or east-west once its neighbours stand.
    Routine StartLate();
    void ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) override;
    void MyCollision(Ref<PlayfieldObject> collidingObject);
};

}  // namespace gorvanth
