#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A camera that raises the alarm, or guides turrets, when it sees an intruder.
class SecurityCam : public ObjectReal {
public:
    void ToggleFunctional();

    const std::string& securityType() const;  ///< "Noise" or "Turret"
    void setSecurityType(std::string value);

    List<Ref<Agent>> agentsInView;
    List<Ref<Turret>> turrets;
};

}  // namespace gorvanth
