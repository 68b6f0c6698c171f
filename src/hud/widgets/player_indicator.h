#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The label that follows a player or a follower.
class PlayerIndicator : public Component {
public:
    Ref<Node> go;
    Ref<Node> tr;
    Ref<PlayfieldObject> playfieldObject;
    Ref<Agent> agent;
    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    Ref<Label> myText;
    Ref<Animator> animator;
    float standardLerp = 0.02f;
    float lerpAmount = 0.0f;
};

}  // namespace gorvanth
