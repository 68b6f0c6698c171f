#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A refrigerator: a food chest to loot. Hacked, it runs: it slides the way it faces, knocking people and things aside
/// and smashing objects and soft walls, until something it cannot break stops it and it is wrecked.
class Refrigerator : public ObjectReal {
public:
    static constexpr float kRunSpeed = 6;  ///< units a second

    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void ObjectUpdate() override;

    void Interact(Ref<Agent> agent) override;
    void InteractFar(Ref<Agent> agent) override;
    void DetermineButtons() override;
    using ObjectReal::PressedButton;
    void PressedButton(std::string buttonText, int buttonPrice) override;
    void FinishedOperating() override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;

    void RefrigeratorRun(Ref<Agent> causer);
    void RefrigeratorRunClients();

    void ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) override;
    void ObjectCollideWall(Ref<Node> collidingObject, bool isTrigger) override;
    /// What the running refrigerator does to what it meets; none means something that stops it.
    void MyCollision(Ref<PlayfieldObject> collidingObject);

    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(bool reset) override;
    void SimulateRb(bool isSimulated, bool changeStatus) override;

    bool running() const;  ///< replicated: it is sliding
    void setRunning(bool value);

    float timeRunning = 0;  ///< seconds
    Ref<Agent> myCauserAgent;
    Ref<BoxCollider> movingObjectItemCollider;
    Ref<RigidBody> movingObjectItemColliderRb;

private:
    void startRunning();
    void stopAndWreck();
};

}  // namespace gorvanth
