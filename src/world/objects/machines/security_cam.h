#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A wall camera that sweeps to and fro. On the host it looks ten times a second for the agents its policy counts as
/// intruders, raises the alarm on them and hands them to the turrets of its room. Clients only draw it.
class SecurityCam : public ObjectReal {
public:
    static constexpr int kBeams = 4;
    static constexpr float kViewRange = 9;

    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void ObjectUpdate() override;
    void SimulateRb(bool isSimulated, bool changeStatus) override;

    // Use
    void Interact(Ref<Agent> agent) override;
    void InteractFar(Ref<Agent> agent) override;
    void DetermineButtons() override;
    using ObjectReal::PressedButton;
    void PressedButton(std::string buttonText, int buttonPrice) override;
    void FinishedOperating() override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;
    int FindDisarmPercentage(bool doingCalculation);
    void FailToDisable();

    // Power and damage
    void MakeFunctional() override;
    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    void ToggleFunctional();
    void SwitchOn();
    void SwitchOff();
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;

    // Watching
    Routine StartLate();
    Routine MyUpdate();
    void DetectionPass();
    bool Sees(Ref<Agent> agent);
    void LinkTurrets();
    void RaiseAlarm();
    void ChangeDoorTags();
    void RotateCamera();
    void UnlinkTurrets();

    // Beams
    void SpawnParticles(bool removingFirst);
    void RemoveParticles(bool fadeParticles, bool spawningDirectlyAfter);
    void RemoveThenSpawnParticles(std::string attackOrNoClient);
    void RemoveAllParticles();
    void RotateParticles(int i);
    void FindParticleShape(int i);

    // Streamed chunks
    void SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;
    void LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;

    // Replicated
    const std::string& targets() const;  ///< "NonOwners", "Owners" or "Everyone"
    void setTargets(std::string value);
    const std::string& securityType() const;  ///< "Noise" or "Turret"
    void setSecurityType(std::string value);
    float initialRotation() const;  ///< degrees; the sweep runs 45 either side
    void setInitialRotation(float value);
    int cameraTurningState() const;  ///< 0 turning down, 1 resting, 2 turning up, 3 resting
    void setCameraTurningState(int value);

    // Who it sees, and whom it tells
    List<Ref<Agent>> agentsInView;
    List<Ref<Turret>> turrets;

    // One entry per beam while they are shown
    List<Ref<Node>> particles;
    List<Ref<Node>> particlesTr;
    List<Ref<ParticleSystem>> particleSystems;
    List<Ref<Node>> beam;
    List<Ref<Node>> beamDirHelper;
    List<RayHit> hitsAlloc;  ///< at most 20 hits of the last beam ray

    // State
    int numBeams = kBeams;
    bool rotatingCamera = true;
    bool agentsPreviouslyInView = false;
    float countdownToNoise = 0;       ///< seconds until the next alarm may sound
    float blindSpotDistance = 0.96f;  ///< world units; nothing nearer is seen
    bool spottedSomeone = false;      ///< on a client: the host last drew the beams alarmed
    float zRot = 0;                   ///< degrees
    float pauseTime = 0;              ///< seconds spent resting at one end
    bool veskVisionOn = false;
    LayerMask myLayerMask;
    LayerMask myLayerMaskEfficient;
    float stoppingPointDistance = 0;
    int particleShapeTimer = 0;
};

}  // namespace gorvanth
