#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// One of an agent's two contact boxes (living and dead). It passes what it touches on to the body.
class AgentColliderBox : public Component {
public:
    void onCreate() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerStay(Ref<Collider> other) override;

    Ref<Node> tr;
    Ref<AgentHitbox> agentHitbox;
    Ref<ObjectSprite> objectSprite;
};

}  // namespace gorvanth
