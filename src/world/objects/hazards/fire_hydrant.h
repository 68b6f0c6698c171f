#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A street hydrant. A hit that does not destroy it bursts it, and it sprays water on the way the hit went; damage
/// adding up to 30 destroys it with a splash. A water cannon is refilled at it.
class FireHydrant : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void ObjectUpdate() override;
    void SetVars();

    void Interact(Ref<Agent> agent) override;
    void DetermineButtons() override;
    using ObjectReal::PressedButton;
    void PressedButton(std::string buttonText, int buttonPrice) override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;
    void RefillWaterCannon();

    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    std::string GetDamageDir(Ref<PlayfieldObject> damagerObject);
    std::string FindSprayDir(Ref<PlayfieldObject> damagerObject);
    void BreakHydrant();
    Routine SetupBrokenFireHydrant();

    void SetupDangerStart();
    /// Also called by the first water that finds where the spray stops.
    void StartSetupDanger();
    void SetupDanger();
    void UpdateDanger();
    Routine StartedWater(Ref<Bullet> myBullet);

    void Trap(Ref<Agent> myAgent) override;
    void StartSpewing();
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;
    void MakeFunctional() override;
    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    void ToggleFunctional();
    void SwitchOn();
    void SwitchOff();

    void SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;
    void LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;

    // Replicated
    int state() const;  ///< 0 intact, 1 burst and spraying
    void setState(int value);
    Vec3 particleStoppingPointFireHydrant() const;  ///< zero until found
    void setParticleStoppingPointFireHydrant(Vec3 value);

    // Timers, in seconds
    float timeSinceLastBullet = 0;
    float timeSinceLastWaterSpewed = 0;
    float timeSinceLastPathChange = 0;

    std::string movementDirection;
    bool agentsCanMove = true;
    Vec3 originalPosition;
    Vec2 myBlockerPos;  ///< where the spray ends; zero before any search
    Ref<Node> myBlocker;
    bool foundWall = false;
    int stepCount = 0;
};

}  // namespace gorvanth
