#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A train that runs along its track row at 15 units a second, leaves the map at one edge and comes back at the other.
/// It kills or throws aside whatever stands on the track, and holds people back from stepping in front of it.
class Train : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void ObjectUpdate() override;
    void SetVars();

    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;
    void ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) override;
    void MyCollision(Ref<PlayfieldObject> collidingObject);

    void SetupDanger();
    void UpdateDanger();
    void DangerOff();
    bool MustStop(Ref<Agent> agent);

    // Every peer moves its own copy; the host tells the others where it is.
    void RecalibratePosition();
    void RecalibratePositionBack(float newPos);
    Routine RecalibratePositionAfterLoad();

    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;
    void DestroyMe3() override;
    Routine SetLightingLater();
    Routine WaitToChangeSprite();

    Ref<LightReal> light1;
    Ref<LightReal> light2;
    Ref<LightReal> light3;
    Ref<PlayfieldObject> savedDamagerObject;

    /// Where the vehicle started, to which it returns at the far edge. Replicated.
    Vec3 originalPosition() const;
    void setOriginalPosition(Vec3 value);

    std::string movementDirection;
};

}  // namespace gorvanth
