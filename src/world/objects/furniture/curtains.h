#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The curtains that close over the screen between levels.
class Curtains : public Component {
public:
    static inline bool CurtainsClosed = true;
};

}  // namespace gorvanth
