#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A cinema screen. All of them flip their frames together.
class MovieScreen : public ObjectReal {
public:
    static inline float movieScreenAnimationCountdown = 0;
    static inline bool movieScreenAnimationCountedDown = false;
};

}  // namespace gorvanth
