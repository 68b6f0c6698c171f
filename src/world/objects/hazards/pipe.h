#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A pipe on a factory wall. Five damage in all bursts it, and from then on it shoots a jet of flame out of the break
/// for as long as it works.
class Pipe : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void ObjectUpdate() override;
    void SetVars();

    Routine StartLate();
    Routine SetupBrokenPipe();
    void SetupDanger();
    void UpdateDanger();
    Routine StartedFire(Ref<Bullet> myBullet);

    void Trap(Ref<Agent> myAgent) override;
    void StartSpewing();
    bool MustStop(Ref<Agent> myAgent);
    void BecomeMovingObject();
    void FindColliderSize();
    void ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) override;
    void ObjectCollideWall(Ref<Node> collidingObject, bool isTrigger) override;
    void MyCollision(Ref<PlayfieldObject> collidingObject);

    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;
    void MakeFunctional() override;
    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    void ToggleFunctional();
    void SwitchOn();
    void SwitchOff();

    void SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;
    void LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;

    /// Replicated: 0 intact, 1 burst and spewing.
    int state() const;
    void setState(int value);

    // Timers, in seconds
    float timeSinceLastBullet = 0;  ///< until the next flame
    float timeSinceLastPipeFire = 0;
    float timeSinceLastPathChange = 0;

    std::string movementDirection;
    bool agentsCanMove = true;
    Vec3 originalPosition;
    Ref<Node> myBlocker;
    bool foundWall = false;
    int stepCount = 0;
};

}  // namespace gorvanth
