#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The reticle drawn at a player's target.
class TargetImage : public Component {
public:
    Ref<Node> tr;
    Ref<SpriteRenderer> spr;
    Ref<Agent> agent;
    int alphaVal = 0;  ///< 0-255
};

}  // namespace gorvanth
