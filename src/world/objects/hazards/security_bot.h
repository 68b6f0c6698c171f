#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A robot against a wall that keeps goods, can be robbed, carried and thrown. Hacked with "RefrigeratorRun" it charges
/// along its facing at 6 units a second, hurting what it meets and breaking brick and wood, until something harder
/// stops it and it breaks itself.
class SecurityBot : public ObjectReal {
public:
    static constexpr float kRunSpeed = 6;

    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void ObjectUpdate() override;
    void SetVars();

    // Running
    void RefrigeratorRun(Ref<Agent> causerAgent);
    void RefrigeratorRunClients();
    void MyCollision(Ref<PlayfieldObject> collidingObject);
    void ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) override;
    void ObjectCollideWall(Ref<Node> collidingObject, bool isTrigger) override;

    // Use
    void Interact(Ref<Agent> agent) override;
    void InteractFar(Ref<Agent> agent) override;
    void DetermineButtons() override;
    using ObjectReal::PressedButton;
    void PressedButton(std::string buttonText, int buttonPrice) override;
    void FinishedOperating() override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;

    // Damage and bodies
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(bool reset) override;
    void SimulateRb(bool isSimulated, bool changeStatus) override;

    // Replicated
    bool running() const;
    void setRunning(bool value);

    float timeRunning = 0;     ///< seconds since it set off
    Ref<Agent> myCauserAgent;  ///< credited with its end
    Ref<BoxCollider> movingObjectItemCollider;
    Ref<RigidBody> movingObjectItemColliderRb;

private:
    void StartRunning();
    void Crash();
};

}  // namespace gorvanth
