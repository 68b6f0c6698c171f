/*
 * Passes each trigger contact of a melee swing to the MeleeHitbox, swapping an agent's contact box
 * for its body sprite first. onCreate must run before any contact, since it finds the hitbox
 * through the grandparent's MeleeColliders and links itself back.
 */
#include "agents/melee_collider_box.h"

#include "agents/body/agent_collider_box.h"
#include "engine/physics/collider.h"
#include "weapons/melee_colliders.h"
#include "weapons/melee_hitbox.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {

void MeleeColliderBox::onCreate() {
    tr = node();
    meleeColliders = node()->parent()->parent()->get<MeleeColliders>();
    meleeHitbox = meleeColliders->meleeHitbox;
    meleeHitbox->meleeColliderBox = this;
}

void MeleeColliderBox::onTriggerEnter(Ref<Collider> other) {
    Ref<Node> hitObject = other->node();
    if (hitObject->tag == "AgentSprite") {
        const Ref<AgentColliderBox> box = other->get<AgentColliderBox>();
        if (box && box->objectSprite) {
            hitObject = box->objectSprite->node();
        }
    }
    meleeHitbox->HitObject(hitObject, false);
}

}  // namespace gorvanth
