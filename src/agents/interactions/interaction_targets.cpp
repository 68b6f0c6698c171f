/*
 * Goes from a sprite node to what it represents, through parent links or through the ObjectSprite
 * on the node itself. The tag tests tell which lookup fits a node. A missing link gives an empty
 * ref, but the lookups read the sprite itself unchecked, so it must not be empty.
 */
#include "agents/interactions/interaction_targets.h"

#include "agents/agent.h"
#include "agents/body/agent_collider_box.h"
#include "items/item.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth::reach {

Ref<ObjectReal> objectOf(const Ref<Node>& sprite) {
    const Ref<Node> parent = sprite->parent();
    if (!parent) {
        return {};
    }
    // The nearer level wins when both parent and grandparent carry an ObjectReal.
    if (const Ref<ObjectReal> object = parent->get<ObjectReal>()) {
        return object;
    }
    const Ref<Node> grandparent = parent->parent();
    return grandparent ? grandparent->get<ObjectReal>() : Ref<ObjectReal>();
}

Ref<Item> itemOf(const Ref<Node>& sprite) {
    const Ref<Node> parent = sprite->parent();
    return parent ? parent->get<Item>() : Ref<Item>();
}

Ref<Agent> agentOf(const Ref<Node>& sprite) {
    const Ref<ObjectSprite> look = sprite->get<ObjectSprite>();
    return look ? look->agent : Ref<Agent>();
}

Ref<PlayfieldObject> thingOf(const Ref<Node>& sprite) {
    // A parent without a PlayfieldObject falls through to the sprite's own link, just as a missing
    // parent does.
    if (const Ref<Node> parent = sprite->parent()) {
        if (const Ref<PlayfieldObject> thing = parent->get<PlayfieldObject>()) {
            return thing;
        }
    }
    const Ref<ObjectSprite> look = sprite->get<ObjectSprite>();
    return look ? look->playFieldObject : Ref<PlayfieldObject>();
}

Ref<Node> spriteNodeOf(const Ref<Node>& node) {
    // An empty node comes back empty, and a box with no objectSprite comes back as itself.
    if (node && node->tag == "AgentSprite") {
        if (const Ref<AgentColliderBox> box = node->get<AgentColliderBox>(); box && box->objectSprite) {
            return box->objectSprite->node();
        }
    }
    return node;
}

bool isObjectSprite(const Ref<Node>& node) {
    return node->tag == "ObjectRealSprite";
}

bool isAgentSprite(const Ref<Node>& node) {
    return node->tag == "AgentSprite";
}

bool isItemImage(const Ref<Node>& node) {
    return node->tag == "ItemImage";
}

bool isCounterOrBars(const Ref<ObjectReal>& object) {
    return object && oneOf(object->objectName(), {"Counter", "Bars"});
}

}  // namespace gorvanth::reach
