#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The box by which the pointer picks an agent.
class AgentMouseBox : public Component {
public:
    void onCreate() override;
    void onStart() override;
    void OnMouseOver();
    void OnMouseExit();
    void OnMouseDown();

    Ref<ObjectSprite> objectSprite;
    Ref<Node> tr;
    Ref<Node> parentTr;
    Ref<BoxCollider> mouseBoxCollider;
    Ref<Agent> agent;
};

}  // namespace gorvanth
