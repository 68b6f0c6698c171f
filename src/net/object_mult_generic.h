#pragma once

#include "net/object_mult_playfield.h"

namespace gorvanth {

/// The network component of every playfield thing that has no kind of its own.
class ObjectMultGeneric : public ObjectMultPlayfield {
public:
    ObjectMultGeneric() : ObjectMultPlayfield({1, 2, 3, 4, 5, 6}) {}

    SYNCED_FIELD(0, std::string, objectHoleType)
};

}  // namespace gorvanth
