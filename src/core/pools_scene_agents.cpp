#include "agents/agent.h"
#include "agents/ai/brain_update.h"
#include "agents/body/agent_health_bar.h"
#include "agents/body/agent_hitbox.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "camera/light_real.h"
#include "camera/particle_effect.h"
#include "core/game_controller.h"
#include "core/pools_scene.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object_pool.h"
#include "items/inv_database.h"
#include "items/item.h"
#include "net/network_identity.h"
#include "net/network_server.h"
#include "net/object_mult_agent.h"
#include "quests/quests.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

constexpr float kFacingSouth = 270;

Ref<Agent> makeAgent(std::string_view templateName, Vec3 position, float rotation) {
    const Ref<Agent> agent = instantiate(templateName, {.position = position, .rotation = rotation})->get<Agent>();
    agent->dirtyObject = true;
    return agent;
}

void moveToEnd(List<Ref<Agent>>& list, Ref<Agent> agent) {
    list.remove(agent);
    list.add(agent);
}

void countDown(int& counter) {
    counter = std::max(counter - 1, 0);
}

bool levelIsRunning() {
    return gc->loadComplete && !gc->levelTransitioning;
}

/// Waits so many seconds, but no longer than the level lasts.
Routine waitWhileLevelRuns(int count) {
    do {
        co_await seconds(1);
    } while (--count > 0 && levelIsRunning());
}

void discardIfInactive(Ref<Agent> agent) {
    if (agent->node()->activeInHierarchy()) {
        return;
    }
    if (agent->agentHealthBar) {
        destroy(agent->agentHealthBar->node());
    }
    destroy(agent->node());
}

void restoreBody(Agent& agent) {
    agent.gun->setEnabled(true);
    agent.melee->setEnabled(true);
    agent.bulletsCanPass = false;
    agent.meleeCanPass = false;
    agent.FindSpeed();
    if (agent.FellInHole()) {
        agent.SetOverHole(false);
        agent.setFellInHole(false);
        agent.fellInHoleLocal = false;
        agent.fellInHoleWhileDead = false;
        agent.agentHitboxScript->PlayWholeBodyAnim("Dead");
    }
    if (agent.lightReal) {
        agent.lightReal->node()->setLocalPosition({0, 0, 1});
        agent.lightReal->node()->setActive(true);
    }
    agent.EnableColliderIfPossible();
    agent.EnableHitboxes(true);
    agent.agentItemCollider->setEnabled(true);
    if (!gc->consoleVersion) {
        agent.EnableMouseboxes(true);
    }
    agent.agentSpriteTransform->setActive(true);
    agent.agentHitboxScript->shadowGO->setActive(true);
    if (const Ref<ParticleEffect> effect = agent.node()->getInChildren<ParticleEffect>()) {
        pool::giveBack(effect->node());
    }
}

void stopRoutinesOf(Agent& agent) {
    const std::initializer_list<Ref<Component>> owners = {
        &agent,           agent.objectMult,         agent.objectMultAgent, agent.inventory,
        agent.melee,      agent.specialInvDatabase, agent.relationships,   agent.movement,
        agent.brainUpdate};
    for (const Ref<Component> owner : owners) {
        if (owner) {
            owner->stopAllRoutines();
        }
    }
}

void unregister(Ref<Agent> agent) {
    gc->playfieldObjectDic.remove(agent->melee->UID);
    gc->agentDicWithBackups.remove(agent->agentID);
    gc->activeBrainAgentListIDs.remove(agent->agentID);
    for (List<Ref<Agent>>* list : {&gc->agentList, &gc->agentListWithBackups, &gc->activeBrainAgentList,
                                   &gc->agentFixedUpdateList, &gc->deadAgentList, &gc->lastSawAgentList}) {
        list->remove(agent);
    }
    if (!gc->levelTransitioning) {
        gc->quests->RemoveAgentFromQuestLists(agent);
        gc->quests->bigQuestObjectList.remove(agent);
    }
}

}  // namespace

Ref<Node> PoolsScene::spawnObjectAgent(Vec3 spawnPosition) {
    Ref<Agent> agent = objectAgentIterator < objectAgentCount ? objectAgentList[objectAgentIterator] : nullptr;
    if (agent) {
        agent->node()->setPosition(spawnPosition);
        agent->node()->setActive(true);
        agent->dirtyObject = true;
        agent->setAgentName("ObjectAgent");
        agent->recyclingAgent = true;
        agent->RecycleAwake();
    } else {
        agent = makeAgent("ObjectAgent", spawnPosition, 0);
        if (objectAgentIterator < objectAgentCount) {
            objectAgentList[objectAgentIterator] = agent;
        } else {
            objectAgentList.add(agent);
            ++objectAgentCount;
        }
    }
    ++objectAgentIterator;
    return agent->node();
}

Ref<Node> PoolsScene::SpawnAgent(std::string agentName, Vec3 spawnPosition) {
    if (agentName == "ObjectAgent") {
        return spawnObjectAgent(spawnPosition);
    }
    // Every agent is a new one. The pool only keeps its place, and clears away the agent that had it.
    const bool replaces = agentIterator < agentCount;
    const Ref<Agent> previous = replaces ? agentList[agentIterator] : nullptr;
    const bool inControl = gc->serverPlayer || gc->clientControlling;
    if (previous && inControl) {
        discardIfInactive(previous);
    }
    // A place whose agent was let go at the last level change held someone, but is empty on purpose.
    const bool letGo = replaces && agentList[agentIterator] == Ref<Agent>();
    const Ref<Agent> agent = makeAgent("Agent", spawnPosition, kFacingSouth);
    if (!replaces) {
        agentList.add(agent);
        ++agentCount;
    } else {
        agentList[agentIterator] = agent;
        if (!inControl) {
            // The copy made new here is started by its reuse steps, and its own first-frame start, a frame earlier,
            // only clears this mark. Started by both, it would set itself up twice, with a second health bar over
            // it that its health changes never reach.
            agent->initializingForPool = true;
            agent->recyclingAgent = true;
            start(WaitToRecycleAgent(agent->node(), agent));
        } else if (!previous && !letGo) {
            logError("Pool Agent Null, created new agent: {}", describe(agent));
        }
    }
    ++agentIterator;
    return agent->node();
}

Routine PoolsScene::WaitToRecycleAgent(Ref<Node> myObject, Ref<Agent> myAgent) {
    co_await endOfFrame();
    // The host may take the agent away in the frame that brought it, and its removal then came before this start: the
    // copy, back in the pool, stays there, where nothing would ever hand it back again.
    if (!myAgent || !myAgent->dirtyObject) {
        co_return;
    }
    myObject->setActive(true);
    myAgent->RecycleAwake();
    myAgent->recyclingAgent = false;
    myAgent->RecycleStart();
}

void PoolsScene::RemoveAgent(Ref<Agent> myAgent, bool /*callClientToRemove*/, bool reset) {
    if (!myAgent->dirtyObject) {
        return;
    }
    if (myAgent->objectAgent) {
        ResetAgent(myAgent, false);
        moveToEnd(objectAgentList, myAgent);
    } else if (!usesLocalPools() && (gc->multiplayerMode || !levelIsRunning())) {
        RemoveAgent2(myAgent, reset);
    } else {
        RemoveAgent3(myAgent);
    }
}

void PoolsScene::RemoveAgent2(Ref<Agent> myAgent, bool /*reset*/) {
    ResetAgent(myAgent, false);
    moveToEnd(agentList, myAgent);
}

void PoolsScene::RemoveAgent3(Ref<Agent> myAgent) {
    ResetAgent(myAgent, false);
    moveToEnd(agentLocalList, myAgent);
}

void PoolsScene::ResetAgent(Ref<Agent> myAgent, bool reset) {
    if (!myAgent) {
        const Ref<Agent> remains = myAgent.as<Agent>();
        logWarning("Try Remove an empty agent {}", remains == Ref<Agent>() ? "" : remains->agentRealName);
        return;
    }
    Agent& agent = *myAgent;
    agent.waitingToRemove = false;
    if (!std::exchange(agent.dirtyObject, false)) {
        return;
    }
    if (agent.objectAgent) {
        agent.node()->setActive(false);
        agent.RevertAllVars();
        countDown(objectAgentIterator);
        return;
    }

    agent.revertingAgent = true;
    if (agent.isPlayer == 0) {
        agent.node()->setActive(false);
    }
    if (reset) {
        agent.RevertAllVars();
    }
    const bool wasEmptyMech = agent.agentOriginalName == "MechEmpty";
    restoreBody(agent);
    if (!gc->levelTransitioning && (reset || wasEmptyMech)) {
        agent.node()->setPositionXY(kOutOfSight);
    }
    gc->tileInfo->DirtyWalls();
    agent.agentHitboxScript->wholeBodyMode = 1;
    stopRoutinesOf(agent);
    agent.agentHitboxScript->hasSetup = false;
    agent.agentHitboxScript->SetupBodyStrings();
    if (!gc->levelTransitioning) {
        removeFromImportantObjects(myAgent);
    }
    if (agent.isPlayer == 0) {
        // No client sees it any more, in the server's record as in the network's.
        ObjectMultAgent& component = *agent.objectMultAgent;
        component.playersObserving.clear();
        component.clearObservers = true;
        if (const Ref<NetworkIdentity> identity = component.networkIdentity) {
            identity->observers.clear();
        }
        component.clearObservers = false;
        countDown(usesLocalPools() ? agentLocalIterator : agentIterator);
    }

    if (agent.isPlayer == 0 && gc->serverPlayer) {
        if (gc->multiplayerMode) {
            NetworkServer::UnSpawn(agent.node());
        }
    } else if (gc->agentList.contains(myAgent)) {
        unregister(myAgent);
    }
    agent.revertingAgent = false;
}

void PoolsScene::ResetPoolAgent() {
    const auto resetFirst = [this](int count, const List<Ref<Agent>>& agents, std::string_view failure) {
        for (int index = 0; index < count; ++index) {
            guarded(failure, agents[index], [&] { ResetAgent(agents[index], false); });
        }
    };
    resetFirst(agentIterator, agentList, "Error in ResetPoolAgent: ");
    resetFirst(objectAgentIterator, objectAgentList, "Error in ResetPoolAgent2: ");
    objectAgentIterator = 0;
    letGoOfIdleAgents();
}

// Where this peer is in control, every agent that a level asks of the pool is made new, and the agent that had its
// place is cleared away only then: the places that the next level does not reach would hold the largest level's
// crowd, inactive, for the rest of the run, and the old floor's crowd would stand beside the new one through its
// build. They are cleared away at the level change instead, and their places stay counted, so that the pool's count,
// which the population reads, and everything handed out later are as before.
void PoolsScene::letGoOfIdleAgents() {
    if (!gc->serverPlayer && !gc->clientControlling) {
        return;
    }
    for (int index = agentIterator; index < agentList.size(); ++index) {
        const Ref<Agent> agent = agentList[index];
        // Only those that were given back: an agent still in use, or a player, may be hidden for a while.
        if (agent && !agent->node()->activeInHierarchy() && !agent->dirtyObject && agent->isPlayer == 0) {
            discardIfInactive(agent);
            agentList[index] = {};
        }
    }
}

void PoolsScene::ResetLocalPoolAgent() {
    const int inUse = agentLocalIterator;
    for (int index = 0; index < inUse; ++index) {
        ResetAgent(agentLocalList[index], false);
    }
}

Routine PoolsScene::WaitToRemoveAgent(Ref<Agent> myAgent) {
    co_await until(levelIsRunning);
    if (myAgent->waitingToRemove) {
        RemoveAgent2(myAgent, false);
    } else {
        logError("not waiting for removal!!!!");
    }
}

Routine PoolsScene::WaitToRemoveAgentLocal(Ref<Agent> myAgent) {
    co_await waitWhileLevelRuns(5);
    if (levelIsRunning() && myAgent->waitingToRemove) {
        RemoveAgent2(myAgent, false);
    }
}

void PoolsScene::RemovePlayfieldObject(Ref<Node> obj, bool callClientToRemove) {
    if (obj->tag == "Item") {
        const Ref<Item> item = obj->get<Item>();
        item->setSpriteName("Clear");
        item->itemImage->setSprite("Clear");
    }
    if (oneOf(obj->tag, {"Item", "ObjectReal"})) {
        obj->setActive(false);
        if (gc->serverPlayer && callClientToRemove) {
            obj->get<PlayfieldObject>()->objectMultPlayfield->RpcDisappearWarZoneSpecial();
        }
    }
    start(WaitToRemovePlayfieldObject(obj));
}

Routine PoolsScene::WaitToRemovePlayfieldObject(Ref<Node> obj) {
    co_await waitWhileLevelRuns(10);
    if (obj && obj->tag == "ObjectReal") {
        obj->get<ObjectReal>()->RemoveMe();
    } else {
        pool::giveBackAtFrameEnd(obj);
    }
}

}  // namespace gorvanth
