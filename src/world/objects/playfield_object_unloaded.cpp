// When the engine destroys a thing for any reason (a scene change, a direct destroy), the registries let go of it as
// they would after DestroyMe, so that none of them keeps a dead reference.
#include "agents/agent.h"
#include "agents/body/state_indicator.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "camera/particle_effect.h"
#include "core/game_controller.h"
#include "core/pools_scene.h"
#include "effects/status_effects.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/frame.h"
#include "hud/quests/quest_marker.h"
#include "hud/widgets/minimap.h"
#include "input/player_control.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/load_level.h"
#include "net/multi_play_manager.h"
#include "net/network_manager_b.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/room_server.h"
#include "quests/quests.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

namespace {

bool levelChanging() {
    return gc->loadLevel->switchingLevel || gc->loadLevel->restartingGame;
}

/// The whole game closes and takes every player's agent along: none of them left, so the host neither announces
/// their departure nor releases their slots, which would tell each guest that it had left the game itself.
bool gameClosing() {
    return engine::resettingEngine();
}

/// A transition is under way, or ended this frame: players vanishing then have not left of their own accord.
bool inOrJustAfterTransition() {
    return gc->levelTransitioning || gc->levelJustTransitioned;
}

/// Another peer's player, whose agent lives here.
bool isRemotePlayer(const Agent& agent) {
    return !agent.localPlayer && !agent.playerUniqueID().empty();
}

/// The player still stands in its slot: its slot has not been released by DisconnectReal.
bool holdsSlot(Agent& agent) {
    return gc->networkManagerB && gc->networkManagerB->agentListSolid.contains(Ref<Agent>(&agent));
}

bool verified(const Agent& agent) {
    const List<bool>& slots = gc->networkManagerB ? gc->networkManagerB->verifiedList : List<bool>();
    const int slot = agent.playerColor() - 1;
    return agent.verifiedAgent || (slot >= 0 && slot < slots.size() && slots[slot]);
}

void leavePools(Ref<Agent> agent) {
    PoolsScene& pools = *gc->poolsScene;
    if (!pools.agentList.contains(agent)) {
        return;
    }
    pools.agentList.remove(agent);
    pools.agentCount = std::max(pools.agentCount - 1, 0);
    pools.agentIterator = std::max(pools.agentIterator - 1, 0);
}

void moveMarkerOut(PlayfieldObject& thing) {
    if (!gc->serverPlayer) {
        if (const Ref<QuestMarker> marker = thing.node()->getInChildren<QuestMarker>(Inactive::Include)) {
            marker->node()->setParent(gc->questMarkerNest);
        }
    }
}

/// A player who leaves lets go of whoever they were biting or arresting.
void releasePlayer(Ref<Agent> player) {
    if (gc->serverPlayer && player->statusEffects->hasTrait("Bodyguard")) {
        for (const Ref<Agent> guard : List(gc->agentList)) {
            if (guard && guard->oma->bodyGuarded() && guard->employer == player) {
                guard->DestroyMe(true);
            }
        }
    }
    if (player->hasBitingAgent && player->bitingAgent) {
        const Ref<Agent> bitten = player->bitingAgent;
        if (bitten->isPlayer != 0) {
            if (bitten->localPlayer) {
                gc->playerControl->SetCantPressGameplayButtons("Bite", 0, bitten->isPlayer - 1);
            } else {
                bitten->objectMult->RpcCantPressGameplayButtons(false, "Bite");
            }
        }
        if (!bitten->dead()) {
            bitten->statusEffects->AddStatusEffect("Dizzy");
        }
        bitten->SetGettingBitByAgent({});
    }
    if (player->hasArrestingAgent && player->arrestingAgent) {
        player->arrestingAgent->SetGettingArrestedByAgent({});
    }
    gc->playerAgentList.remove(player);
    gc->playerAgent->objectMult->pauseEndLevelCountdowns.remove(player);
}

void announceDeparture(Agent& agent) {
    std::string message;
    if (agent.clientBeingKicked) {
        message = "KickedPlayer2";
    } else if (agent.clientBeingBanned) {
        message = "BannedPlayer2";
    } else if (verified(agent) && !inOrJustAfterTransition()) {
        // A room's server goes on serving its guests when the owner leaves; they are told who holds the room's rights.
        const std::uint64_t owner = MultiPlayManager::Instance()->HostUserID;
        const bool ownerLeft = RoomServer::request && owner != 0 && agent.steamID == owner;
        message = ownerLeft ? "OwnerLeftRoom" : "LeftGame";
    }
    if (!message.empty()) {
        gc->playerAgent->objectMult->SendChatAnnouncement(message, agent.playerUniqueID(),
                                                          std::to_string(agent.playerColor()));
    }
}

void forgetAgentEverywhere(Ref<Agent> agent) {
    guarded("Agent OnDestroy relationship error: ", agent, [&] {
        for (const Ref<Agent> other : gc->agentList) {
            if (!other || other == agent) {
                continue;
            }
            Relationships& relations = *other->relationships;
            if (const Shared<Relationship> record = relations.GetRelationship(agent)) {
                relations.RelList.remove(record);
            }
            relations.hateList.remove(agent);
            relations.alignedList.remove(agent);
            relations.loyalList.remove(agent);
            relations.alignedLoyalList.remove(agent);
        }
    });
}

void leaveClientLists(Ref<Agent> agent) {
    guarded("Agent OnDestroy removal error: ", agent, [&] {
        gc->playfieldObjectDic.remove(agent->UID);
        gc->agentList.remove(agent);
        gc->activeBrainAgentList.remove(agent);
        gc->activeBrainAgentListIDs.remove(agent->agentID);
        gc->agentFixedUpdateList.remove(agent);
        gc->lastSawAgentList.remove(agent);
        gc->deadAgentList.remove(agent);
        Array<List<Ref<Agent>>, 6>& groups = gc->loadLevel->AIOffsetGroups;
        if (agent->myAIOffsetGroup >= 0 && agent->myAIOffsetGroup < groups.size()) {
            groups[agent->myAIOffsetGroup].remove(agent);
        }
        gc->audioHandler->StopObjectSounds(agent);
        moveMarkerOut(*agent);
    });
}

void unloadNetworkedAgent(Agent& agent) {
    const Ref<Agent> self = &agent;
    if (gc->serverPlayer && agent.isPlayer != 0) {
        agent.statusEffects->StopInteractionsDead();
    }
    if (gc->serverPlayer && isRemotePlayer(agent) && !levelChanging() && !gameClosing()) {
        announceDeparture(agent);
    }
    if (agent.isPlayer != 0) {
        releasePlayer(self);
    }
    if (!agent.localPlayer && agent.isPlayer != 1) {
        guarded(fmt::format("Agent OnDestroy minimap error: {} - {} - ", describe(self), describe(gc->minimap)),
                describe(gc->minimapBig), [&] {
                    gc->minimap->SetPlayerMarkerInactive(agent.playerColor());
                    gc->minimapBig->SetPlayerMarkerInactive(agent.playerColor());
                });
    }
    agent.DestroyAgentExtras();
    forgetAgentEverywhere(self);
    if (!gc->serverPlayer) {
        leaveClientLists(self);
    }
}

void disconnectPlayer(Agent& agent) {
    logInfo("Destroy Player: {} - {}", describe(agent.node()), agent.isPlayer);
    agent.clientQuitting = true;
    const int slot = gc->networkManagerB->agentListSolid.indexOf(Ref<Agent>(&agent));
    logInfo("Destroy Player DisconnectReal: {}", slot);
    // A player who left through DisconnectReal has no slot any more; releasing "slot -1" would only log failures.
    if (slot >= 0) {
        gc->networkManagerB->DisconnectReal(slot);
    }
}

void unloadAgent(Agent& agent) {
    const Ref<Agent> self = &agent;
    // When the whole scene goes, the pools may be gone before the agents.
    if (gc->agentPools && gc->poolsScene) {
        leavePools(self);
    }
    if (gc->multiplayerMode && (agent.isPlayer != 0 || !gc->serverPlayer)) {
        unloadNetworkedAgent(agent);
    }
    if (gc->multiplayerMode && gc->serverPlayer && isRemotePlayer(agent) && !gameClosing()) {
        disconnectPlayer(agent);
    }
    if (agent.isPlayer != 0) {
        return;
    }
    gc->playfieldObjectDic.remove(agent.UID);
    gc->agentList.remove(self);
    gc->activeBrainAgentList.remove(self);
    gc->activeBrainAgentListIDs.remove(agent.agentID);
    gc->agentFixedUpdateList.remove(self);
    gc->lastSawAgentList.remove(self);
    gc->deadAgentList.remove(self);
    gc->quests->RemoveAgentFromQuestLists(self);
    gc->quests->bigQuestObjectList.remove(Ref<PlayfieldObject>(self));
}

void unloadItem(Item& item) {
    item.StopItemAudio();
    if (item.stateIndicator) {
        item.stateIndicator->StateIndicatorOff();
    }
    gc->playfieldObjectDic.remove(item.UID);
    // An item waiting in its pool left the registries when it was sent there, so finding no entry is normal.
    guarded("Error removing itemID: ", &item, [&] { gc->itemDic.remove(item.itemID); });
    gc->itemList.remove(&item);
    gc->moneyList.remove(&item);
    gc->weaponList.remove(&item);
}

void unloadObject(ObjectReal& object) {
    const Ref<ObjectReal> self = &object;
    object.dontRecycleOrDestroy = true;
    object.mustDestroyNotRecycle = true;
    gc->playfieldObjectDic.remove(object.UID);
    gc->objectRealList.remove(self);
    gc->objectRealListActive.remove(self);
    gc->objectRealListAnimator.remove(self);
    gc->objectRealListAnimatedSprite.remove(self);
    gc->objectRealListUpdate.remove(self);
    gc->quests->RemoveObjectFromQuestLists(self);
    gc->quests->bigQuestObjectList.remove(Ref<PlayfieldObject>(self));
    for (const Ref<ObjectSprite> sprite : object.extraSprites) {
        if (sprite != object.objectSprite) {
            gc->extraObjectSprites.remove(sprite);
        }
    }
    if (object.spr && object.spr->spriteName() == "Clear" && !object.questChest() && !object.destroyableForQuest &&
        !object.importantToClient) {
        gc->objectRealListWithDestroyed.remove(self);
    }
    if (!object.destroyed() && !object.destroying) {
        gc->audioHandler->StopObjectSounds(self);
    }
    moveMarkerOut(object);
    if (object.attachedParticleEffect) {
        object.attachedParticleEffect->ps->emissionEnabled = false;
    }
}

}  // namespace

void PlayfieldObject::onDestroy() {
    if (!gc || !gc->loadLevel) {
        return;
    }
    if (const Ref<Agent> agent = playfieldObjectAgent; agent && gc->serverPlayer && isRemotePlayer(*agent) &&
                                                       !levelChanging() && !gameClosing() && verified(*agent) &&
                                                       !inOrJustAfterTransition() && holdsSlot(*agent)) {
        // Only a player destroyed while it still holds its slot vanished unexpectedly; one whose slot was released
        // is leaving in order.
        logError("AgentDestory:!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    }
    if (gc->loadLevel->restartingGame) {
        return;
    }
    if (isAgent) {
        if (const Ref<Agent> agent = playfieldObjectAgent) {
            unloadAgent(*agent);
        } else {
            logError("Error while removing agent, agent is null");
        }
    } else if (isItem) {
        if (const Ref<Item> item = playfieldObjectItem) {
            unloadItem(*item);
        } else {
            logError("Error while removing item, item is null");
        }
    } else if (isWreckage) {
        gc->wreckageList.remove(playfieldObjectItem);
    } else if (isObjectReal) {
        if (const Ref<ObjectReal> object = playfieldObjectReal) {
            unloadObject(*object);
        } else {
            logError("Error while removing objectReal, objectReal is null");
        }
    }
}

}  // namespace gorvanth
