#pragma once

#include <cstdint>
#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// One end of a security beam. The level places the active end; it finds the wall across from it, puts the passive
/// end there and draws the beam between them. Whoever crosses the beam sets off what the pair's security type says:
/// an alarm, an explosion of both ends, an alarm for the armed only, or the traps of its room. The active end decides
/// for both, on the host.
class LaserEmitter : public ObjectReal {
public:
    // Life cycle
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void SetVars();
    Routine SetupLaserEmitterLate();
    void SetupLaserEmitter();
    void SetupPos();
    Routine SetupPosDelay();
    void SetupAfterLoadComplete();

    // The beam
    void LaserOn();
    void LaserOff();
    void ToggleLaser();
    void TripLaser(Ref<Agent> myAgent, bool thrownItem);
    void TripLaser(Ref<Agent> myAgent, bool thrownItem, bool destroyingLaser);
    Routine JustPlayedNoise();

    // Use
    void Interact(Ref<Agent> agent) override;
    void DetermineButtons() override;
    using ObjectReal::PressedButton;
    void PressedButton(std::string buttonText, int buttonPrice) override;
    void FinishedOperating() override;
    void UseWrenchToDeactivate();
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;
    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;

    // Damage
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(bool reset) override;
    void DestroyMe3() override;

    // Streamed chunks
    void SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;
    void LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;

    // Replicated
    bool emittingLaser() const;
    void setEmittingLaser(bool value);
    bool isOtherEmitter() const;  ///< this is the passive end
    void setIsOtherEmitter(bool value);
    const std::string& securityType() const;  ///< "Noise", "Explosive", "MetalDetector" or "Trap"
    void setSecurityType(std::string value);
    std::uint32_t laserID() const;
    void setLaserID(std::uint32_t value);
    std::uint32_t otherLaserEmitterID() const;
    void setOtherLaserEmitterID(std::uint32_t value);
    std::uint32_t originalLaserEmitterID() const;
    void setOriginalLaserEmitterID(std::uint32_t value);

    Ref<Laser> laser;                        ///< while the beam is on
    Ref<LaserEmitter> otherLaserEmitter;     ///< on the active end: the passive one
    Ref<LaserEmitter> originalLaserEmitter;  ///< on the passive end: the active one
    bool justPlayedNoise = false;            ///< a metal detector sounds at most once a second
    int stepCount = 0;                       ///< tiles to the partner's wall
    Vec3 laserPosition;
    Vec3 laserScale;
    Ref<PlayfieldObject> savedDamagerObject;  ///< whom an explosive pair's blasts are credited to

private:
    Ref<LaserEmitter> activeEnd();
    void SoundAlarm(Ref<Agent> myAgent, bool indicators);
    void BeamOff();
    void TripMetalDetector(Ref<Agent> myAgent, bool thrownItem, bool destroyingLaser);
};

}  // namespace gorvanth
