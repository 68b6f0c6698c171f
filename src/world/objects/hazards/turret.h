#pragma once

#include <cstdint>
#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A gun on the wall that guards its room. It never watches by itself: it fires only while a linked camera sees
/// someone, and then at the nearest agent that such a camera sees, that its target rule counts and that it can see
/// too. The host aims and fires; clients turn it once and replay its shots.
class Turret : public ObjectReal {
public:
    static constexpr float kRange = 9;

    // Life cycle
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void ObjectUpdate() override;
    void SetVars();
    Routine SetClientRotation();

    // Targets and firing
    bool isOpponent(Ref<Agent> myAgent, bool brainMustBeActive);
    void FindOpponent();
    bool HasLOSObject360(Ref<PlayfieldObject> target, float myDist = 0);
    void FireGun(int bulletNetID, std::uint32_t opponentID);
    void SetTargetRelationships();

    // Hacking, switching and damage
    void InteractFar(Ref<Agent> agent) override;
    void DetermineButtons() override;
    using ObjectReal::PressedButton;
    void PressedButton(std::string buttonText, int buttonPrice) override;
    void FinishedOperating() override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;
    void Trap(Ref<Agent> myAgent) override;
    void ToggleFunctional();
    void MakeFunctional() override;
    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    void SimulateRb(bool isSimulated, bool changeStatus) override;

    // Replicated
    const std::string& targets() const;  ///< "NonOwners", "Owners" or "Everyone"
    void setTargets(std::string value);
    float initialTurretRotation() const;  ///< degrees, as the host set it up
    void setInitialTurretRotation(float value);

    Ref<Agent> opponent;
    float timeSinceLastBullet = 0;  ///< seconds until the next shot may go
    LayerMask myLayerMaskEfficient;
    List<Ref<Agent>> agentsWhoObjectHates;  ///< already shot at
    List<Ref<Agent>> agentsInView;
    List<int> camerasViewing;  ///< the UIDs of linked cameras that see someone
    List<Ref<SecurityCam>> camerasViewingReal;
    bool superTurret = false;
};

}  // namespace gorvanth
