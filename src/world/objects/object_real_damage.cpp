// How a world object takes damage, breaks, or is taken away without a wreck.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "camera/particle_effect.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "core/pools_scene.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "level/streaming/streaming_world.h"
#include "net/object_mult.h"
#include "progression/stats.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "weapons/explosion.h"
#include "world/objects/furniture/door.h"
#include "world/objects/hazards/turret.h"
#include "world/objects/machines/switch_basic.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

/// Seconds in which a breaking object still stands and flashes.
constexpr float kBreakDelay = 0.05f;
// The sprites are numbered from 1 up to this, so a higher count needs more sprites for every
// prefix.
constexpr int kWreckagePieces = 5;
/// The path tag of a gap that agents do not use on their ordinary walks.
constexpr int kForcedEntryTag = 8;
constexpr float kCollisionShakeTime = 0.2f;
constexpr float kCollisionShakeOffset = 80;

// Accepts null, so callers can pass whoever is on record without testing first.
bool isAPlayer(Ref<Agent> agent) {
    return agent && agent->isPlayer > 0;
}

/// A simple object has no network id, so the other peers find it by its place.
void reportHitByPosition(const ObjectReal& object, int amount) {
    // The server tells the clients, while a client tells the server.
    if (gc->serverPlayer) {
        gc->playerAgent->objectMult->RpcDamageSimpleObject(object.tr->position(), amount);
    } else {
        gc->playerAgent->objectMult->CmdDamageSimpleObject(object.tr->position(), amount);
    }
}

/// A client answers for the hits of its own player, and of whoever that player's mind controls.
bool wasHitFromHere(const ObjectReal& object) {
    // With no attacker on record the answer is no, which lets reportHitToServer use the attacker
    // without a test.
    const Ref<Agent> attacker = object.lastHitByAgent;
    return attacker && (attacker->localPlayer || attacker->mindControlAgent == gc->playerAgent);
}

// Call this after wasHitFromHere has said yes. A mind-controlled attacker has no connection of its
// own here, so the local player's objectMult carries the hit and names the attacker by its id.
void reportHitToServer(const ObjectReal& object, int amount) {
    const Ref<Agent> attacker = object.lastHitByAgent;
    if (attacker->localPlayer) {
        attacker->objectMult->CmdDamageObject(object.objectNetID, amount);
    } else {
        gc->playerAgent->objectMult->CmdDamageObjectNPC(attacker->objectNetID, object.objectNetID, amount);
    }
}

// A GhostBlaster hit has its own flash and shows it on any object. Other hits flash only where
// damage adds up.
void flashForHit(const ObjectReal& object, Ref<PlayfieldObject> damager) {
    if (damager && damager->bulletType == bulletStatus::GhostBlaster) {
        object.objectSprite->Flash("GhostBlaster");
    } else if (object.damageAccumulates()) {
        object.objectSprite->Flash();
    }
}

// The server owns the running total: at 12, a hit of 5 makes it 17, and DamagedObject receives 17.
// A client leaves the total alone, counts the hit for this tick and reports it.
void addToDamageTotal(ObjectReal& object, Ref<PlayfieldObject> damager, int amount) {
    if (gc->serverPlayer) {
        object.setDamageTotal(object.damageTotal() + static_cast<float>(amount));
        object.DamagedObject(damager, toInt(object.damageTotal()));
    } else if (wasHitFromHere(object)) {
        object.damageThisTick += amount;
        reportHitToServer(object, amount);
        if (object.damageImmediateOnClient) {
            object.DamagedObject(damager, amount);
        }
        // The client foresees the break. With a total of 12 and a threshold of 20, a hit of 8
        // reaches it and the object falls here at once, unless the kind forbids that.
        if (toInt(object.damageTotal()) + amount >= object.damageThreshold() && !object.dontDestroyImmediateOnClient) {
            object.DestroyMe(damager);
        }
    }
}

// Nothing is summed for these objects: each hit stands alone. With a threshold of 20, two hits of
// 15 do not break it on the client, but one of 20 does. The server leaves that decision to
// DamagedObject.
void takeSingleHit(ObjectReal& object, Ref<PlayfieldObject> damager, int amount) {
    if (gc->serverPlayer) {
        object.DamagedObject(damager, amount);
    } else if (wasHitFromHere(object)) {
        reportHitToServer(object, amount);
        if (object.damageImmediateOnClient) {
            object.DamagedObject(damager, toInt(object.damageTotal()));
        }
        if (amount >= object.damageThreshold() && !object.dontDestroyImmediateOnClient && !object.cantBeDestroyed) {
            object.DestroyMe(true);
        }
    }
}

void applyIfItHasASize(Ref<PathArea> area) {
    // Accepts a missing area, and skips one without any extent, as it covers nothing.
    if (area && area->bounds().size != Vec2()) {
        area->apply();
    }
}

// Runs as the break begins, before the delay, so agents can be routed through the gap while the
// object still flashes.
void openPaths(Ref<ObjectReal> object) {
    if (const Ref<PathArea> area = object->graphUpdateScene) {
        const Ref<Door> door = object.as<Door>();
        const bool wasWindow = object->objectName() == "Window";
        // Applies to an outside door that was locked or barred entry; an ordinary inner door
        // leaves a gap open to all.
        const bool keptPeopleOut =
            door && door->outsideDoor && (door->wasLocked() || door->doorType() == "DoorNoEntry");
        // A window forces the tag to be written, while other objects keep the setting they had.
        // The tag is then 8 for windows and barred outside doors, and 0 for the rest.
        area->modifyTag = area->modifyTag || wasWindow;
        area->setTag = wasWindow || keptPeopleOut ? kForcedEntryTag : 0;
        applyIfItHasASize(area);
    }
    if (object->extraCollider) {
        // Moved to the broken layer first, so that the area is applied with the collider already
        // out of the way.
        object->extraCollider->node()->setLayer(Layer::Broken);
        applyIfItHasASize(object->extraCollider->get<PathArea>());
    }
}

void playBreakingSounds(ObjectReal& object) {
    // A special sound replaces the usual one, and noDestroySound silences just the usual one. The
    // additional sound below plays even when the object merely disappears.
    if (!object.destroyingDisappear) {
        if (!object.specialDestroySound.empty()) {
            gc->audioHandler->Play(&object, object.specialDestroySound);
        } else if (!object.noDestroySound) {
            gc->audioHandler->Play(&object, "ObjectDestroy");
        }
    }
    if (!object.specialDestroySoundAddition.empty()) {
        gc->audioHandler->Play(&object, object.specialDestroySoundAddition);
    }
}

void spill(ObjectReal& object, Shared<InvItem> contents) {
    const Ref<Item> item = gc->spawnerMain->SpillItem(object.tr->position(), contents);
    // Spawning may yield no item, and then there is nothing to set up.
    if (!item) {
        return;
    }
    item->SetCantPickUp(false);
    item->containerExplosion = object.damagerExplosion;
    // The item takes over the object's chunk and sector. It takes the owner too, but only if this
    // sort of item can have one.
    item->setStartingChunk(object.startingChunk());
    item->setStartingSector(object.startingSector());
    if (contents->canHaveStartingOwner) {
        item->startingOwner = object.owner();
    }
    item->source = &object;
}

void spillContents(ObjectReal& object) {
    guarded("Error spilling contents: ", &object, [&] {
        for (const Shared<InvItem> contents : object.objectInvDatabase->InvItemList) {
            // Unnamed entries and those not meant to spill stay behind, and go with the rest when
            // the inventory is emptied below.
            if (!contents->invItemName.empty() && contents->doSpill) {
                spill(object, contents);
            }
        }
    });
    object.objectInvDatabase->DestroyAllItems();
}

// The result must match the sprite names: a super turret gives "Turret2", so its pieces run from
// "Turret2Wreckage1" to "Turret2Wreckage5". Door types not listed share the plain "Door" set, and
// other objects use their own name.
std::string wreckagePrefix(Ref<ObjectReal> object) {
    if (const Ref<Door> door = object.as<Door>()) {
        if (oneOf(door->doorType(), {"Hard", "Automatic", "DoorAutomatic", "PanicRoom", "DoorPanicRoom"})) {
            return "DoorHard";
        }
        return door->doorType() == "DoorNoEntry" ? "DoorNoEntry" : "Door";
    }
    if (const Ref<SwitchBasic> lever = object.as<SwitchBasic>()) {
        return lever->countdownSwitch() ? "SwitchBasic2" : "SwitchBasic";
    }
    if (const Ref<Turret> turret = object.as<Turret>()) {
        return turret->superTurret ? "Turret2" : "Turret";
    }
    return object->objectName();
}

void leaveWreckage(Ref<ObjectReal> object, Ref<PlayfieldObject> damager) {
    // The pieces appear in single player alone; the smoke appears in both modes.
    if (!gc->multiplayerMode) {
        const Shared<InvItem> piece = InvItem::Create("Wreckage", 1);
        const std::string prefix = wreckagePrefix(object);
        for (int number = 1; number <= kWreckagePieces; ++number) {
            piece->LoadItemSprite(prefix + "Wreckage" + std::to_string(number));
            gc->spawnerMain->SpawnWreckage(object->tr->position(), piece, object, damager, false);
        }
    }
    gc->spawnerMain->SpawnParticleEffect("ObjectDestroyedSmoke", object->tr->position(), 0);
}

void creditDestruction(const ObjectReal& object) {
    // The last hitter gets the credit if it is a player. Otherwise whoever is on record for the
    // fire is tried.
    const Ref<Agent> culprit = isAPlayer(object.lastHitByAgent) ? object.lastHitByAgent : object.fireAgent;
    if (!isAPlayer(culprit)) {
        return;
    }
    if (culprit->localPlayer) {
        gc->stats->AddToStat(culprit, "Destruction2", 1);
    } else {
        // A remote player's count is kept on that player's own machine, so it is sent there.
        culprit->objectMult->RpcAddToStatInt("Destruction2", 1);
    }
}

// Shared by both ways of removal. It leaves objectRealListWithDestroyed alone: RemoveMe clears
// that entry itself, and RemoveMeLight keeps it.
void leaveListsOfStandingObjects(ObjectReal& object) {
    object.RemoveAgentInterests();
    gc->playfieldObjectDic.remove(object.UID);
    for (List<Ref<ObjectReal>>* list : {&gc->objectRealList, &gc->objectRealListActive, &gc->objectRealListAnimator,
                                        &gc->objectRealListAnimatedSprite, &gc->objectRealListUpdate}) {
        list->remove(&object);
    }
    gc->quests->RemoveObjectFromQuestLists(&object);
}

// An item answers for its owner first, and for its hit causer if it has none. An explosion answers
// for its agent. Anything else counts only if it is an agent itself, and gives null otherwise.
Ref<Agent> agentBehind(Ref<PlayfieldObject> damager) {
    if (const Ref<Item> item = damager.as<Item>()) {
        return item->owner ? item->owner : item->hitCauser;
    }
    if (const Ref<Explosion> explosion = damager.as<Explosion>()) {
        return explosion->agent;
    }
    return damager.as<Agent>();
}

}  // namespace

void ObjectReal::Damage(Ref<PlayfieldObject> damagerObject) {
    Damage(damagerObject, false);
}

void ObjectReal::Damage(Ref<PlayfieldObject> damagerObject, bool fromClient) {
    PlayfieldObject::Damage(damagerObject, fromClient);
    const int amount = FindDamage(damagerObject, {.fromClient = fromClient});
    // This value is a signal and not an amount, so it must be caught before any of the sums below.
    if (amount == kDeferredDamage) {
        return;
    }
    if (simpleObject && gc->multiplayerMode) {
        reportHitByPosition(*this, amount);
    }
    // A hit from a client goes past this even when damage does not add up. It can then still show
    // a flash, but changes no total.
    if (!damageAccumulates() && !fromClient) {
        takeSingleHit(*this, damagerObject, amount);
        return;
    }
    if (amount >= 1) {
        flashForHit(*this, damagerObject);
    }
    // A client's hit is only shown here. Its amount arrives in a message of its own.
    if (!fromClient) {
        addToDamageTotal(*this, damagerObject, amount);
    }
}

// The flag holds until the next frame, for anything that asks during this one.
Routine ObjectReal::JustDamaged() {
    justDamaged = true;
    co_await nextFrame();
    justDamaged = false;
}

void ObjectReal::DestroyMe(bool /*reset*/) {
    if (!destroying) {
        // The typed empty Ref selects the overload that takes a damager; a bool would lead back
        // here.
        DestroyMe(Ref<PlayfieldObject>());
    }
}

void ObjectReal::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    if (!destroying) {
        start(DestroyMe2(damagerObject));
    }
}

// The order matters. Layer, paths and sounds change at once; contents, wreckage and credit follow
// after the short delay; the base class finishes last, when nothing here needs the object any
// more.
Routine ObjectReal::DestroyMe2(Ref<PlayfieldObject> damagerObject) {
    // Set before the wait, so that further hits during the delay cannot start a second break.
    destroying = true;
    StopAnim();
    objectSprite->Flash();
    go->setLayer(Layer::Broken);
    openPaths(this);
    // Counted on the server alone, so that a kill seen by several peers scores once. Player 1
    // scores in slot 0.
    if (gc->serverPlayer && destroyForQuest && isAPlayer(lastHitByAgent)) {
        ++destroyForQuest->playerTally[lastHitByAgent->isPlayer - 1];
    }
    playBreakingSounds(*this);

    co_await seconds(kBreakDelay);

    // Clients spill nothing, or each peer would make its own copies of the contents.
    if (gc->serverPlayer && objectInvDatabase && canSpill) {
        spillContents(*this);
    }
    if (!noWreckage && !notRealObject && !destroyingDisappear) {
        leaveWreckage(this, damagerObject);
    }
    if (gc->serverPlayer && !notRealObject) {
        creditDestruction(*this);
    }
    if (attachedParticleEffect) {
        // Only new particles stop; those already in the air live out their time.
        attachedParticleEffect->ps->emissionEnabled = false;
    }
    StopInteraction();
    if (!destroyingDisappear) {
        guarded("Error in DestroyMe3: ", this, [&] { DestroyMe3(); });
    }
    PlayfieldObject::DestroyMe(true);
}

// The damage is dealt first, whoever caused it. The noise is the server's task, while the
// ownership check and the shake need a known causer.
void ObjectReal::DestroyMeGeneric(Ref<PlayfieldObject> damagerObject, Ref<Agent> causerAgent) {
    Damage(damagerObject);
    if (gc->serverPlayer) {
        gc->spawnerMain->SpawnNoise(FindDamageNoisePos(tr->position()), static_cast<float>(noiseHitVol), nullptr,
                                    "Normal", {.searchAgentSource = causerAgent});
    }
    if (causerAgent) {
        gc->OwnCheck(causerAgent, go, "Normal", 0);
        gc->ScreenShake(kCollisionShakeTime, kCollisionShakeOffset, tr->position(), causerAgent);
    }
}

Routine ObjectReal::DestroyObjectExtrasLate() {
    co_await nextFrame();
    // In a streamed world scattered objects may still be spawning, so the extras stay until that
    // has ended.
    while (gc->streamingWorld && gc->streamingWorldController->spawningScatteredObjects) {
        co_await nextFrame();
    }
    DestroyObjectExtras();
}

// True for a player on another machine, and false for the local player, for other agents and when
// nobody is behind the damage.
bool ObjectReal::FindMustSpawnExplosionOnClients(Ref<PlayfieldObject> damagerObject) {
    const Ref<Agent> culprit = agentBehind(damagerObject);
    return isAPlayer(culprit) && !culprit->localPlayer;
}

void ObjectReal::RemoveMe() {
    leaveListsOfStandingObjects(*this);
    gc->objectRealListWithDestroyed.remove(this);
    gc->quests->bigQuestObjectList.remove(this);
    if (graphUpdateScene && graphUpdateScene->bounds().center != Vec2()) {
        graphUpdateScene->apply();
    }
    // Three ends are possible: back to the pool in a streamed world, switched off and listed as
    // removed with pools in single player, or destroyed for good. After the last, the object must
    // not be used again.
    if (gc->objectPools && gc->streamingWorld) {
        const Shared<ObjectRealPool> pool = gc->poolsScene->objectRealPoolDic[prefabName];
        gc->poolsScene->ResetObjectReal(this, pool);
        gc->poolsScene->ResetObjectRealStreamingExtras(this, pool);
    } else if (gc->objectPools && !gc->multiplayerMode) {
        go->setActive(false);
        gc->objectRealListRemoved.add(this);
    } else {
        destroy(go);
    }
}

// Turns false as soon as RemoveMe or RemoveMeLight has run, since both take the object off this
// list.
bool ObjectReal::standsOnThisFloor() const {
    // The floor's end empties the list, and an object that takes itself off leaves it.
    return gc->objectRealList.any([this](const Ref<ObjectReal>& object) { return object.get() == this; });
}

// The node itself survives: the object leaves the lists of standing objects and loses its extras
// and its picture, but is neither pooled nor destroyed.
void ObjectReal::RemoveMeLight() {
    leaveListsOfStandingObjects(*this);
    applyIfItHasASize(graphUpdateScene);
    DestroyObjectExtras();
    spr->setSprite("Clear");
    if (objectSprite->sprGoH) {
        objectSprite->sprGoH->setActive(false);
    }
}

}  // namespace gorvanth
