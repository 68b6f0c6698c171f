/*
 * Keeps track of which objects, agents and items one connection observes, so that each thing's
 * playersObserving list matches what is on the floor. A full pass counts the things present,
 * compares their ids with those of the pass before, adds the connection to newcomers and removes
 * it from those gone, then stores the new count for next time. Between passes, colliders entering
 * or leaving do the same for single things. Newly observed things are gathered in changedObjects.
 * The passes are paced by passDue and notePass, which work in milliseconds.
 */
#include "net/interest_record.h"

#include <unordered_set>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/physics/collider.h"
#include "items/item.h"
#include "net/object_mult_playfield.h"
#include "world/objects/object_real.h"

namespace gorvanth {

namespace {

/// Ids to look up, so that a pass over a floor of many things stays linear.
using IdSet = std::unordered_set<int>;

IdSet idSet(const List<int>& ids) {
    return {ids.items().begin(), ids.items().end()};
}

/// One kind of thing as counted at a pass.
template <class Thing>
struct Counted {
    // The two lists run side by side: the id at an index belongs to the thing at that index.
    List<Ref<Thing>> things;
    List<int> ids;
};

// Adds the connection to things that were not in the last count. Things without a playfield object
// have no list of observers and are passed over.
template <class Thing>
void enter(const Counted<Thing>& now, const IdSet& before, const Shared<NetworkConnection>& connection,
           List<Ref<ObjectMultPlayfield>>& changed, bool (*counts)(const Thing&)) {
    for (int index = 0; index < now.things.size(); ++index) {
        const Ref<Thing>& thing = now.things[index];
        const Ref<ObjectMultPlayfield> base = thing->objectMultPlayfield;
        if (before.contains(now.ids[index]) || !base || !connection || !counts(*thing)) {
            continue;
        }
        base->playersObserving.add(connection);
        changed.add(base);
    }
}

// Works from the stored ids and not from the things' own, because a thing that has left may no
// longer exist and its reference may be empty.
template <class Thing>
void leave(const List<Ref<Thing>>& before, const List<int>& beforeIds, const IdSet& nowIds,
           const Shared<NetworkConnection>& connection, bool (*counts)(const Thing&)) {
    for (int index = 0; index < before.size(); ++index) {
        const Ref<Thing>& thing = before[index];
        if (nowIds.contains(beforeIds[index]) || !thing || !connection || !counts(*thing)) {
            continue;
        }
        if (const Ref<ObjectMultPlayfield> base = thing->objectMultPlayfield) {
            base->playersObserving.remove(connection);
        }
    }
}

// Empty references are dropped here, so enter can use each counted thing without a test.
template <class Thing>
Counted<Thing> count(const List<Ref<Thing>>& list, bool (*takes)(const Thing&)) {
    Counted<Thing> counted;
    for (const Ref<Thing> thing : list) {
        if (thing && takes(*thing)) {
            counted.things.add(thing);
            counted.ids.add(thing->UID);
        }
    }
    return counted;
}

template <class Thing>
bool always(const Thing& /*thing*/) {
    return true;
}

bool notAnObjectAgent(const Agent& agent) {
    return !agent.objectAgent;
}

// An agent without a playfield object also fails, so the callers need no separate check.
bool notAPlayerObject(const Agent& agent) {
    return agent.objectMultPlayfield && !agent.objectMultPlayfield->isPlayer;
}

/// A player agent that leaves keeps the connection.
bool leavesAsNoPlayer(const Agent& agent) {
    // Stricter than the test for entering: the agent must also have player colour 0.
    return agent.playerColor() == 0 && notAPlayerObject(agent);
}

}  // namespace

bool InterestRecord::passDue() const {
    return Time::time() * 1000 - visUpdateTime > visUpdateInterval;
}

void InterestRecord::notePass() {
    visUpdateTime = Time::time() * 1000;
}

// The stored lists must stay untouched until both comparisons are done. With ids 1, 2, 3 before
// and 2, 3, 4 now, enter adds the connection to 4 and leave removes it from 1.
void InterestRecord::rebuild(const Shared<NetworkConnection>& connection) {
    doRefresh = false;
    const auto objects = count<ObjectReal>(gc->objectRealListWithDestroyed, always<ObjectReal>);
    enter<ObjectReal>(objects, idSet(currentObjectIDs), connection, changedObjects, always<ObjectReal>);
    leave<ObjectReal>(currentObjects, currentObjectIDs, idSet(objects.ids), connection, always<ObjectReal>);

    // An agent that has become an object agent since the last pass drops out of this count and is
    // treated as having left.
    const auto agents = count<Agent>(gc->agentList, notAnObjectAgent);
    enter<Agent>(agents, idSet(currentAgentIDs), connection, changedObjects, notAPlayerObject);
    leave<Agent>(currentAgents, currentAgentIDs, idSet(agents.ids), connection, leavesAsNoPlayer);

    const auto items = count<Item>(gc->itemList, always<Item>);
    enter<Item>(items, idSet(currentItemIDs), connection, changedObjects, always<Item>);
    leave<Item>(currentItems, currentItemIDs, idSet(items.ids), connection, always<Item>);

    // Things and ids are replaced together, as leave relies on equal positions in both.
    currentObjects = objects.things;
    currentObjectIDs = objects.ids;
    currentAgents = agents.things;
    currentAgentIDs = agents.ids;
    currentItems = items.things;
    currentItemIDs = items.ids;
}

// The radius is remembered even while there is no collider to apply it to.
void InterestRecord::SetVisualRadius(int radius) {
    visRadius = radius;
    if (myCollider) {
        myCollider->setRadius(static_cast<float>(radius));
    }
}

void InterestRecord::SetUpdateInterval(float interval) {
    visUpdateInterval = interval;
}

// The playfield object is looked for on the parent of the collider's node, so a collider without a
// parent is ignored.
void InterestRecord::thingEntered(Ref<Collider> collider, const Shared<NetworkConnection>& connection) {
    const Ref<Node> parent = collider ? collider->node()->parent() : Ref<Node>();
    const Ref<ObjectMultPlayfield> base = parent ? parent->get<ObjectMultPlayfield>() : Ref<ObjectMultPlayfield>();
    if (base && connection) {
        base->playersObserving.add(connection);
        changedObjects.add(base);
    }
}

// True means that the thing and the connection were both valid and the removal was carried out,
// not that the connection had been observing before.
bool InterestRecord::thingExited(Ref<Collider> collider, const Shared<NetworkConnection>& connection) {
    const Ref<Node> parent = collider ? collider->node()->parent() : Ref<Node>();
    const Ref<ObjectMultPlayfield> base = parent ? parent->get<ObjectMultPlayfield>() : Ref<ObjectMultPlayfield>();
    if (!base || !connection) {
        return false;
    }
    base->playersObserving.remove(connection);
    return true;
}

}  // namespace gorvanth
