// Destroying a world item: the routine that outlives the item's deactivation, the flash, the missions that lose their
// target, and the keys that come back rather than vanish.
#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "agents/body/state_indicator.h"
#include "agents/movement.h"
#include "audio/audio_handler.h"
#include "camera/light_real.h"
#include "camera/light_temp.h"
#include "camera/particle_effect.h"
#include "core/coroutine_runner_singleton.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object_pool.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "items/item_hitbox.h"
#include "items/item_hitbox_stay.h"
#include "items/new_item_mark.h"
#include "level/spawner_main.h"
#include "net/network_identity.h"
#include "net/network_transform.h"
#include "net/object_mult.h"
#include "net/object_mult_item.h"
#include "progression/skill_points.h"
#include "progression/stats.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "weapons/fire.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

constexpr float kDestroyFlash = 0.05f;
constexpr float kQuestRecheck = 1;
// Together with the interval above, a lost quest item gets up to three more looks, one second
// apart.
constexpr int kQuestChecks = 3;
constexpr float kRespawnNear = 0.32f;
constexpr float kRespawnFar = 0.96f;
// Starting value for the search for the nearest player, larger than the distances expected in a
// level.
constexpr float kFarAway = 1000000;

// These items are respawned near a player instead of being lost.
bool isKeyLike(std::string_view name) {
    return name == "Key" || name == "KeyCard" || name == "SafeCombination";
}

/// True unless some player's inventory holds an item of that name.
bool noPlayerHolds(const std::string& itemName) {
    // With no players in the list the answer is true, the same as when nobody holds the item.
    for (const Ref<Agent>& player : gc->playerAgentList) {
        logInfo("Checking player: {} - {}", describe(player), player->inventory->InvItemList.size());
        if (player->inventory->HasItem(itemName)) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Stops the body even when the call is then turned away. The first accepted call sets
// destroySafeguard, and later ones return until DoEnable clears it.
void Item::DestroyMe(bool /*reset*/) {
    if (rb) {
        rb->setVelocity({});
        rb->setAngularVelocity(0);
    }
    // An inactive item is normally passed over, but one that DestroyMeFromClient has hidden must
    // still go through.
    if ((!node()->activeInHierarchy() && !destroyingFromClient) || destroySafeguard) {
        return;
    }
    if (!node()->activeInHierarchy()) {
        node()->setActive(true);
    }
    destroySafeguard = true;
    CoroutineRunnerSingleton::Instance()->start(DestroyRoutine(Ref<Item>(this)));
}

// Carries out the destruction in order: colliders and physics, sound and animation, flash, quests,
// key replacement, final cleanup. The item can vanish during a wait, so it is tested again after
// each one.
Routine Item::DestroyRoutine(Ref<Item> item) {
    // Decided once, before the waits. A key that falls into a hole in mid-level is replaced; one
    // that was picked up or used up, or goes with a level change, isn't.
    const bool dontDestroyKeyItem = gc->serverPlayer && !item->pickingUp && !item->destroyedForReal &&
                                    gc->loadComplete && !gc->levelTransitioning && item->invItem &&
                                    isKeyLike(item->invItem->invItemName);
    if (gc->levelTransitioning) {
        item->SetupDestroyStuff(false);
    } else if (!dontDestroyKeyItem) {
        item->SetupDestroyStuff(true);
    }
    item->quietDown();
    const bool flashes = !item->pickingUp && !item->fellInHole && gc->serverPlayer && !gc->levelTransitioning &&
                         item->isRealItem && item->invItem && item->invItem->invItemName != "FactoryObject";
    if (flashes && item->objectSprite) {
        item->objectSprite->Flash();
        co_await seconds(kDestroyFlash);
        if (!item) {
            co_return;
        }
        // Ends the flash by hand, so that a reused instance doesn't come back highlighted.
        item->objectSprite->flashTime = 0;
        item->objectSprite->SetHighlight("Off");
    }
    // Quests are checked while the item still has its record, which names the quest target.
    if (item->invItem && item->invItem->questItem && gc->serverPlayer && !gc->levelTransitioning && gc->quests) {
        co_await FailQuestsOfLostItem(item);
        if (!item) {
            co_return;
        }
    }
    if (dontDestroyKeyItem) {
        item->respawnKeyNearPlayer();
    }
    item->finishDestroying();
}

// The animator goes off first; otherwise it could move the picture again after its position is
// reset.
void Item::quietDown() {
    if (animator) {
        animator->setEnabled(false);
    }
    spriteRealTr->setLocalPosition({});
    cancelAllCalls();
    StopItemAudio();
    if (stateIndicator) {
        stateIndicator->node()->setActive(false);
    }
    spriteTr->setLocalScale({1, 1, 1});
}

// Updates the quests that aimed at this item. What is needed from the item is read before the
// first wait, since it may be gone or changed afterwards.
Routine Item::FailQuestsOfLostItem(Ref<Item> item) {
    const std::string name = item->invItem->invItemName;
    const Ref<Agent> itemOwner = item->owner;
    const bool pickedUp = item->pickingUp;
    for (const Shared<Quest>& quest : List(gc->quests->mainQuestList)) {
        if (quest->questTargetName1 != name) {
            continue;
        }
        logInfo("Destroyed Quest Item: {} - {}", name, quest->questType);
        bool failed = noPlayerHolds(name);
        logInfo("Failed? 1: {}", failed);
        // This quest type counts losses per player instead of failing at once. A bomb counts
        // unless it was picked up and some player holds it. An owner with isPlayer 2 is counted in
        // entry 1; without a player as owner, entry 0 is used.
        if (quest->questType == "FindBombs") {
            if (failed || !pickedUp) {
                const int entry = itemOwner && itemOwner->isPlayer != 0 ? itemOwner->isPlayer - 1 : 0;
                quest->itemsDestroyed[entry] += 1;
            }
            continue;
        }
        if (!failed) {
            continue;
        }
        // In multiplayer the item may be on its way into an inventory, so the verdict waits. The
        // loop runs with check at 2, 3 and 4, numbered on from the first look in the log, and
        // stops as soon as a player holds the item.
        if (gc->multiplayerMode) {
            for (int check = 2; check <= kQuestChecks + 1 && failed; ++check) {
                co_await seconds(kQuestRecheck);
                failed = noPlayerHolds(name);
                logInfo("Failed? {}: {}", check, failed);
            }
        }
        if (failed) {
            gc->quests->SetQuestProgress(quest, "Failed", "FailLostItem");
            gc->quests->StartFailedRoutine(quest);
        }
    }
}

// Dead players and ghosts are passed over. If nobody else qualifies the result is gc->playerAgent,
// which may itself be dead or null, so callers must test it.
Ref<Agent> Item::nearestLivingPlayer() const {
    Ref<Agent> nearest = gc->playerAgent;
    float best = kFarAway;
    for (const Ref<Agent>& player : gc->playerAgentList) {
        const float distance = (player->node()->position().xy() - node()->position().xy()).length();
        if (distance < best && !player->dead() && !player->ghost) {
            best = distance;
            nearest = player;
        }
    }
    return nearest;
}

// Spawns a new item from the same record between 0.32 and 0.96 units from the player. Without a
// player there is no replacement, and the old item is destroyed all the same.
void Item::respawnKeyNearPlayer() {
    const Ref<Agent> player = nearestLivingPlayer();
    if (!player) {
        return;
    }
    const Vec2 spot = gc->tileInfo->FindLocationNearLocation(player->node()->position().xy(), player, kRespawnNear,
                                                             kRespawnFar, {.accountForObstacles = true});
    const Ref<Item> copy = gc->spawnerMain->SpawnItem(Vec3(spot, 0), invItem);
    if (copy) {
        copy->SetCantPickUp(false);
        gc->spawnerMain->SpawnParticleEffect("Spawn", copy->node()->position());
        gc->audioHandler->Play(copy, "Spawn");
    }
    start(EnableCollidersAgain());
}

// Clears what other objects and the next use could still see: environment and hitbox lists,
// replicated warnings and special physics.
void Item::finishDestroying() {
    if (makeObjectsHaveColliders) {
        gc->objectModifyEnvironmentList.remove(Ref<PlayfieldObject>(this));
    }
    if (itemHitbox) {
        itemHitbox->objectList.clear();
    }
    if (itemHitboxStay) {
        itemHitboxStay->objectList.clear();
    }
    setFlashingRepeatedly(false);
    setShaking(false);
    setDangerous(false);
    if (movement) {
        movement->SetPhysics("Normal");
    }
    streamingOutOfView = false;
    // The base class is named explicitly because the override would stop at destroySafeguard,
    // which is still set.
    PlayfieldObject::DestroyMe(true);
}

void Item::SetupDestroyStuff(bool makeKinematic) {
    if (lightTemp && lightTemp->fancyLight) {
        Color color = lightTemp->fancyLight->color;
        // Sets a fixed opacity of 96/255, about 0.38, whatever the light had at that moment.
        color.a = 96.0f / 255.0f;
        lightTemp->fancyLight->color = color;
    }
    itemCollider->setEnabled(false);
    if (objectSprite && objectSprite->itemHitbox) {
        objectSprite->itemHitbox->setEnabled(false);
    }
    // A kinematic body no longer answers to forces while the routine runs; resetOnServer makes it
    // movable again.
    rb->setKinematic(makeKinematic);
    if (attachedParticleEffect && attachedParticleEffect->ps) {
        attachedParticleEffect->ps->stop();
    }
    // The fire is moved off the item before it is put out, so that its own destruction doesn't
    // depend on the item's node. One already being destroyed is left alone.
    if (fire && !fire->destroying()) {
        fire->node()->setParent(gc->firesNest, Keep::World);
        fire->timeLeft = 0;
        fire->DestroyMe(true);
    }
}

// The server destroys the item directly. A client sends the request through its own player's
// objectMult and hides its copy without waiting for an answer.
void Item::DestroyMeFromClient() {
    if (gc->serverPlayer) {
        DestroyMe(true);
        return;
    }
    logInfo("CmdDestroyItemFromClient {}", describe(Ref<Item>(this)));
    if (gc->playerAgent && gc->playerAgent->objectMult) {
        gc->playerAgent->objectMult->CmdDestroyItemFromClient(objectNetID);
    }
    // Set before the item is hidden, so that DestroyMe accepts it although it is inactive.
    destroyingFromClient = true;
    node()->setActive(false);
}

Routine Item::DestroyInSecond() {
    co_await seconds(1);
    // The item may have met its end in another way during the second.
    if (!destroying) {
        DestroyMe(true);
    }
}

// Counts unscaled time, so slow motion or a pause doesn't delay the end. A delay of 0 destroys the
// item without waiting a frame, and a fall into a hole or another destruction ends the wait
// without the sound.
Routine Item::DelayDestroyInSeconds(float realSeconds) {
    float waited = 0;
    while (waited < realSeconds) {
        co_await nextFrame();
        waited += Time::unscaledDeltaTime();
        if (fellInHole || destroying) {
            co_return;
        }
    }
    gc->audioHandler->Play(this, "WallDestroyed");
    DestroyMe(true);
}

}  // namespace gorvanth
