#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A factory tube on a wall. Every few seconds it spits a factory item onto the belt in front of it; a trap sets it
/// sliding back and forth along its wall.
class Tube : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void ObjectUpdate() override;
    void SetVars();

    void FindConveyorBelt();
    void SpitItem();
    Routine SpitEvery();
    void SetupDanger();
    void UpdateDanger();
    bool MustStop(Ref<Agent> myAgent);
    void ChangePathing();
    Routine StartedFire(Ref<Bullet> myBullet);

    void Trap(Ref<Agent> myAgent) override;
    void StartSpewing();
    void BecomeMovingObject();
    void FindColliderSize();
    void MyCollision(Ref<PlayfieldObject> collidingObject);

    void ToggleFunctional();
    void MakeFunctional() override;
    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    void SwitchOn();
    void SwitchOff();
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;
    void SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;
    void LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;

    int state() const;  ///< 0 idle, 1 triggered
    void setState(int value);

    float timeToNextstate = 0;
    float timeSinceLastBullet = 0;
    float timeSinceLastFlamethrowerFire = 0;
    float timeSinceLastPathChange = 0;
    std::string movementDirection;  ///< empty unless it slides
    float state0Time = 0;
    float state1Time = 0;
    bool agentsCanMove = false;
    Ref<Danger> movingDanger;
    Vec3 originalPosition;
    Vec3 movingDangerPos;
    Ref<Node> myBlocker;
    Ref<Node> myBlockerMoving1;
    Ref<Node> myBlockerMoving2;
    float northLimit = 99999;
    float southLimit = 0;
    float eastLimit = 99999;
    float westLimit = 0;
    float conveyorBeltDist = 0;  ///< tiles to the first belt in front, the throw's strength factor
};

}  // namespace gorvanth
