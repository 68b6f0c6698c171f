#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// One end of a security beam. The active end decides for both.
class LaserEmitter : public ObjectReal {
public:
    void SetupAfterLoadComplete();
    void LaserOn();
    void LaserOff();
    void ToggleLaser();
    void TripLaser(Ref<Agent> myAgent, bool thrownItem);

    bool emittingLaser() const;
    void setEmittingLaser(bool value);
    bool isOtherEmitter() const;  ///< this is the passive end
    void setIsOtherEmitter(bool value);
    const std::string& securityType() const;
    void setSecurityType(std::string value);

    Ref<LaserEmitter> otherLaserEmitter;
    Ref<LaserEmitter> originalLaserEmitter;
};

}  // namespace gorvanth
