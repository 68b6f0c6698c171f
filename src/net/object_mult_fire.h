/*
 * Lays out the replicated state of a fire: its own four fields first, then the six common ones.
 */
#pragma once

#include <cstdint>

#include "net/object_mult_playfield.h"

namespace gorvanth {

/// The network component of a fire.
class ObjectMultFire : public ObjectMultPlayfield {
public:
    // The common fields start at 4 because 0 to 3 are taken below.
    ObjectMultFire() : ObjectMultPlayfield({4, 5, 6, 7, 8, 9}) {}

    SYNCED_FIELD(0, std::uint32_t, burningObjectID)
    SYNCED_FIELD(1, bool, destroying)
    SYNCED_FIELD(2, int, timesDamaged)
    SYNCED_FIELD(3, Vec3, fireParticlesPosition)
};

}  // namespace gorvanth
