#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A ram hidden in a wall. When it crushes, its head drives out along its facing at 12 units a second to the opposite
/// wall, hurts what it meets on the way, rests there for 2 s and pulls back in. On the industrial and park floors it
/// crushes every 6 s by itself and holds people back who are about to walk across its path; elsewhere it waits for a
/// trigger.
class Crusher : public ObjectReal {
public:
    static constexpr int kCoilColliders = 10;

    // Life cycle
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void ObjectUpdate() override;
    void SetVars();
    Routine StartLate();
    Routine FindBlockerAfterStart();
    Routine GetShadowRenderer();

    // Crushing
    void Crush(Ref<Agent> myAgent);
    void StopCrushing();
    void FindFinalPosition();
    void SetupColliders();
    void SetCoilCollider(float myScale);
    Routine ContinuousCrush();
    void MyCollision(Ref<PlayfieldObject> collidingObject, bool isTrigger);
    bool MustStop(Ref<Agent> myAgent);
    void SetupDanger();
    void UpdateDanger();

    // Triggers and switching
    void Trap(Ref<Agent> myAgent) override;
    void InteractFar(Ref<Agent> agent) override;
    void DetermineButtons() override;
    using ObjectReal::PressedButton;
    void PressedButton(std::string buttonText, int buttonPrice) override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;
    void ToggleFunctional();
    void MakeFunctional() override;
    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;

    // Contacts, damage and bodies
    void ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) override;
    void ObjectCollideStay(Ref<PlayfieldObject> collidingObject, bool isTrigger) override;
    void ObjectCollideWall(Ref<Node> collidingObject, bool isTrigger) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(bool reset) override;
    void DestroyMe3() override;
    void SimulateRb(bool isSimulated, bool changeStatus) override;

    // Replicated
    Vec3 originalPosition() const;  ///< where the head rests
    void setOriginalPosition(Vec3 value);
    Vec3 finalPosition() const;  ///< where the head stops at the wall
    void setFinalPosition(Vec3 value);
    Vec3 blockerPos() const;  ///< where the wall search met the blocker
    void setBlockerPos(Vec3 value);
    int continuousState() const;  ///< 0 none, 1 retracted, 2 crushing
    void setContinuousState(int value);

    // The cycle
    Ref<Agent> causerAgent;  ///< empty for the automatic crushes
    bool crushing = false;
    int state = 0;  ///< 0 retracted, 1 extending, 2 resting at the wall, 3 retracting
    float stateTime = 0;
    float crushSpeed = 12;  ///< units a second
    Ref<Node> myBlocker;
    bool continuous = false;
    int previousContinuousState = 0;
    float timeSinceLastPathChange = 0;
    bool agentsCanMove = true;
    float timeToNextstate = 0;
    float state0Time = 3.5f;  ///< idle seconds after a retraction
    float state1Time = 2;
    int stepCount = 0;                              ///< tiles to the blocker, on the host
    List<Ref<PlayfieldObject>> myCollisionObjects;  ///< hurt by this crush
    RoutineHandle continuousCrushRoutine;

    // Parts
    Ref<Node> crusherCoil;
    Ref<BoxCollider> crusherCoilCollider;
    Ref<SpriteRenderer> crusherCoilRenderer;
    Ref<SpriteRenderer> shadowRenderer;
    Ref<BoxCollider> movingObjectItemCollider;
    Ref<RigidBody> movingObjectItemColliderRb;
    Ref<Node> coilColliders;
    List<Ref<Node>> coilCollider;  ///< the longest first

private:
    void ShowHead(bool visible);
    void MoveHead(float dt);
    void UpdateCoil();
    void HoldAgents(float dt);
};

}  // namespace gorvanth
