#pragma once

#include <cstdint>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// The beam between two laser emitters: a thin trigger across the gap that tells its active end who crossed it.
class Laser : public ObjectReal {
public:
    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;
    void SetVars();
    void onTriggerEnter(Ref<Collider> other) override;
    void TripLaser(Ref<Collider> other);
    Routine TripLaserWait();
    Routine FindLaserEmitters();
    void SetColor();
    Routine SetSizeAndShape();
    Routine SetLaserLightDirectionScale();
    Routine WaitForActive();
    void SetLightDirectionScale();
    using ObjectReal::DestroyMe;
    void DestroyMe(bool reset) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;

    // Replicated
    std::uint32_t laserEmitterID() const;
    void setLaserEmitterID(std::uint32_t value);
    std::uint32_t laserEmitter2ID() const;
    void setLaserEmitter2ID(std::uint32_t value);
    Color laserColor() const;
    void setLaserColor(Color value);
    Vec3 laserScale() const;  ///< z reads back as 0
    void setLaserScale(Vec3 value);

    Ref<LaserEmitter> laserEmitter;  ///< the active end
    Ref<LaserEmitter> laserEmitter2;
    Ref<SpriteRenderer> lineLight;
    bool clientFoundLaserEmitters = false;
    bool tripLaserWaiting = false;  ///< for 0.1 s after each entry
};

}  // namespace gorvanth
