#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/pointer.h"

namespace gorvanth {

/// The box by which the pointer picks an agent.
class AgentMouseBox : public Component, public WorldPointerHandler {
public:
    void onCreate() override;
    void onStart() override;
    void onMouseOver() override;
    void onMouseExit() override;
    void onMouseDown() override;

    Ref<ObjectSprite> objectSprite;
    Ref<Node> tr;
    Ref<Node> parentTr;
    Ref<BoxCollider> mouseBoxCollider;
    Ref<Agent> agent;
};

}  // namespace gorvanth
