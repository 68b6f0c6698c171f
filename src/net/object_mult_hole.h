#pragma once

#include "net/object_mult_playfield.h"

namespace gorvanth {

/// The network component of a hole in the floor.
class ObjectMultHole : public ObjectMultPlayfield {
public:
    ObjectMultHole() : ObjectMultPlayfield({1, 2, 3, 4, 5, 6}) {}

    /// The kind of object whose hole this is; empty for a plain hole.
    SYNCED_FIELD(0, std::string, objectHoleType)
};

}  // namespace gorvanth
