#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// The podium at which the new mayor's speech ends the game.
class Podium : public ObjectReal {
public:
    void MakeSpeech(Ref<Agent> speechAgent);

    Ref<Node> cameraFocus;
};

}  // namespace gorvanth
