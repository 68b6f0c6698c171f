// The teardown's passes over the things of the floor. Pooled things go back to their pools and wait for the next
// floor; everything else is destroyed. Whatever slipped out of its list is found again in the scene and removed.
#include "agents/agent.h"
#include "agents/agent_security_beams.h"
#include "agents/ai/danger.h"
#include "agents/ai/noise.h"
#include "agents/ai/patrol_point.h"
#include "agents/body/agent_health_bar.h"
#include "agents/body/state_indicator.h"
#include "agents/relationships/relationships.h"
#include "audio/sound_helper.h"
#include "camera/light_real.h"
#include "camera/light_temp.h"
#include "core/game_controller.h"
#include "core/pools_scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/canvas.h"
#include "hud/quests/quest_marker.h"
#include "hud/quests/quest_marker_small.h"
#include "hud/widgets/player_indicator.h"
#include "hud/widgets/status_text.h"
#include "hud/widgets/talk_text.h"
#include "items/item.h"
#include "level/chunk.h"
#include "level/level_transition_steps.h"
#include "level/load_level.h"
#include "weapons/bullet.h"
#include "weapons/explosion.h"
#include "weapons/fire.h"
#include "weapons/gas.h"
#include "world/objects/hazards/bomb_falling.h"
#include "world/objects/hazards/conveyor_belt.h"
#include "world/objects/hazards/water.h"
#include "world/objects/machines/security_cam.h"
#include "world/objects/object_info.h"
#include "world/objects/object_real.h"
#include "world/objects/operating_bar.h"
#include "world/tiles/hole.h"

namespace gorvanth::transition {

namespace {

/// Wreckage pieces beyond this many are destroyed rather than kept for the next floor.
constexpr int kPooledWreckage = 400;

/// Takes the first entry off the list until it is empty. The entry leaves the list even when its removal fails.
template <class T, class Remove>
void drain(List<T>& list, std::string_view failure, Remove remove) {
    // Works on the front entry only, since the removal may itself take the thing out of the list,
    // which would upset a walk by index or iterator. Ends once the list is empty, so a removal
    // must not keep adding entries.
    while (!list.empty()) {
        // A copy, not a reference: the slot it came from may be gone or hold another entry by the
        // time the guarded call returns.
        const T first = list.first();
        guarded(failure, first, [&] { remove(first); });
        // Takes the entry out only if it is still in front. With [A, B], an A that unlisted itself
        // leaves [B], and B is not touched until its own turn; an A that stayed or threw is
        // dropped here, so the loop cannot stick on it.
        if (!list.empty() && list.first() == first) {
            list.removeAt(0);
        }
    }
}

/// Destroys each pooled thing by its own rules, leaving it to its pool.
template <class T>
void drainDestroying(List<Ref<T>>& list, std::string_view failure) {
    drain(list, failure, [](Ref<T> thing) {
        // An empty reference needs no destroying, but drain still drops its entry from the list.
        if (thing) {
            thing->DestroyMe(true);
        }
    });
}

// Destroys whole nodes without a guard for each, then empties the list so that no reference to a
// destroyed node reaches the next floor.
void destroyNodes(List<Ref<Node>>& nodes) {
    for (const Ref<Node> node : nodes) {
        if (node) {
            destroy(node);
        }
    }
    nodes.clear();
}

// Does the same as destroyNodes for lists that hold components: it destroys the node each one sits
// on, not just the component.
template <class T>
void destroyNodesOf(List<Ref<T>>& things) {
    for (const Ref<T> thing : things) {
        if (thing) {
            destroy(thing->node());
        }
    }
    things.clear();
}

// Shared by agents and world objects. The two parts have separate guards, so a talk text that
// fails to go still lets the state indicator be switched off.
void removeTalkAndIndicator(Ref<PlayfieldObject> thing, std::string_view talkFailure,
                            std::string_view indicatorFailure) {
    guarded(talkFailure, thing, [&] {
        if (thing->talkText) {
            thing->talkText->DestroyMe();
        }
    });
    guarded(indicatorFailure, thing, [&] {
        if (thing->stateIndicator) {
            thing->stateIndicator->StateIndicatorOff();
        }
    });
}

// Agents

void removeSecurityBeams() {
    // Runs as the first step of removeAgents, while agentList is still filled and before
    // releaseAgent may destroy the agents that own the beams.
    for (const Ref<Agent> agent : gc->agentList) {
        if (agent && agent->agentSecurityBeams) {
            guarded("Error Removing agentSecurityBeams Particles: ", agent,
                    [&] { agent->agentSecurityBeams->RemoveParticles(false, false); });
        }
    }
}

// Strips an agent of its talk text, indicator and health bar, each under its own guard, and then
// decides whether the agent itself goes. The parts come first because they are reached through the
// agent.
void releaseAgent(Ref<Agent> agent) {
    removeTalkAndIndicator(agent, "Error Destroying Agent TalkText: ", "Error Destroying Agent StateIndicator: ");
    guarded("Error Destroying AgentHealthBar: ", agent, [&] {
        if (agent->agentHealthBar) {
            agent->agentHealthBar->DestroyMe();
        }
    });
    guarded("Error Destroying Agent: ", agent, [&] {
        // With pools on, an agent that is not a player stays whole here, and returnPoolAgents
        // resets it afterwards.
        if (gc->agentPools && agent->isPlayer == 0) {
            return;
        }
        // Reached by players, and by every agent when pools are off. Only outside multiplayer is
        // the node destroyed here; in multiplayer the player agents are reset by returnPoolAgents
        // instead.
        if (!gc->multiplayerMode) {
            logInfo("Destruction Trace - 161 - {}", agent->node()->name);
            destroy(agent->node());
        }
    });
}

void returnPoolAgents() {
    // Stands before the check for pools, so multiplayer player agents are reset even when
    // agentPools is off. Inactive ones are included in the search.
    if (gc->multiplayerMode) {
        for (const Ref<Agent> agent : findAllOfType<Agent>(Inactive::Include)) {
            // Player agents are told by this text anywhere in the node's name, so renaming those
            // nodes would leave them out of the reset.
            if (agent->node()->name.find("Playerr") != std::string::npos) {
                guarded("Error Resetting ", agent, [&] { gc->poolsScene->ResetAgent(agent, true); });
            }
        }
    }
    if (!gc->agentPools) {
        return;
    }
    guarded("Error in ResetPoolAgent", [] {
        // Every reset agent leaves the others' records about it to one sweep over their lists.
        const RelationRecordSweep sweep;
        // The local reset needs both conditions. A single-player game that comes from the home
        // base takes the full reset below.
        if (gc->multiplayerMode && gc->justCameFromHomeBase) {
            gc->poolsScene->ResetLocalPoolAgent();
        } else {
            gc->poolsScene->ResetPoolAgent();
        }
    });
}

// Must come after removeSecurityBeams and the releaseAgent loop, which walk agentList and
// agentListWithBackups. It leaves playerAgentList alone, because removePlayerMarkers still needs
// it later in the teardown.
void clearAgentRegistries() {
    GameController& game = *gc;
    game.agentList.clear();
    game.agentListWithBackups.clear();
    game.agentDic.clear();
    game.agentDicWithBackups.clear();
    game.deadAgentList.clear();
    game.lastSawAgentList.clear();
    game.activeBrainAgentList.clear();
    game.activeBrainAgentListIDs.clear();
    game.agentFixedUpdateList.clear();
    game.butlerBotList.clear();
    // With pools on, the backup list and the dummy agent are kept for the next floor.
    if (!game.agentPools) {
        game.backupAgent0.clear();
        if (game.dummyAgent) {
            logInfo("Destruction Trace - 207 - {}", game.dummyAgent->node()->name);
            destroy(game.dummyAgent->node());
        }
    }
}

// A stray is an agent still active in the scene that is no player, has no player colour and is not
// the dummy. An inactive agent never counts, so pooled agents that are switched off are left in
// peace.
bool isStrayAgent(const Ref<Agent>& agent) {
    return agent->node()->activeInHierarchy() && agent->isPlayer == 0 && agent->playerColor() == 0 && !agent->isDummy;
}

void removeStrayAgents() {
    // Every agent that lives stands somewhere in the scene, the pooled ones among them, so the list of every agent
    // gives their number; the scene, which holds many thousands of nodes, is walked for them in its order only when
    // one of them is to be destroyed.
    const List<Ref<Agent>>& everyone = Agent::everyAgent();
    int living = 0;
    bool anyStray = false;
    for (int index = 0; index < everyone.size(); ++index) {
        if (const Ref<Agent>& agent = everyone[index]) {
            // Counts every agent that exists, pooled and inactive ones too, so a high number in
            // the log does not by itself mean that strays were found.
            ++living;
            anyStray = anyStray || isStrayAgent(agent);
        }
    }
    logInfo("<color=yellow>Extra Agent Count = {}</color>", living);
    if (!anyStray) {
        return;
    }
    for (const Ref<Agent> agent : findAllOfType<Agent>(Inactive::Include)) {
        // Asked again for each agent, since the scene search also returns the players, the dummy
        // and inactive agents.
        if (isStrayAgent(agent)) {
            guarded("Error Destroying Agent: ", agent, [&] { agent->DestroyMe(true); });
        }
    }
}

// Works in two rounds: each bar found is first asked to remove itself, then whatever a new search
// still finds has its node destroyed outright. It runs after the agents are gone, so it catches
// bars that their agents failed to take along.
void removeStrayHealthBars() {
    const List<Ref<AgentHealthBar>> strays = findAllOfType<AgentHealthBar>();
    // Each search walks the whole scene; where none was found, nothing ran that could leave one behind.
    if (strays.empty()) {
        return;
    }
    for (const Ref<AgentHealthBar> bar : strays) {
        logInfo("Removing Extra AgentHealthBar: {}", describe(bar->agent));
        guarded("Error Destroying AgentHealthBar: ", bar, [&] { bar->DestroyMe(); });
    }
    const List<Ref<AgentHealthBar>> left = findAllOfType<AgentHealthBar>();
    if (left.empty()) {
        return;
    }
    logError("Extra AgentHealthBars 2: {}", left.size());
    for (const Ref<AgentHealthBar> bar : left) {
        logError("Removing Extra AgentHealthBar: {}", describe(bar->agent));
        destroy(bar->node());
    }
}

// World objects

void releaseObjectParts() {
    // Must run before releaseObject, which may destroy the object through which the camera's
    // particles and the temporary light are reached.
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        if (!object) {
            continue;
        }
        // The name first: the cast is asked of every object of the floor and fails for nearly all of them.
        if (object->objectName() == "SecurityCam") {
            if (const Ref<SecurityCam> camera = object.as<SecurityCam>()) {
                guarded("Error Removing SecurityCam Particles : ", object,
                        [&] { camera->RemoveParticles(false, false); });
            }
        }
        // The light is recycled rather than destroyed, so it has to be released before its
        // object's node goes.
        if (object->lightTemp) {
            guarded("Error Removing LightTemp on: ", object, [&] { object->lightTemp->RecycleMe(); });
        }
    }
}

void releaseObject(Ref<ObjectReal> object) {
    removeTalkAndIndicator(object,
                           "Error Destroying ObjectReal TalkText: ", "Error Destroying ObjectReal StateIndicator: ");
    guarded("Error Destroying ObjectReal: ", object, [&] {
        // mustDestroyNotRecycle wins over everything, even over dontRecycleOrDestroy. Otherwise an
        // object is destroyed only when pools are off and it is not marked to be left alone; with
        // pools on, it waits for the pool reset in removeObjects.
        if (object->mustDestroyNotRecycle || (!gc->objectPools && !object->dontRecycleOrDestroy)) {
            destroy(object->node());
        }
    });
}

// Called only after the loops over these lists and the pool reset are done. It drops references
// and destroys nothing, so an object that still needs destroying must be dealt with before this.
void clearObjectRegistries() {
    GameController& game = *gc;
    game.objectRealListWithDestroyed.clear();
    game.objectRealList.clear();
    game.objectRealListActive.clear();
    game.objectRealListAnimatedSprite.clear();
    game.objectRealListAnimator.clear();
    game.objectRealListLateUpdate.clear();
    game.objectRealListTemp.clear();
    game.objectRealListRemoved.clear();
    game.objectRealListUpdate.clear();
    game.chestList.clear();
    game.chestDic.clear();
    game.windowList.clear();
    game.lockdownWallList.clear();
}

// The last resort for fires that outlived their own DestroyMe. What each one was attached to is
// logged before its node is destroyed, as the fields are read from the fire itself.
void logStrayFires(const List<Ref<Fire>>& fires) {
    for (const Ref<Fire> fire : fires) {
        logError(
            "Stray fire {} (id {}): object {}, agent {}, burning {}, agent {} item {} wall {} object {}, source {}",
            describe(fire), fire->UID, describe(fire->objectReal), describe(fire->agent), describe(fire->burningObject),
            fire->burningObjectAgent, fire->burningObjectItem, fire->burningObjectWall, fire->burningObjectObjectReal,
            describe(fire->sourceObject));
        destroy(fire->node());
    }
}

}  // namespace

void returnWalls() {
    if (gc->loadPoolsScene) {
        gc->poolsScene->ResetPool();
    } else {
        // This branch empties wallsList too; the clear further down matters for the pooled branch.
        destroyNodes(gc->wallsList);
    }
    // The pieces are back in their pools: the lists of the floor's walls start the next floor empty.
    gc->wallsList.clear();
    gc->collidersList.clear();
}

void removeDangers() {
    List<Ref<Danger>>& dangers = gc->dangerList;
    while (!dangers.empty()) {
        const Ref<Danger> danger = dangers.first();
        // A false result means the removal threw, and the danger is then taken out by hand. With
        // [A, B] and a failing A, the list becomes [B], and the check below sees B in front and
        // leaves it alone.
        if (!guarded("Error Destroying Danger: ", danger, [&] { danger->DestroyMe(false); })) {
            dangers.remove(danger);
        }
        if (!dangers.empty() && dangers.first() == danger) {
            dangers.removeAt(0);
        }
        // Done for each danger whether or not its removal worked, so the second list holds no
        // danger that the first has already let go.
        gc->dangerListNoCollider.remove(danger);
    }
    const List<Ref<Danger>> strays = findAllOfType<Danger>();
    if (!strays.empty()) {
        logError("Extra Dangers: {}", strays.size());
        for (const Ref<Danger> danger : strays) {
            guarded("Error Destroying Danger: ", danger, [&] { danger->DestroyMe(false); });
        }
    }
    // Both lists are emptied once more, for entries that were only in the second list or that came
    // in while the strays were being destroyed.
    gc->dangerListNoCollider.clear();
    gc->dangerList.clear();
}

void removeFires() {
    // Three stages, each harsher than the last: the listed fires, then those found in the scene,
    // both through DestroyMe, and finally the bare destruction of the node in logStrayFires.
    drainDestroying(gc->firesList, "Error Destroying Fire: ");
    const List<Ref<Fire>> strays = findAllOfType<Fire>();
    // The second whole-scene search only looks for what the first one's fires left behind.
    if (strays.empty()) {
        return;
    }
    logError("Extra Fires: {}", strays.size());
    for (const Ref<Fire> fire : strays) {
        guarded("Error Destroying Fire: ", fire, [&] { fire->DestroyMe(true); });
    }
    const List<Ref<Fire>> left = findAllOfType<Fire>();
    if (!left.empty()) {
        logError("Extra Fires 2: {}", left.size());
        logStrayFires(left);
    }
}

void removeAgents() {
    // The order matters: beams and attached parts go while the lists are full, the pools take
    // their agents back, the lists are emptied, and only then is the scene searched for strays.
    // Searching before the pool reset would destroy active agents that belong in a pool.
    removeSecurityBeams();
    for (const Ref<Agent> agent : gc->agentListWithBackups) {
        if (agent) {
            releaseAgent(agent);
        }
    }
    returnPoolAgents();
    clearAgentRegistries();
    removeStrayAgents();
    removeStrayHealthBars();
}

void removeObjects() {
    // Parts, then objects, then the pool reset, then the lists, and the scene search last. An
    // earlier search would destroy objects that the reset should put back.
    releaseObjectParts();
    for (const Ref<ObjectReal> object : gc->objectRealListWithDestroyed) {
        if (object) {
            releaseObject(object);
        }
    }
    // Hidden during play, they are in no other list, and nothing else would ever free them.
    for (const Ref<ObjectReal> object : gc->objectRealListRemoved) {
        if (object) {
            destroy(object->node());
        }
    }
    if (gc->objectPools) {
        // The client's reset is used only by a machine that is not the server and has not just
        // come from the home base.
        if (gc->serverPlayer || gc->justCameFromHomeBase) {
            gc->poolsScene->ResetPoolObjectReal();
        } else {
            gc->poolsScene->ResetPoolObjectRealClient();
        }
    }
    clearObjectRegistries();
    for (const Ref<ObjectReal> object : findAllOfType<ObjectReal>()) {
        // Objects with this flag were already given to destroy by releaseObject if they were
        // listed, so they are passed over here.
        if (!object->mustDestroyNotRecycle) {
            destroy(object->node());
        }
    }
}

void removeItems() {
    drain(gc->itemList, "Error Destroying Item: ", [](Ref<Item> item) {
        // These two lists are cleared of the entry before the check for null, so empty references
        // leave them as well.
        gc->moneyList.remove(item);
        gc->weaponList.remove(item);
        if (item) {
            // The dictionary is keyed by UID, so the entry is removed while the item can still be
            // read.
            gc->playfieldObjectDic.remove(item->UID);
            item->DestroyMe(true);
        }
    });
    gc->itemDic.clear();
}

void removeWreckage() {
    // The first list holds things that remove themselves through DestroyMe; the second holds bare
    // nodes, which are sorted by position below.
    drainDestroying(gc->wreckageList, "Error Destroying Wreckage: ");
    for (int index = 0; index < gc->wreckageList2.size(); ++index) {
        const Ref<Node> piece = gc->wreckageList2[index];
        if (!piece) {
            continue;
        }
        // The position in the list decides, not the number given back, so empty entries use up
        // places too. With 450 pieces, indexes 0 to 399 go to the pool and 400 to 449 are
        // destroyed.
        if (index < kPooledWreckage) {
            if (const Ref<SpriteRenderer> sprite = piece->get<SpriteRenderer>()) {
                // Any tint from this floor is taken off before the piece goes back, or it would
                // show when the pool hands the piece out again.
                sprite->color = Color::white();
            }
            pool::giveBack(piece);
        } else {
            destroy(piece);
        }
    }
    gc->wreckageList2.clear();
}

void removeFactoryItems() {
    // Like removeItems, but these items are not looked for in the money and weapon lists. The UID
    // is again used before DestroyMe.
    drain(gc->factoryItemList, "Error Destroying Factory Item: ", [](Ref<Item> item) {
        if (item) {
            gc->playfieldObjectDic.remove(item->UID);
            item->DestroyMe(true);
        }
    });
}

void removeFloorDecals() {
    destroyNodes(gc->floorDecalsList);
    // Only the references are dropped here; the sprites themselves are not destroyed by this step.
    gc->extraObjectSprites.clear();
}

void removeMovingThings() {
    drainDestroying(gc->conveyorBeltList, "Error Destroying ConveyorBelt: ");
    drainDestroying(gc->explosionList, "Error Destroying Explosion: ");
    drainDestroying(gc->bulletList, "Error Destroying Bullet: ");
    // Cleared after the drain, so that a bullet whose removal threw leaves no record behind.
    // noiseDic is treated the same way after the noises.
    gc->bulletDic.clear();
    drainDestroying(gc->gasesList, "Error Destroying Gas: ");
    drainDestroying(gc->bombsFallingList, "Error Destroying BombFalling: ");
    drainDestroying(gc->watersList, "Error Destroying Water: ");
    drainDestroying(gc->noiseList, "Error Destroying Noise: ");
    gc->noiseDic.clear();
}

void removeObjectInfos() {
    // Gives the nodes back without touching the list, because removing entries here would change
    // the list under the loop.
    for (const Ref<ObjectInfo> info : gc->objectInfoList) {
        if (info) {
            guarded("CATCHED", info, [&] { pool::giveBack(info->node()); });
        }
    }
    // Walks the full list, so objectInfoList can safely shrink meanwhile. Each info is switched
    // off and marked inactive before SetupForDestroy, and leaves objectInfoList last; if an
    // earlier step throws, it stays listed.
    for (const Ref<ObjectInfo> info : gc->objectInfoListAll) {
        if (!info) {
            continue;
        }
        guarded("Error Removing ObjectInfo", info, [&] {
            if (info->canvas) {
                info->canvas->setEnabled(false);
            }
            info->isActive = false;
            info->fakeActive = false;
            info->SetupForDestroy();
            gc->objectInfoList.remove(info);
        });
    }
}

void removeLights() {
    for (const Ref<LightReal> light : gc->lightRealsList) {
        if (!light) {
            continue;
        }
        // Set for every light, including those that survive, because the list is emptied below and
        // the flag must agree with it.
        light->listed = false;
        // A reference into the node's own name, so it must not be read after the node is
        // destroyed. The name alone decides: VeskLight is switched off and kept, LightRealAgent is
        // left as it is, and everything else is destroyed.
        const std::string& name = light->node()->name;
        if (name == "VeskLight") {
            light->node()->setActive(false);
        } else if (name != "LightRealAgent") {
            destroy(light->node());
        }
    }
    gc->lightRealsList.clear();
    destroyNodesOf(gc->lightRealsAmbientList);
}

void returnSoundPlayers() {
    for (const Ref<SoundHelper> player : gc->soundHelperList) {
        if (player) {
            pool::giveBack(player->node());
        }
    }
}

void removeStatusTexts() {
    for (const Ref<StatusText> text : gc->statusTextList) {
        if (text) {
            text->DestroyMe();
        }
    }
}

void removeQuestMarkers() {
    destroyNodesOf(gc->questMarkerList);
    destroyNodesOf(gc->questMarkerSmallList);
}

void removeLevelNodes() {
    destroyNodesOf(gc->patrolPointList);
    destroyNodesOf(gc->holeList);
    destroyNodesOf(gc->loadLevel->levelChunks);
    destroyNodes(gc->floorPenaltiesList);
    destroyNodes(gc->ownerPropertyList);
    if (gc->particleEffectsNest) {
        // Only the children go; the nest itself stays for the next floor's effects.
        for (const Ref<Node> child : gc->particleEffectsNest->children()) {
            destroy(child);
        }
    }
}

void forgetPlayfieldObjects() {
    // Without agent pools, agents still registered here are destroyed unless marked to outlast the
    // level. Things of other types are merely forgotten, since their own steps have dealt with
    // them.
    if (!gc->agentPools) {
        for (const Ref<PlayfieldObject> thing : gc->playfieldObjectDic.values()) {
            if (thing && !thing->dontDestroyOnLevelEnd && thing->playfieldObjectType == "Agent") {
                destroy(thing);
            }
        }
    }
    gc->playfieldObjectDic.clear();
}

void removePlayerMarkers() {
    // Must run before resetCameraAndPlayers, which empties playerAgentList. Indicator and
    // operating bar are guarded apart, so a failure with one still removes the other.
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (!player) {
            continue;
        }
        guarded("Error Destroying PlayerIndicator for: ", player, [&] {
            if (player->playerIndicator) {
                destroy(player->playerIndicator->node());
            }
        });
        guarded("Error Destroying OperatingBar for: ", player, [&] {
            if (player->operatingBar) {
                destroy(player->operatingBar->node());
            }
        });
    }
}

}  // namespace gorvanth::transition
