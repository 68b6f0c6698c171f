#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// The train's small and slow cousin on the early floors: one cart on each track row.
class MineCart : public ObjectReal {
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

    /// Where the vehicle started, to which it returns at the far edge. Replicated.
    Vec3 originalPosition() const;
    void setOriginalPosition(Vec3 value);

    std::string movementDirection;
};

}  // namespace gorvanth
