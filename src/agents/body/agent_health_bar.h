#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The health bar that floats over an agent for a few seconds after its health changes.
class AgentHealthBar : public Component {
public:
    void onCreate() override;
    void onUpdate() override;
    void SetupStuff();
    void ChangeHealth(bool otherMultPlayer = false, bool setActiveTime = true);
    void ChangeHealthBar();
    void UpdateAgentHealthBar();
    void LateUpdateAgentHealthBar();
    void DestroyMe();

    Ref<Node> tr;
    Ref<PlayfieldObject> playfieldObject;
    Ref<Agent> agent;
    Ref<CanvasGroup> canvasGroup;
    Ref<Canvas> canvas;
    Ref<RectNode> rectTransform;
    Ref<Node> healthBarDynamic;
    Ref<Node> healthBarStatic;
    Ref<Node> dTr;
    bool isActive = false;
    float curPosY = 0;
    float curScale = 0.72F;
    float activeTime = 0;
    float defaultActiveTime = 5;
    bool hasSetParent = false;
    bool changeHealthWhenVisible = false;
};

}  // namespace gorvanth
