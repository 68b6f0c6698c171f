#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

/// A bomb that drops out of the sky.
class BombFalling : public PlayfieldObject {
public:
    void DoEnable();
    Routine DropBomb();
};

}  // namespace gorvanth
