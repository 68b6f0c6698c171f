// What lies under a player's reticle. The box asks the physics each frame what overlaps it, which serves as the
// trigger that it is: what enters or stays is collected, and what leaves lets go of its highlight.
#include "input/target_box.h"

#include "agents/agent.h"
#include "agents/body/agent_collider_box.h"
#include "core/layers.h"
#include "effects/status_effects.h"
#include "engine/physics/physics.h"
#include "input/target.h"
#include "input/target_image.h"
#include "items/item.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

constexpr int kFaded = 50;  ///< a reticle this faint or fainter finds nothing
// The search for the nearest thing starts from this distance, so something this far or farther is
// never chosen.
constexpr float kFar = 100000;

const LayerMask kSprites = LayerMask::of(Layer::ObjectHitbox, Layer::ItemHitbox, Layer::AgentHitbox);

// Finds the sprite behind a collider by three routes. A node tagged AgentSprite goes through its
// AgentColliderBox and gives null when it has none; other nodes are asked for their own
// ObjectSprite first, then their parent. The result can be null, so callers must check it.
Ref<ObjectSprite> spriteOf(const Ref<Collider>& collider) {
    const Ref<Node> node = collider->node();
    if (node->tag == "AgentSprite") {
        const Ref<AgentColliderBox> box = node->get<AgentColliderBox>();
        return box ? box->objectSprite : Ref<ObjectSprite>();
    }
    if (const Ref<ObjectSprite> own = node->get<ObjectSprite>()) {
        return own;
    }
    return node->parent() ? node->parent()->get<ObjectSprite>() : Ref<ObjectSprite>();
}

}  // namespace

void TargetBox::onStart() {
    tr = node();
    targetImage = get<TargetImage>();
}

// The order matters: departures are handled first, so a target that left is released before
// TriggerSprite looks for a new one, and stays fill overObjects, which TriggerSprite reads and
// empties. An early return leaves inside_ untouched, so colliders that leave meanwhile are noticed
// at the next full pass.
void TargetBox::onUpdate() {
    if (!targetImage || !targetImage->agent || !targetImage->agent->target) {
        return;
    }
    const List<Ref<Collider>> now = physics::overlapBox(tr->position().xy(), kSize, 0, kSprites);
    for (int index = 0; index < inside_.size(); ++index) {
        if (inside_[index] && !now.contains(inside_[index])) {
            onTriggerExit(inside_[index]);
        }
    }
    for (int index = 0; index < now.size(); ++index) {
        onTriggerStay(now[index]);
    }
    inside_ = now;
    TriggerSprite();
}

void TargetBox::onTriggerStay(Ref<Collider> other) {
    CollectSprites(other);
}

// Decides by the collider's tag what may be a target: real objects and items must be mouseable,
// and the player's own sprite is skipped. Since addOnce ignores repeats, a thing with several
// colliders in the box is listed once.
void TargetBox::CollectSprites(Ref<Collider> other) {
    const std::string& tag = other->node()->tag;
    const Ref<ObjectSprite> sprite = spriteOf(other);
    const bool clear = targetImage->alphaVal > kFaded;
    if (!sprite || !clear) {
        return;
    }
    if (tag == "ObjectRealSprite") {
        const Ref<ObjectReal> object = sprite->objectReal;
        if (object && !object->notRealObject && object->mouseable) {
            overObjects.addOnce(object);
        }
    } else if (tag == "ItemImage") {
        const Ref<Item> item = sprite->item;
        if (item && item->mouseable) {
            overObjects.addOnce(item);
        }
    } else if (tag == "AgentSprite") {
        const Ref<Agent> owner = targetImage->agent;
        const Ref<Agent> agent = sprite->agent;
        if (owner && agent && sprite != owner->objectSprite) {
            overObjects.addOnce(agent);
        }
    }
}

void TargetBox::TriggerSprite() {
    const Ref<Agent> agent = targetImage->agent;
    Target& target = *agent->target;
    if (overObjects.empty() && !target.playfieldObject) {
        target.playfieldObject = {};
    } else if (agent->statusEffects->justRevived) {
        target.playfieldObject = {};
    } else {
        // A target already held is kept even if something else is now nearer; the search runs only
        // when there is none. With things at 0.3 and 0.2 the second wins, and at equal distances
        // the earlier entry stays.
        Ref<PlayfieldObject> chosen = target.playfieldObject;
        if (!chosen) {
            float best = kFar;
            for (int index = 0; index < overObjects.size(); ++index) {
                const Ref<PlayfieldObject> thing = overObjects[index];
                const float distance = (thing->node()->position().xy() - tr->position().xy()).length();
                if (distance < best) {
                    best = distance;
                    chosen = thing;
                }
            }
        }
        const bool worldThing = chosen && oneOf(chosen->playfieldObjectType, {"ObjectReal", "Item"});
        const Ref<Agent> chosenAgent = chosen ? chosen.as<Agent>() : Ref<Agent>();
        const bool person =
            chosen && chosen->playfieldObjectType == "Agent" && chosenAgent && !chosenAgent->objectAgent;
        // A choice that fails this test leaves target and highlight as they were; the next nearest
        // is not tried in this frame.
        if ((worldThing || person) && chosen->objectSprite) {
            const Ref<ObjectSprite> sprite = chosen->objectSprite;
            // SwitchSprite works on curObjectSprite, so the old highlight has to be released
            // before the new sprite is recorded below.
            if (sprite != curObjectSprite) {
                SwitchSprite();
            }
            curObjectSprite = sprite;
            target.playfieldObject = chosen;
            // Player numbers count from 1 and the slots from 0, so player 2 sets slot 1.
            sprite->targetOver[agent->isPlayer - 1] = true;
            if (worldThing) {
                sprite->MouseOrTargetOver(agent);
            } else {
                sprite->MouseOverAgent(agent);
            }
        }
    }
    overObjects.clear();
    // Comes after the choice, so a highlight set above is taken back in the same frame once the
    // reticle has faded.
    if (targetImage->alphaVal <= kFaded && curObjectSprite) {
        SwitchSprite();
    }
}

void TargetBox::SwitchSprite() {
    const Ref<ObjectSprite> sprite = curObjectSprite;
    const Ref<Agent> agent = targetImage->agent;
    if (!sprite || !agent) {
        return;
    }
    const std::string& tag = sprite->node()->tag;
    sprite->targetOver[agent->isPlayer - 1] = false;
    if (tag == "AgentSprite" || sprite->agent) {
        sprite->MouseExitAgent(agent);
    } else {
        sprite->MouseOrTargetExit(agent);
    }
}

// Only the highlighted sprite matters here. SwitchSprite must run before curObjectSprite is
// cleared, or it would find nothing to release. If another collider of the same thing is still in
// the box, the stay pass that follows can collect it again.
void TargetBox::onTriggerExit(Ref<Collider> other) {
    const Ref<ObjectSprite> sprite = spriteOf(other);
    if (!sprite || sprite != curObjectSprite || !targetImage->agent) {
        return;
    }
    SwitchSprite();
    curObjectSprite = {};
    targetImage->agent->target->playfieldObject = {};
}

}  // namespace gorvanth
