#pragma once

#include "net/object_mult_playfield.h"

namespace gorvanth {

/// The network component of a gas cloud.
class ObjectMultGas : public ObjectMultPlayfield {
public:
    ObjectMultGas() : ObjectMultPlayfield({4, 5, 6, 7, 8, 9}) {}

    SYNCED_FIELD(0, bool, destroying)
    SYNCED_FIELD(1, Vec3, gasParticlesPosition)
    SYNCED_FIELD(2, std::string, gasEffect)
    SYNCED_FIELD(3, bool, particlesFading)
};

}  // namespace gorvanth
