// A world object's dealings with agents and missions, and the hidden agent that acts for it.
#include "agents/agent.h"
#include "agents/ai/brain_update.h"
#include "agents/ai/interest.h"
#include "agents/ai/pathfinding_ai.h"
#include "core/game_controller.h"
#include "engine/paths/seeker.h"
#include "items/inv_database.h"
#include "level/spawner_main.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

/// How far ahead of an agent a machine's line of travel is looked for.
constexpr float kCrossingLookAhead = 3;
constexpr int kWaypointsAhead = 5;

struct DoorFront {
    std::string_view direction;
    Vec2 offset;
};

// The offsets are uneven on purpose of position: a door at (10, 5) with direction "S" gets its
// helper at (10, 5.4), one with "N" at (10, 4.84).
constexpr DoorFront kDoorFronts[] = {{"N", {0, -0.16f}}, {"S", {0, 0.4f}}, {"E", {-0.24f, 0}}, {"W", {0.24f, 0}}};

// The pointer and the flag are set together here and cleared together in RemoveObjectAgent; keep
// them in agreement.
Ref<Agent> spawnHelperAgent(ObjectReal& object, Vec3 position) {
    object.objectAgent = gc->spawnerMain->SpawnAgent(position, &object, "ObjectAgent", {.assignedObjectReal = &object});
    object.hasObjectAgent = true;
    return object.objectAgent;
}

// Gives nothing when the agent has no path or an empty one, and the caller then falls back on the
// agent's rotation.
std::optional<Vec2> waypointAhead(Ref<Agent> agent) {
    const Shared<Path> path = agent->pathfindingAI->path;
    if (!path || path->waypoints.empty()) {
        return std::nullopt;
    }
    const int last = path->waypoints.size() - 1;
    const int current = std::min(agent->pathfindingAI->currentWaypoint, last);
    // With 12 waypoints the last index is 11. From 3 this looks at 8, but from 8 it would need 13,
    // so it stays at 8.
    return path->waypoints[current + kWaypointsAhead <= last ? current + kWaypointsAhead : current].xy();
}

}  // namespace

Routine ObjectReal::SpawnObjectAgentAtStart() {
    co_await WaitForChunkAfterFrame();
    if (gc->serverPlayer) {
        spawnHelperAgent(*this, tr->position());
    }
}

// A client spawns nothing and gets whatever helper it already has, which may be null.
Ref<Agent> ObjectReal::SpawnObjectAgent() {
    if (!gc->serverPlayer) {
        return objectAgent;
    }
    return spawnHelperAgent(*this, objectName() == "Door" ? FindDoorObjectAgentPos() : tr->position());
}

Routine ObjectReal::SpawnObjectAgent2(Ref<Agent> myObjectAgent) {
    co_await nextFrame();
    // Tested after the wait, because the helper may have gone during that frame.
    if (myObjectAgent) {
        myObjectAgent->brainUpdate->TurnOffCollision();
    }
}

Vec3 ObjectReal::FindDoorObjectAgentPos() {
    for (const DoorFront& front : kDoorFronts) {
        if (direction() == front.direction) {
            return tr->position() + Vec3(front.offset);
        }
    }
    return tr->position();
}

// Does nothing without a helper, so a second call is harmless.
void ObjectReal::RemoveObjectAgent() {
    if (!objectAgent) {
        return;
    }
    objectAgent->setDead(true);
    objectAgent->DestroyMe(true);
    objectAgent = nullptr;
    hasObjectAgent = false;
}

// For "N" and "S" the helper point is moved along x, otherwise along y. An agent at x = 4 whose
// waypoint lies at x = 9 heads east, so the point goes to x = 7. The rotation decides only when
// there is no waypoint.
void ObjectReal::SetMustStopAgentHelperPos(Ref<Agent> myAgent, std::string myDir) {
    const Vec2 position = myAgent->tr->position();
    const float angle = myAgent->tr->rotation();
    const std::optional<Vec2> waypoint = waypointAhead(myAgent);
    Vec2 across;
    if (oneOf(myDir, {"N", "S"})) {
        const bool headsEast = waypoint ? position.x < waypoint->x : !(angle > 90 && angle < 270);
        across.x = headsEast ? 1 : -1;
    } else {
        const bool headsNorth = waypoint ? position.y < waypoint->y : angle > 0 && angle < 180;
        across.y = headsNorth ? 1 : -1;
    }
    myAgent->agentHelperTr->setPosition(position + across * kCrossingLookAhead);
}

// Just marks the agents that are pathing now; each finds its new path later, in its own
// pathfinding.
void ObjectReal::ChangePathing() {
    for (const Ref<Agent> agent : gc->activeBrainAgentList) {
        if (agent->pathing == 1) {
            agent->pathfindingAI->rePath = true;
        }
    }
}

void ObjectReal::RemoveAgentInterests() {
    for (const Ref<Agent> agent : gc->agentList) {
        // Takes out the first interest that points at this object, one per agent.
        const int index = agent->interests.findIndex(
            [&](const Shared<Interest>& interest) { return interest->playfieldObject == this; });
        if (index >= 0) {
            agent->interests.removeAt(index);
        }
    }
}

void ObjectReal::UseObjectForQuest(Ref<Agent> myAgent) {
    usedQuestObject = myAgent;
    setUsedObject(true);
    // A null agent is allowed and still marks the object as used. Players count from 1 and the
    // tally from 0, so player 1 scores in slot 0.
    if (myAgent && myAgent->isPlayer > 0 && useForQuest) {
        ++useForQuest->playerTally[myAgent->isPlayer - 1];
    }
}

bool ObjectReal::QuestInvolvementFull() {
    return useForQuest || destroyForQuest || questChest();
}

bool ObjectReal::QuestInvolvesChunk(Shared<Quest> quest) const {
    const int chunk = startingChunk();
    // These missions have put their own item into the target's chest.
    const bool isSearch = oneOf(quest->questType, {"Retrieve", "RetrieveDontKill", "FindBombs"});
    // A search mission does not claim its target chunk, but it still claims the chunks of its
    // giver and its ender.
    return (quest->chunkTarget == chunk && !isSearch) || quest->chunkQuestGiver == chunk ||
           quest->chunkQuestEnder == chunk;
}

void ObjectReal::FillChestAfterQuestAssigned() {
    for (const Shared<Quest> quest : gc->quests->mainQuestList) {
        if (QuestInvolvesChunk(quest)) {
            // Emptied first, so that the old contents do not remain beside the new. The object
            // must have an inventory once a mission matches.
            objectInvDatabase->ClearInventory(false);
            objectInvDatabase->FillChest(true);
        }
    }
}

}  // namespace gorvanth
