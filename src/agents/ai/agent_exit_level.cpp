// A person who walks out through the level's exit: what it leaves behind and how it vanishes.
#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "hud/quests/quest_marker.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/exit_point.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "quests/quests.h"

namespace gorvanth {

namespace {

/// Mission items and the means to open doors and safes stay on the floor for the players.
bool staysBehind(const Shared<InvItem>& item) {
    return item && (item->questItem || oneOf(item->invItemName, {"Key", "KeyCard", "SafeCombination"}));
}

void dropWhatStaysBehind(Agent& agent) {
    // The walk goes over a by-value List rather than a reference to InvItemList, because DropItem
    // is called inside the loop and may change the inventory's own list.
    const List<Shared<InvItem>> carried = agent.inventory->InvItemList;
    for (const Shared<InvItem>& item : carried) {
        if (staysBehind(item)) {
            agent.inventory->DropItem(item);
        }
    }
}

void destroyMarker(Agent& agent) {
    const Ref<QuestMarker> marker = agent.nonQuestObjectMarker;
    if (!marker) {
        return;
    }
    // Clients are told only by the server of a multiplayer game, through its own player's
    // objectMult, and they find the marker's owner by objectNetID. With no marker the function has
    // already returned, so no message goes out.
    if (gc->multiplayerMode && gc->serverPlayer && gc->playerAgent) {
        gc->playerAgent->objectMult->RpcDestroyQuestMarker(agent.objectNetID);
    }
    destroy(marker->node());
}

}  // namespace

void Agent::ExitLevelNPC() {
    // Dropping comes first, while the agent is still in place; both Disappear calls follow further
    // down.
    dropWhatStaysBehind(*this);
    reachedExit = true;
    // The size test must precede the index, and an owner reference that has gone null earns no
    // points.
    if (slaveWantsToExit && slaveOwners.size() > 0 && slaveOwners[0]) {
        gc->quests->AddBigQuestPoints(slaveOwners[0], "DeliverSlave");
    }
    destroyMarker(*this);

    statusEffects->RemoveAllStatusEffectsNotBetweenLevels();
    gc->spawnerMain->SpawnParticleEffect("Spawn", tr->position());
    gc->audioHandler->Play(Ref<PlayfieldObject>(this), "SpawnOnClients");
    if (agentCollider) {
        agentCollider->setEnabled(false);
    }
    statusEffects->FreeSlavesOnDeath();
    statusEffects->Disappear();
    objectMult->Disappear();
    if (gc->exitPoint) {
        gc->exitPoint->EmployeesExit(Ref<Agent>(this));
    }

    // Only the server ends the danger tied to this agent; elsewhere it is left alone.
    if (gc->serverPlayer && danger) {
        danger->DestroyLate();
    }
    fakeDead = true;
}

}  // namespace gorvanth
