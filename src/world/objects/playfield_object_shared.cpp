// What many kinds share: map markers, the countdown over a thing, seeing it under "VeskVision", the alarm of an
// enslavement, used-up keys and helmet remotes, an agent's extra inventory and the kind's ambient sound.
#include "agents/agent.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_marker.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/chunk.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "menus/screens/ending.h"
#include "menus/screens/fader.h"
#include "net/object_mult.h"
#include "net/object_mult_playfield.h"
#include "quests/quests.h"
#include "tutorial/tutorial.h"
#include "world/objects/furniture/door.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

namespace {

// TimeCountdown cancels its own repeating call by this name, so the name must match the one the
// call was scheduled under.
constexpr const char* kCountdownCall = "TimeCountdown";
constexpr float kAmbientDelay = 0.1F;
constexpr float kEnslaveAlarmReach = 7.4F;
constexpr int kEnslaveStrikes = 2;

/// Where an agent keeps what it offers besides its own inventory. The inventory knows itself for such by the tag, and
/// only then takes its owner, its slots and its stock.
const Template kSpecialInvDatabase("SpecialInvDatabase", [](Ref<Node> root) {
    // Set before the component is added, so the tag is already in place when InvDatabase comes
    // into being.
    root->tag = "SpecialInvDatabase";
    root->add<InvDatabase>();
});

// A matching chunk is enough. The sector counts only when the lock has one: a lock in chunk 5 with
// sector 0 stays shut to a key that lists chunk 3 and sector 0.
bool opensHere(const InvItem& key, const PlayfieldObject& lock) {
    return key.chunks.contains(lock.startingChunk()) ||
           (lock.startingSector() != 0 && key.sectors.contains(lock.startingSector()));
}

// Prefers the chunk the lock points to and otherwise searches the level by chunk number; the
// result is empty when neither yields a chunk.
std::string chunkDescription(const PlayfieldObject& lock) {
    if (lock.startingChunkReal) {
        return lock.startingChunkReal->description;
    }
    const Ref<Chunk> chunk =
        gc->loadLevel->levelChunks.find([&](Ref<Chunk> each) { return each && each->chunkID == lock.startingChunk(); });
    return chunk ? chunk->description : std::string();
}

/// The key no longer opens this lock.
void unbind(InvItem& key, const PlayfieldObject& lock) {
    // Only this lock's chunk, sector and description go. A key for chunks 4 and 9 used in chunk 4
    // still opens chunk 9.
    key.chunks.remove(lock.startingChunk());
    key.sectors.remove(lock.startingSector());
    key.contents.remove(chunkDescription(lock));
}

// Uses up one key lying in the world and returns whether it found one, which tells DestroyKeyItem
// whether to search the agents. In the tutorial the first key of the right type will do, wherever
// it belongs.
bool useUpWorldKey(PlayfieldObject& lock, std::string_view itemType) {
    const bool tutorial = gc->levelType == "Tutorial";
    const Ref<Item> key = gc->itemList.find([&](Ref<Item> item) {
        return item && item->invItem && item->invItem->invItemName == itemType &&
               (tutorial || opensHere(*item->invItem, lock));
    });
    if (!key) {
        return false;
    }
    unbind(*key->invItem, lock);
    gc->mainGUI->invInterface->DirtySlots();
    // A stack of 3 drops to 2 and stays, already unbound from this lock; a single key drops to 0
    // and its item is destroyed.
    if (--key->invItem->invItemCount == 0) {
        key->destroyedForReal = true;
        key->DestroyMe(true);
    }
    if (tutorial) {
        gc->tutorial->UseKeyOnDoor();
    }
    return true;
}

// Takes one key from the first agent in list order whose key fits, then stops, so one use of the
// lock never costs two agents a key.
void useUpCarriedKey(PlayfieldObject& lock, std::string_view itemType) {
    for (const Ref<Agent> agent : gc->agentList) {
        const Shared<InvItem> key = agent->inventory->FindItem(itemType);
        if (key && opensHere(*key, lock)) {
            unbind(*key, lock);
            agent->inventory->SubtractFromItemCount(key, 1);
            return;
        }
    }
}

}  // namespace

// The named kinds get an ordinary marker at once. The routine started afterwards replaces it if
// the thing turns out to belong to the big quest.
void PlayfieldObject::SpawnNewMapMarker() {
    if (!node()->activeInHierarchy()) {
        return;
    }
    if (oneOf(objectName(), {"Robot", "Shopkeeper", "Bartender", "DrugDealer", "MechEmpty"})) {
        MinimapDisplay(false);
    }
    start(SpawnBigQuestMapMarker(false), "SpawnBigQuestMapMarker");
}

void PlayfieldObject::MinimapDisplay(bool isBigQuest) {
    // On a client an ordinary marker is skipped when one already carries this network id, which
    // prevents duplicates. A big quest marker passes this test regardless.
    if (gc->multiplayerMode && !gc->serverPlayer && !isBigQuest &&
        gc->questMarkerList.any(
            [&](Ref<QuestMarker> marker) { return marker && marker->myObjectIDSaved == objectNetID; })) {
        return;
    }
    std::string type;
    if (playfieldObjectType == "ObjectReal") {
        type = "NonQuestObject";
    } else if (playfieldObjectType == "Agent") {
        type = "NonQuestAgent";
    } else {
        return;
    }
    gc->quests->CreateQuestMarker(this, {}, type);
}

Routine PlayfieldObject::SpawnBigQuestMapMarker(bool fromClient) {
    // Every object of the floor waits here while the floor is built. The scheduler tests a condition each frame for
    // far less than it takes to wake a routine that tests it itself, and resumes it in the same turn.
    co_await until([] { return gc->loadComplete; });
    // A client cannot judge big quest things until its player's target has arrived, so it waits
    // while that string is empty. The server and single player go straight on.
    co_await until([] {
        return !(gc->multiplayerMode && !gc->serverPlayer && gc->playerAgent->objectMult->bigQuestTarget1().empty());
    });
    // Tested only after the waits, because the thing may have been deactivated in the meantime.
    if (!node()->activeInHierarchy() || !gc->quests->CheckIfBigQuestObject(this) || noBigQuestMarker || fromClient) {
        co_return;
    }
    // A big quest marker already in place is kept. An ordinary one is removed first, so the thing
    // does not end up with two.
    if (const Ref<QuestMarker> marker = nonQuestObjectMarker) {
        if (marker->isBigQuestMarker) {
            co_return;
        }
        if (gc->streamingWorld) {
            marker->DestroyStreaming(false);
        } else {
            destroy(marker->node());
        }
    }
    MinimapDisplay(true);
    start(SpawnedBigQuestMarkerRecently());
}

// Holds the flag up until the next frame, so other code can tell that the marker is new.
Routine PlayfieldObject::SpawnedBigQuestMarkerRecently() {
    spawnedBigQuestMarkerRecently = true;
    co_await nextFrame();
    spawnedBigQuestMarkerRecently = false;
}

// Without the challenge everything counts as seen. With it, at least one local player must have a
// line of sight to the thing, in whatever direction that player faces.
bool PlayfieldObject::VeskVisionCheck() {
    if (!gc->sessionDataBig->challenges->contains("VeskVision")) {
        return true;
    }
    return gc->playerAgentList.any(
        [&](Ref<Agent> player) { return player && player->localPlayer && player->movement->HasLOSObject360(this); });
}

/// The first tick after a door's detonator was placed shows no number.
void PlayfieldObject::TimeCountdown() {
    const std::string text = std::to_string(timeCountdownClock);
    bool show = true;
    if (objectName() == "Door") {
        if (const Ref<Door> door = node()->get<Door>(); door && door->placedDetonatorInitial() != 0) {
            // Clearing the value limits the silence to this one tick; the clock below is still
            // lowered.
            door->setPlacedDetonatorInitial(0);
            show = false;
        }
    }
    // The clock stands still during a cinematic, because this returns before it is lowered.
    if (gc->cinematic) {
        return;
    }
    // A clock at -1 is stopped: the call is cancelled without running countdownReachedZero.
    if (timeCountdownClock == -1) {
        cancelCall(kCountdownCall);
        return;
    }
    if (show && timeCountdownClock != 0) {
        gc->spawnerMain->SpawnStatusText(this, "Countdown", text);
    }
    // Compares first, then lowers. From 3 the ticks show 3, 2 and 1; the fourth finds 0, shows
    // nothing, ends the countdown and leaves the clock at -1.
    if (timeCountdownClock-- == 0) {
        cancelCall(kCountdownCall);
        countdownReachedZero();
    }
}

void PlayfieldObject::EnslaveAnnoy(Ref<Agent> myAgent, Ref<Agent> enslavingAgent, bool legallyEnslaving) {
    // A client whose own player is myAgent hands the whole matter to the server and changes
    // nothing here.
    if (gc->multiplayerMode && !gc->serverPlayer && myAgent->localPlayer) {
        myAgent->objectMult->CmdEnslaveAnnoy(enslavingAgent->objectNetID, legallyEnslaving);
        return;
    }
    // Only an unlawful enslavement alerts the enforcers; the strikes below are given in either
    // case.
    if (!legallyEnslaving) {
        gc->EnforcerAlertAttack(myAgent, enslavingAgent, kEnslaveAlarmReach);
    }
    const Vec2 at = myAgent->tr->position().xy();
    for (const Ref<Agent> bystander : gc->agentList) {
        if (bystander == myAgent || bystander == enslavingAgent) {
            continue;
        }
        // The harder myAgent is to see, the shorter the reach: a range of 10 divided by 2 gives 5,
        // and a bystander exactly 5 away is already too far.
        const float reach = bystander->LOSRange / myAgent->hardToSeeFromDistance;
        if (distance(bystander->tr->position().xy(), at) >= reach || bystander->agentName() == "Slavemaster" ||
            bystander->specialAbility == "Enslave" || bystander->enforcer || bystander->inhuman ||
            bystander->zombified || bystander->ghost) {
            continue;
        }
        const Shared<Relationship> record = bystander->relationships->GetRelationship(myAgent);
        // Only a neutral bystander whose record shows a line of sight takes offence; one with no
        // record is passed over.
        if (bystander->relationships->GetRel(myAgent) == "Neutral" && record && record->hasLOS) {
            bystander->relationships->SetStrikes(myAgent, kEnslaveStrikes);
        }
    }
}

// A key lying in the world is used before any carried one, and at most one key is spent. With
// sendToOthers false the work stays on this machine.
void PlayfieldObject::DestroyKeyItem(std::string myItemType, bool sendToOthers) {
    if (gc->multiplayerMode && sendToOthers) {
        gc->playerAgent->objectMultPlayfield->DestroyKeyItem(this, myItemType);
    }
    if (!useUpWorldKey(*this, myItemType)) {
        useUpCarriedKey(*this, myItemType);
    }
}

void PlayfieldObject::DestroySlaveHelmetRemote(int helmetItemCode, bool sendToOthers) {
    if (gc->multiplayerMode && sendToOthers) {
        gc->playerAgent->objectMultPlayfield->DestroySlaveHelmetRemote(this, helmetItemCode);
    }
    const Ref<Item> lying = gc->itemList.find([&](Ref<Item> item) {
        // The code ties a remote to one helmet, so remotes for other helmets are left alone.
        return item && item->invItem && item->invItem->invItemName == "SlaveHelmetRemote" &&
               item->invItem->tiedToItemCode == helmetItemCode;
    });
    if (lying) {
        lying->DestroyMe(true);
        return;
    }
    for (const Ref<Agent> agent : gc->agentList) {
        const Shared<InvItem> remote = agent->inventory->FindItem("SlaveHelmetRemote");
        // An agent with the Enslave ability keeps its remote, unless it is possessing someone.
        const bool enslaver = agent->specialAbility == "Enslave" && !agent->possessing;
        if (remote && remote->tiedToItemCode == helmetItemCode && !enslaver) {
            agent->inventory->SubtractFromItemCount(remote, 1);
            return;
        }
    }
}

void PlayfieldObject::SetupSpecialInvDatabase() {
    if (const Ref<Agent> agent = playfieldObjectAgent) {
        if (agent->isPlayer > 0 || agent->npcFromPreviousLevel > 0) {
            return;
        }
        // The flag can be set before the inventory exists. On a client that is still loading, a
        // flagged agent that is no player therefore goes on to have it made below.
        if ((gc->loadComplete || gc->serverPlayer || agent->isPlayer != 0) && hasSpecialInvDatabase) {
            return;
        }
    }
    hasSpecialInvDatabase = true;
    // The flag says that the thing should have this inventory, the reference that it does; testing
    // the reference keeps a second copy from being made.
    if (specialInvDatabase) {
        return;
    }
    const Ref<Node> copy =
        instantiate(*gc->spawnerMain->specialInvDatabasePrefab, {.position = tr->position(), .parent = node()});
    specialInvDatabase = copy->get<InvDatabase>();
}

Routine PlayfieldObject::WaitToStartAmbientAudio() {
    co_await until([] { return gc->loadCompleteReally; });
    co_await seconds(kAmbientDelay);
    // In a streaming world the sound also waits until the screen is no longer faded out.
    while (gc->streamingWorld && mainGUI->faderReal->fadedOutStreaming) {
        co_await nextFrame();
    }
    // Checked after the waits, since an ending may have begun by then.
    if (gc->ending->endingState == 0) {
        gc->audioHandler->Play(this, ambientAudio);
    }
}

}  // namespace gorvanth
