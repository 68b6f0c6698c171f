// What stands behind a sprite in an agent's reach: the world object, item or agent that a sprite node belongs to.
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth::reach {

/// The world object of an "ObjectRealSprite" node: on its parent or, failing that, the parent's parent.
Ref<ObjectReal> objectOf(const Ref<Node>& sprite);
/// The item of an "ItemImage" node.
Ref<Item> itemOf(const Ref<Node>& sprite);
/// The agent of an "AgentSprite" node.
Ref<Agent> agentOf(const Ref<Node>& sprite);
/// The thing an entry stands for: the playfield object on the sprite's parent, else the sprite's own owner.
Ref<PlayfieldObject> thingOf(const Ref<Node>& sprite);
/// The agent's body sprite for one of its contact boxes; any other node as it is.
Ref<Node> spriteNodeOf(const Ref<Node>& node);

bool isObjectSprite(const Ref<Node>& node);
bool isAgentSprite(const Ref<Node>& node);
bool isItemImage(const Ref<Node>& node);
/// Whether the node is named "Counter" or "Bars" as a world object.
bool isCounterOrBars(const Ref<ObjectReal>& object);

}  // namespace gorvanth::reach
