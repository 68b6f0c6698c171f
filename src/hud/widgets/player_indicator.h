#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The label that follows a player or a follower. In a shared two-player view it stays at the edge of the view
/// when its agent leaves it, and slides back with a growing pace.
class PlayerIndicator : public Component {
public:
    Ref<Node> go;
    Ref<Node> tr;
    Ref<RectNode> rectTransform;
    Ref<PlayfieldObject> playfieldObject;
    Ref<Agent> agent;
    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;  ///< its alpha is whether it shows
    Ref<Label> myText;
    Ref<Animator> animator;  ///< off until shown

    float curScale = 0;
    float defaultActiveTime = 0;  ///< seconds
    float standardLerp = 0.02f;   ///< the pace that each showing starts with
    float lerpAmount = 0.0f;
    // The view of the shared camera, in world units, and its bounds less a margin
    float myWidth = 0;
    float myHeight = 0;
    float cameraRight = 0;
    float cameraLeft = 0;
    float cameraUp = 0;
    float cameraDown = 0;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    void FollowInSharedView();
};

}  // namespace gorvanth
