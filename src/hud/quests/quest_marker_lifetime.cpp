// How a marker group goes: destroyed at once or a frame later, with its object, or back into the streaming world's
// pools.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "hud/quests/quest_marker.h"
#include "hud/quests/quest_marker_small.h"
#include "hud/quests/quest_marker_text.h"
#include "level/streaming/streaming_world.h"
#include "net/object_mult.h"
#include "quests/quest.h"

namespace gorvanth {

// Both ways end in destroying the node when nothing has begun to tear it down yet. In the open
// world DestroyStreaming first checks that the group is not already given back or waiting in
// DestroyLate.
void QuestMarker::DestroyMe() {
    if (gc->streamingWorld) {
        DestroyStreaming(false);
    } else {
        destroy(node());
    }
}

Routine QuestMarker::DestroyLate() {
    destroyingLate = true;
    // While destroyingLate is set, DestroyStreaming does nothing. The flag has to drop again
    // before DestroyMe, or in the open world that call would return at the first check and leave
    // the marker standing.
    co_await nextFrame();
    destroyingLate = false;
    DestroyMe();
}

void QuestMarker::destroyGroup(bool withSelf) {
    // The map markers leave the shared list before their nodes are destroyed, so code that walks
    // the list does not meet one that is going.
    gc->questMarkerSmallList.remove(questMarkerSmall);
    gc->questMarkerSmallList.remove(questMarkerSmall2);
    for (const Ref<Component> part :
         {Ref<Component>(questMarkerSmall), Ref<Component>(questMarkerSmall2), Ref<Component>(questMarkerText)}) {
        if (part) {
            destroy(part->node());
        }
    }
    if (withSelf) {
        destroy(node());
    }
}

void QuestMarker::onDestroy() {
    // Set first: it sends DestroyStreaming on to the pools instead of into another destroy of this
    // node, and makes a later onDisable return at once.
    destroyingOrDisabling = true;
    const Ref<Agent> agent = myObject ? myObject.as<Agent>() : Ref<Agent>();
    // On the server, an agent that is a mech pilot target gets a big quest marker as its mission
    // marker goes, provided a local player is on that big quest. One such player is enough, hence
    // the break.
    if (agent && (giver() || ender() || target()) && gc->serverPlayer && agent->mechPilotTarget) {
        for (const Ref<Agent> player : gc->playerAgentList) {
            if (player->bigQuest == "MechPilot" && player->localPlayer) {
                agent->showBigQuestMarker = true;
                agent->bigQuestMarkerAlwaysSeen = true;
                agent->bigQuestMarkerMustBeDiscovered = true;
                agent->SpawnNewMapMarker();
                if (gc->multiplayerMode && gc->playerAgent) {
                    gc->playerAgent->objectMult->RpcCreateBigQuestMarker(agent->objectNetID, "MechPilot", false);
                }
                break;
            }
        }
    }
    if (gc->streamingWorld) {
        DestroyStreaming(true);
    } else {
        // The node is already being destroyed, so only its parts are left to take down; onDisable
        // passes true because there the node is merely switched off.
        destroyGroup(false);
    }
    gc->questMarkerList.remove(Ref<QuestMarker>(this));
}

void QuestMarker::onDisable() {
    if (destroyingOrDisabling) {
        return;
    }
    destroyingOrDisabling = true;
    if (gc->streamingWorld) {
        DestroyStreaming(false);
    } else {
        destroyGroup(true);
    }
}

// Gives the group back to the pools, but only from onDisable or onDestroy, which set
// destroyingOrDisabling. Go by the code for changeIterator: true leaves the pool iterators alone,
// false lets them step back.
void QuestMarker::DestroyStreaming(bool changeIterator) {
    if (isDestroyStreaming || destroyingLate) {
        return;
    }
    if (!destroyingOrDisabling) {
        destroy(node());
        return;
    }
    if (!gc->streamingWorld || !gc->streamingWorldController) {
        return;
    }
    StreamingWorld& pools = *gc->streamingWorldController;
    const auto giveBack = [&](const Ref<Node>& part, List<Ref<Node>>& pool, int& iterator, auto&& revert) {
        if (!part) {
            return;
        }
        // While the pools are being set up, a part is only switched off: its place in the list,
        // the iterator and its fields stay as they are.
        if (!pools.settingUpPools) {
            // Moving a part to the end shifts those behind it down by one. With a, b, c, d and the
            // iterator at 2, giving back a makes b, c, d, a, and 1 still points at c.
            if (iterator > 0 && !changeIterator) {
                iterator -= 1;
            }
            pool.remove(part);
            pool.add(part);
            revert();
        }
        part->setActive(false);
    };
    const Ref<QuestMarkerSmall> small = questMarkerSmall;
    const Ref<QuestMarkerSmall> small2 = questMarkerSmall2;
    const Ref<QuestMarkerText> caption = questMarkerText;
    for (const Ref<QuestMarkerSmall> map : {small, small2}) {
        if (map) {
            giveBack(map->node(), pools.questMarkerSmallList, pools.questMarkerSmallIterator, [&] {
                map->RevertAllVars();
                map->stopAllRoutines();
            });
        }
    }
    if (caption) {
        giveBack(caption->node(), pools.questMarkerTextList, pools.questMarkerTextIterator, [&] {
            caption->RevertAllVars();
            caption->stopAllRoutines();
        });
    }
    // The marker goes last because its RevertAllVars clears the links to its parts and the flags
    // that steer this method.
    giveBack(node(), pools.questMarkerList, pools.questMarkerIterator, [&] {
        RevertAllVars();
        stopAllRoutines();
    });
    // Set after the revert, which would otherwise clear it again. It keeps a second call from
    // giving the same group back twice.
    isDestroyStreaming = true;
}

void QuestMarker::RevertAllVars() {
    NetworkquestNum(-1);
    Networkgiver(false);
    Networkender(false);
    Networktarget(false);
    NetworknonQuestObject(false);
    NetworknonQuestAgent(false);
    NetworkhomeBaseMarkerType({});
    NetworkmyObjectID(0);
    NetworkquestMarkerSmallID(0);
    NetworkquestMarkerSmall2ID(0);
    NetworkquestMarkerTextID(0);
    NetworkcontrolledByServer(false);
    quest = {};
    questMarkerSmall = {};
    questMarkerSmall2 = {};
    questMarkerText = {};
    smallImage = {};
    smallImage2 = {};
    myObject = {};
    myObjectIDSaved = 0;
    objectNetID = 0;
    playerSeen = false;
    reallyStarted = false;
    previouslyOnCamera = false;
    rescuePart2 = false;
    previousPlayerSeen = false;
    previousDiscovered = false;
    specialQuestCheck = false;
    isHomeBaseMarker = false;
    hasVeskVision = false;
    isBigQuestMarker = false;
    // These three must be false before the marker is used again: left set, they would make
    // onDisable or DestroyStreaming return early, and the group would not get back to its pools.
    destroyingOrDisabling = false;
    isDestroyStreaming = false;
    destroyingLate = false;
    hasQuestInvolvement = 0;
    curQuestStatusCode = questStatusType::None;
    objectPos = {};
}
}  // namespace gorvanth
