#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A trap in a wall of the industrial districts that spits a fireball along its facing every 2 s. Only a blow of 200
/// breaks it. Switched off and on again it lays a danger zone over its line of fire.
class FireballSpitter : public ObjectReal {
public:
    static constexpr float kSpitInterval = 2;

    // Life cycle
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void ObjectUpdate() override;
    void SetVars();
    Routine StartLate();

    // Spitting and its zone
    Routine SpitFireballsContinuous();
    void SpitFireball(int bulletNetID);
    void SetupDanger();
    void UpdateDanger();
    void StartSpewing();
    bool MustStop(Ref<Agent> myAgent);
    Routine StartedFire(Ref<Bullet> bullet);
    void ChangePathing();

    // Sliding along the wall
    void Trap(Ref<Agent> myAgent) override;
    void BecomeMovingObject();
    void FindColliderSize();
    void MyCollision(Ref<PlayfieldObject> collidingObject);
    void ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) override;
    void ObjectCollideWall(Ref<Node> collidingObject, bool isTrigger) override;

    // Switching and damage
    void ToggleFunctional();
    void MakeFunctional() override;
    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    void SwitchOn();
    void SwitchOff();
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;

    // Replicated
    int state() const;  ///< 0 idle, 1 spewing
    void setState(int value);

    float timeToNextstate = 2;
    float timeSinceLastBullet = 0;
    float timeSinceLastFlamethrowerFire = 0;
    float timeSinceLastPathChange = 0;
    std::string movementDirection;  ///< empty unless it slides
    float state0Time = 2;
    float state1Time = 2;
    bool agentsCanMove = true;
    Vec3 originalPosition;
    Ref<Node> myBlocker;

private:
    void ReleaseAgents();
};

}  // namespace gorvanth
