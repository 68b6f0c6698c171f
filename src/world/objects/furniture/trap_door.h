#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A hatch over a hole in the floor. A floor switch, a linked machine or a hacker opens it, and it shuts by itself
/// once its hole has been empty for a while.
class TrapDoor : public ObjectReal {
public:
    void RevertAllVars() override;
    void onCreate() override;
    void RecycleAwake() override;
    void Interact(Ref<Agent> agent) override;
    void InteractFar(Ref<Agent> agent) override;
    void DetermineButtons() override;
    using ObjectReal::PressedButton;
    void PressedButton(std::string buttonText) override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;
    void FinishedOperating() override;
    void onStart() override;
    void ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) override;
    void ObjectCollideStay(Ref<PlayfieldObject> collidingObject, bool isTrigger) override;
    void ObjectExit(Ref<PlayfieldObject> collidingObject, bool isTrigger) override;
    void Trap(Ref<Agent> myAgent) override;
    void ObjectUpdate() override;

    void OpenTrapDoor(bool doOnClients, bool justTriggered, bool canSendCmd);
    void CloseTrapDoor();
    /// Has every agent on its way somewhere ask for a new path.
    void ChangePathing();

    Ref<Hole> hole;
    bool opened = false;  ///< each peer opens its copy through the network and shuts it by its own timer
    float openTime = 0;   ///< seconds since the hatch opened
    Ref<SwitchFloor> switchFloor;
};

}  // namespace gorvanth
