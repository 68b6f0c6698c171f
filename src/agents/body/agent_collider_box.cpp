/*
 * Hands trigger contacts to the hitbox of the body it belongs to, entering and staying by separate
 * calls.
 */
#include "agents/body/agent_collider_box.h"

#include "agents/body/agent_hitbox.h"
#include "engine/physics/collider.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {

void AgentColliderBox::onCreate() {
    tr = node();
    // The hitbox sits exactly two levels up; moving the box within the tree breaks this.
    agentHitbox = tr->parent()->parent()->get<AgentHitbox>();
    objectSprite = agentHitbox->get<ObjectSprite>();
}

void AgentColliderBox::onTriggerEnter(Ref<Collider> other) {
    agentHitbox->HitAgent(other->node(), false);
}

void AgentColliderBox::onTriggerStay(Ref<Collider> other) {
    agentHitbox->TriggerStay(other);
}

}  // namespace gorvanth
