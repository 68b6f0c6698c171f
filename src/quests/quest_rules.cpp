/*
 * Answers yes-or-no questions and simple searches from the current state of gc and the things
 * passed in, keeping nothing between calls. The searches go through a list in order, stop at the
 * first match and return an empty Ref when there is none.
 */
#include "quests/quest_rules.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "world/objects/object_real.h"

namespace gorvanth::quest_rules {

// The agent must not be empty, as it is dereferenced unchecked. A dead agent with resurrect set
// gives false until it is zombified.
bool finished(const Ref<Agent>& agent) {
    return agent->dead() && (!agent->resurrect || agent->zombified) && !agent->teleporting;
}

bool severalPlayers() {
    return gc->coopMode || gc->fourPlayerMode || gc->multiplayerMode;
}

Ref<Agent> agentOf(const Ref<PlayfieldObject>& thing) {
    return thing ? thing.as<Agent>() : Ref<Agent>();
}

Ref<ObjectReal> objectOf(const Ref<PlayfieldObject>& thing) {
    return thing ? thing.as<ObjectReal>() : Ref<ObjectReal>();
}

// An empty agent or a missing inventory gives false, so callers need not test for either.
bool holds(const Ref<Agent>& agent, std::string_view itemName) {
    return agent && agent->inventory && agent->inventory->HasItem(itemName);
}

Ref<Agent> playerHolding(std::string_view itemName) {
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (holds(player, itemName)) {
            return player;
        }
    }
    return {};
}

bool anyPlayerHolds(std::string_view itemName) {
    return static_cast<bool>(playerHolding(itemName));
}

Ref<Item> worldItemNamed(std::string_view itemName, bool unmarkedOnly) {
    for (const Ref<Item> item : gc->itemList) {
        // An empty name never matches, even against an item whose own name is empty.
        if (item && item->invItem && item->invItem->invItemName == itemName && !itemName.empty() &&
            (!unmarkedOnly || !item->questObjectMarker)) {
            return item;
        }
    }
    return {};
}

Ref<ObjectReal> firstObjectNamed(std::string_view objectName) {
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        if (object && object->objectName() == objectName) {
            return object;
        }
    }
    return {};
}

bool friendlyRel(std::string_view rel) {
    return oneOf(rel, {"Aligned", "Loyal", "Friendly", "Submissive"});
}

}  // namespace gorvanth::quest_rules
