#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A flamethrower on a wall. It blows fire along its facing to the first wall on a timed cycle of its own, keeps a
/// danger zone over the flame's path in which it holds people back while it burns, and when a trap sets it off it
/// starts at once and slides up and down its wall.
class FireSpewer : public ObjectReal {
public:
    static constexpr int kPathTiles = 7;

    // Life cycle
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void ObjectUpdate() override;
    void SetVars();
    Routine StartLate();

    // The flame's path and its zone
    void StartSetupDanger();
    void SetupDanger();
    void UpdateDanger();
    bool MustStop(Ref<Agent> myAgent);
    void ChangePathing();

    // The cycle
    void StartSpewing();
    Routine StartedFire(Ref<Bullet> bullet);

    // Sliding along the wall
    void Trap(Ref<Agent> myAgent) override;
    void BecomeMovingObject();
    void FindColliderSize();
    void MyCollision(Ref<PlayfieldObject> collidingObject);
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;

    // Switching and damage
    void ToggleFunctional();
    void MakeFunctional() override;
    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    void SwitchOn();
    void SwitchOff();
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;
    void SimulateRb(bool isSimulated, bool changeStatus) override;

    // Replicated
    int state() const;  ///< 0 off, 1 spewing
    void setState(int value);
    Vec3 particleStoppingPointFireSpewer() const;  ///< zero until found
    void setParticleStoppingPointFireSpewer(Vec3 value);
    Vec3 firstTrackPosition() const;
    void setFirstTrackPosition(Vec3 value);
    float limit1() const;  ///< upper end of the slide, 99999 for none
    void setLimit1(float value);
    float limit2() const;  ///< lower end of the slide, 0 for none
    void setLimit2(float value);

    // The cycle, in seconds
    float timeToNextstate = 2;
    float timeSinceLastBullet = 0;
    float timeSinceLastFlamethrowerFire = 0;
    float timeSinceLastPathChange = 0;
    float state0Time = 2;
    float state1Time = 2;
    bool agentsCanMove = true;

    // The path and the slide
    std::string movementDirection;  ///< empty unless it slides
    Ref<Danger> movingDanger;
    Vec3 originalPosition;
    Vec3 movingDangerPos;
    Vec2 myBlockerPos;
    Ref<Node> myBlocker;
    Ref<Node> myBlockerMoving1;
    Ref<Node> myBlockerMoving2;
    bool clientCanStartMoving = false;
    bool foundWall = false;
    int stepCount = 0;
    RoutineHandle objectAgentSpawn;  ///< the spawn of its hidden helper agent

private:
    void FindSlideLimits();
    void ReleaseAgents(bool run);
    void HoldAgents();
    void Slide(float dt);
};

}  // namespace gorvanth
