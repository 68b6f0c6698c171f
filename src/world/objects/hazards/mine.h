#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A land mine hidden in the floor. A touch arms it, it counts 3, 2, 1 over itself and blows; a hit blows it at once.
class Mine : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void ObjectUpdate() override;

    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;
    void ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) override;
    void ObjectCollideStay(Ref<PlayfieldObject> collidingObject, bool isTrigger) override;

    void SetOff();
    void Countdown();

    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;
    void DestroyMe3() override;
    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;

    /// Armed and counting down.
    bool setOff() const;
    void setSetOff(bool value);

    Ref<PlayfieldObject> savedDamagerObject;
};

}  // namespace gorvanth
