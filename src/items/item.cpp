// The world item's life: waking once per pooled instance, and being enabled and started for each new use. The server
// owns every item; a client mirrors the replicated state.
#include "items/item.h"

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

// RecycleAwakeClient puts these radii back on a reused item unless its record asks for "Big"
// colliders. The hitbox reaches twice as far as the body, 0.32 against 0.16.
constexpr float kBodyRadius = 0.16f;
constexpr float kHitboxRadius = 0.32f;
constexpr float kRestingDrag = 5;

}  // namespace

Item::Item() = default;

Item::~Item() = default;

void Item::onCreate() {
    RealAwake();
}

// The destroyingFromClient test matters because DestroyMe switches a hidden item back on before
// destroying it. Without the test, that activation would enter the dying item in the registries
// again.
void Item::onEnable() {
    if (!gc->serverPlayer && node()->tag == "Item" && !destroyingFromClient) {
        DoEnable();
    }
}

// RecycleAwakeClient runs FakeStart itself, so didFakeStart keeps a recycled item from being
// started twice.
void Item::onStart() {
    if (!gc->serverPlayer && !didFakeStart) {
        FakeStart();
    }
}

// Relies on a fixed node layout: the item's first child holds the hitbox, animator and object
// sprite, and that child's own first child holds the picture. Reordering those children breaks the
// lookups by index, while the shadow, depth mask and helper are found by name and may move among
// their siblings.
void Item::findParts() {
    playfieldObjectItem = this;
    objectMultItem = oia = get<ObjectMultItem>();
    objectMultPlayfield = oia;
    networkIdentity = get<NetworkIdentity>();
    networkTransform = get<NetworkTransform>();
    tr = node();
    go = node();
    rb = get<RigidBody>();
    movement = get<Movement>();
    itemCollider = get<CircleCollider>();
    myCollider2D = itemCollider;
    const Ref<Node> holder = node()->childAt(0);
    spriteTr = holder;
    itemImageTransform = holder;
    itemHitbox = holder->get<ItemHitbox>();
    itemHitboxStay = holder->get<ItemHitboxStay>();
    itemHitboxCollider = holder->get<CircleCollider>();
    animator = holder->get<Animator>();
    objectSprite = holder->get<ObjectSprite>();
    const Ref<Node> picture = holder->childAt(0);
    spriteRealTr = picture;
    itemImageRealTransform = picture;
    itemImageReal = picture->get<SpriteRenderer>();
    itemImage = itemImageReal;
    shadowGO = holder->find("Shadow");
    shadowTr = shadowGO;
    shadowImage = shadowGO ? shadowGO->get<SpriteRenderer>() : nullptr;
    depthMask = holder->find("DepthMask");
    itemHelperTr = node()->find("ItemHelper");
    // On a client the body collider starts switched off; registerLive or FakeSetActive turns it on
    // when the item goes into use.
    if (!gc->serverPlayer && itemCollider) {
        itemCollider->setEnabled(false);
    }
    // The shadow's resting height is read once at waking, before anything moves it; an item
    // without a shadow gets 0.
    originalShadowPos = shadowTr ? shadowTr->localPosition().y : 0;
    playfieldObjectType = "Item";
}

// Runs once per instance, however often that instance is reused; awoken turns later calls away.
// State that must be fresh for each use belongs in resetOnServer or RecycleAwakeClient instead.
void Item::RealAwake() {
    if (awoken) {
        return;
    }
    PlayfieldObject::onCreate();
    awoken = true;
    findParts();
    // The node's tag alone tells a real item from wreckage, here and in the registration code.
    if (node()->tag == "Item") {
        isItem = true;
        setFunctional(true);
        isRealItem = true;
    } else {
        isWreckage = true;
    }
    // A pooled instance waits with its colliders, animation and physics off, so that it can't be
    // touched before it is taken into use.
    if (gc->activePooling) {
        animator->setEnabled(false);
        itemCollider->setEnabled(false);
        itemHitboxCollider->setEnabled(false);
        rb->setSimulated(false);
        rb->setKinematic(true);
        if (objectSprite && objectSprite->rb) {
            objectSprite->rb->setSimulated(false);
        }
    }
    if (gc->serverPlayer) {
        TempAwake();
    }
}

// Only acts while the level is still loading: the item is active for one frame, then EndTempAwake
// switches it off again. Once loading is complete the call does nothing.
void Item::TempAwake() {
    if (gc->loadComplete) {
        return;
    }
    node()->getOrAdd<NewItemMark>();
    doTempAwake = true;
    node()->setActive(true);
    CoroutineRunnerSingleton::Instance()->start(EndTempAwake(Ref<Item>(this)));
}

Routine Item::EndTempAwake(Ref<Item> item) {
    co_await nextFrame();
    // The item may be gone after the wait, hence the test of the reference. If doTempAwake was
    // cleared during that frame, the item stays active.
    if (item && item->doTempAwake) {
        item->node()->setActive(false);
        item->doTempAwake = false;
    }
}

// Items and wreckage draw from the same counter, so with itemCount at 41 this one becomes 41 and
// the next of either kind 42. Only items can be looked up by number in itemDic; wreckage is just
// listed.
void Item::registerLive() {
    itemID = gc->itemCount++;
    if (node()->tag == "Item") {
        gc->itemDic.set(itemID, this);
        gc->itemList.addOnce(this);
        itemCollider->setEnabled(true);
        itemHitboxCollider->setEnabled(true);
        isRealItem = true;
        fakeActive = true;
        rb->setKinematic(false);
    } else {
        gc->wreckageList.addOnce(this);
    }
}

// Prepares the instance for a new use. Without pooling it registers at once; with pooling a client
// registers further down, while on the server FakeSetActive does it.
void Item::DoEnable() {
    if (!gc->activePooling) {
        registerLive();
    }
    if (networkTransform) {
        networkTransform->setEnabled(true);
    }
    curPosition = node()->position().xy();
    // Reopens DestroyMe, which ignores calls as long as this flag is left over from the previous
    // use.
    destroySafeguard = false;
    turnedIntoWreckage2 = false;
    burnt = false;
    if (gc->serverPlayer) {
        resetOnServer();
        return;
    }
    if (gc->activePooling) {
        // In debug mode a pooled client item stays unregistered while the level loads.
        if (!gc->loadComplete && gc->debugMode) {
            return;
        }
        itemID = gc->itemCount++;
        if (node()->tag != "Item") {
            gc->wreckageList.addOnce(this);
            return;
        }
        gc->itemDic.set(itemID, this);
        gc->itemList.addOnce(this);
        isRealItem = true;
        fakeActive = true;
    } else if (node()->tag == "Item") {
        isRealItem = true;
    }
}

// Wipes what the previous use left behind. The record is dropped too, so invItem has to be
// assigned after DoEnable, not before it.
void Item::resetOnServer() {
    guarded("", [&] { node()->setParent(gc->itemsNest, Keep::World); });
    // The path penalty must be taken back before danger is cleared below, since danger is the way
    // to the area that carries it.
    guarded("", [&] {
        if (danger && danger->graphUpdateScene) {
            danger->graphUpdateScene->penaltyDelta = 0;
            danger->graphUpdateScene->apply();
        }
    });
    if (!gc->activePooling) {
        itemCollider->setEnabled(true);
        if (objectSprite && objectSprite->itemHitbox) {
            objectSprite->itemHitbox->setEnabled(true);
        }
    }
    fire = {};
    source = {};
    owner = {};
    thrower = {};
    throwerReal = {};
    itemObject = {};
    cameFromTube = {};
    containerExplosion = {};
    interactingAgent = {};
    danger = {};
    invItem = {};
    startingOwner = 0;
    belongsToUID = 0;
    prisonObject = 0;
    throwDamage = 0;
    throwDamageMod = 0;
    timeInWall = 0;
    lightBrightnessTiming = 0;
    justPlayedJumpIntoWater = 0;
    timer = -1;
    pause = -50;
    canHitOwner = true;
    setFunctional(true);
    setInteractable(true);
    mouseable = true;
    setCantPickUp(false);
    setJustSpilled(false);
    setAirborne(false);
    setItemCount(0);
    fellInHole = overHole = destroying = pickingUp = wasAirborne = dangerPenalty = beingThrown = false;
    otherDamageMode = makeObjectsHaveColliders = important = destroyedForReal = false;
    setSomeoneInteracting(false);
    // The isWreckage and isRealItem values set by RealAwake are cleared here as well, and on the
    // server DoEnable returns without setting them.
    veskVisionSeen = veskVisionInvisible = isWreckage = hasItemObject = onIce = isRealItem = false;
    isGiblet = isFactoryItem = hasDanger = canCleanUp = boomboxPlaying = noJump = destroyingFromClient = false;
    didExplode = dontStealFromGround = didFakeStart = streamingOutOfView = streamingItemMoving = false;
    hazardType.clear();
    timeSinceSpawn = 0;
    timeInLevelAirborne = 0;
    streamingSavePos = {};
    animator->setEnabled(false);
    // Points the hitbox back at this item, so that its touches are reported to the right one.
    if (itemHitbox) {
        itemHitbox->item = this;
    }
    // SetupDestroyStuff may have left the body kinematic at the end of the last use; this lets it
    // move again.
    rb->setKinematic(false);
    rb->setDrag(kRestingDrag);
}

// Brings a pooled instance into use. It registers the item here because DoEnable on the server
// doesn't do so under pooling.
void Item::FakeSetActive() {
    PlayfieldObject::FakeSetActive();
    itemID = gc->itemCount++;
    if (node()->tag == "Item") {
        gc->itemDic.set(itemID, this);
        gc->itemList.addOnce(this);
    } else {
        gc->wreckageList.addOnce(this);
    }
    itemCollider->setEnabled(true);
    itemHitboxCollider->setEnabled(true);
    if (shadowImage) {
        shadowImage->setEnabled(true);
    }
    // The same condition as in onEnable, so wreckage and items being destroyed at the client's
    // request skip DoEnable here too.
    if (!gc->serverPlayer && node()->tag == "Item" && !destroyingFromClient) {
        DoEnable();
    }
}

void Item::FakeSetInactive() {
    PlayfieldObject::FakeSetInactive();
}

// Readies an instance on a client for its next use. It clears the local flags and timers, places
// the item under the spawner's node and ends with FakeStart, which builds the record from the
// replicated state.
void Item::RecycleAwakeClient() {
    isItem = true;
    if (networkIdentity) {
        objectNetID = networkIdentity->netId;
    }
    itemCollider->setEnabled(false);
    animator->setEnabled(false);
    destroyingFromClient = didExplode = turnedIntoWreckage2 = boomboxPlaying = false;
    veskVisionSeen = veskVisionInvisible = fellInHole = overHole = onIce = burnt = noJump = false;
    streamingOutOfView = streamingItemMoving = false;
    timeSinceSpawn = 0;
    timeInLevelAirborne = 0;
    justPlayedJumpIntoWater = 0;
    lightBrightnessTiming = 0;
    timer = -1;
    node()->setParent(gc->spawnerMain->itemTransform, Keep::World);
    node()->name = fmt::format("{} ({})", itemName(), UID);
    // Items on water bob from a random point of the animation so that they don't move in step;
    // during loading the starting point is 0.
    if (gc->tileInfo->GetTileData(node()->position().xy())->water) {
        animator->setEnabled(true);
        animator->play("ItemFloat", gc->loadComplete ? rng::value() : 0.0f);
    } else {
        animator->play("ItemStop");
    }
    // An item without a record, or with one that isn't "Big", gets centred colliders of the
    // default size. For a "Big" one the colliders are left as they are.
    if (!invItem || invItem->colliderSize != "Big") {
        itemCollider->setRadius(kBodyRadius);
        itemCollider->setOffset({});
        itemHitboxCollider->setRadius(kHitboxRadius);
        itemHitboxCollider->setOffset({});
    }
    // Must come last: buildClientRecord may replace the animation chosen above or switch the
    // animator off.
    FakeStart();
}

// Starts the item for its current use, on the server and on clients alike. Wreckage needs only the
// light and leaves early.
void Item::FakeStart() {
    didFakeStart = true;
    if (gc->multiplayerMode && node()->tag == "Item" && networkIdentity) {
        objectNetID = networkIdentity->netId;
    }
    // A light kept from an earlier use is not requested again. hasLightTemp is read from the
    // result, since SetLighting may leave the item without one.
    if (!lightTemp) {
        gc->spawnerMain->SetLighting(this);
        hasLightTemp = static_cast<bool>(lightTemp);
    }
    if (lightTemp) {
        const bool trap = invItem && invItem->invItemName == "BearTrapPark";
        lightTemp->node()->setLocalScale(trap ? Vec3{2, 2, 1} : Vec3{1, 1, 1});
    }
    if (node()->tag != "Item") {
        return;
    }
    // A client has to build its record before the test below, which ends the start for an item
    // without one.
    if (!gc->serverPlayer) {
        buildClientRecord();
    }
    if (!invItem) {
        return;
    }
    // Only the server recharges. A stack of 3 with a rechargeAmount starts RechargeItem, a single
    // one doesn't; with rechargeAmountInverse at 100, a count of 40 starts RechargeItemInverse and
    // a count of 100 doesn't.
    if (gc->serverPlayer) {
        if (invItem->rechargeAmount > 0 && invItem->invItemCount > 1) {
            RechargeItem();
        }
        if (invItem->rechargeAmountInverse > 0 && invItem->invItemCount < invItem->rechargeAmountInverse) {
            RechargeItemInverse();
        }
    }
    if (shadowImage) {
        shadowImage->setEnabled(!invItem->noShadow);
    }
    if (invItem->itemType == "NonItem") {
        SetCantPickUp(true);
    }
    if ((invItem->invItemName == "Money" || invItem->isWeapon) && node()->activeInHierarchy()) {
        start(ListCheck(), "ListCheck");
    }
    // Comes after the shadow has been switched on above, so that an unseen item can hide it again.
    applyVisibility();
}

// An item that fails the check loses its picture, shadow and both lights, because any of these
// would give it away. One that passes only gets its picture switched on; shadow and lights keep
// their state.
void Item::applyVisibility() {
    if (VeskVisionCheck()) {
        itemImageReal->setEnabled(true);
        return;
    }
    veskVisionSeen = false;
    veskVisionInvisible = true;
    itemImageReal->setEnabled(false);
    if (shadowImage) {
        shadowImage->setEnabled(false);
    }
    if (lightTemp) {
        lightTemp->node()->setActive(false);
    }
    if (lightReal) {
        lightReal->node()->setActive(false);
    }
}

// Rebuilds the item's record from the replicated name, count and contents, then dresses the
// picture, warnings and owner to match.
void Item::buildClientRecord() {
    const Shared<InvItem> record = makeShared<InvItem>();
    record->invItemName = itemName();
    record->invItemCount = itemCount();
    if (!firstContents().empty() && !record->contents.contains(firstContents())) {
        record->contents.add(firstContents());
    }
    // The name, count and contents are filled in first, so that the details are set up for the
    // right item.
    record->SetupDetails(false);
    invItem = record;
    // A "TossItem" shows the sprite of whatever was thrown, so the sprite's name is replicated;
    // other items get theirs from the record.
    if (record->invItemName == "TossItem") {
        record->spriteName = spriteName();
        itemImageReal->setSprite(gc->spawnerMain->objectSprites->get(spriteName()));
    } else {
        gc->spawnerMain->SpawnItemSprite(record, itemImageReal, this);
    }
    spriteTr->setLocalPosition({});
    // A spilled item hops unless it is underwater or barred from jumping. Underwater it floats,
    // and otherwise it lies still with the picture back at its origin.
    if (justSpilled() && !underwater && !noJump) {
        animator->setEnabled(true);
        animator->play("ItemJump 1");
    } else if (underwater) {
        animator->setEnabled(true);
        animator->play("ItemFloat");
    } else {
        animator->setEnabled(false);
        spriteRealTr->setLocalPosition({});
    }
    record->slotNum = -1;
    if (objectSprite) {
        objectSprite->dangerous = dangerous() && !record->dontFlash;
        objectSprite->flashingRepeatedly = flashingRepeatedly();
    }
    // An ownerID of 0 stands for no owner.
    if (ownerID() != 0) {
        takeClientOwner();
    }
    if (clientActionsAfterDrop()) {
        ActionsAfterDrop();
    }
    // The flag already has this value; the call is made for the pick-up highlight that
    // SetCantPickUp switches on.
    if (!cantPickUp()) {
        SetCantPickUp(false);
    }
}

// Finds the owner by network id. If no agent on this client has that id, owner is left as it was.
void Item::takeClientOwner() {
    for (const Ref<Agent>& candidate : gc->agentList) {
        if (candidate->objectNetID == ownerID()) {
            owner = candidate;
            ignoreOwnerCollisions(true);
            return;
        }
    }
}

// Turns collisions with the owner's two colliders off or back on. Without an owner it does
// nothing, so collisions must be restored before owner is cleared.
void Item::ignoreOwnerCollisions(bool ignore) {
    if (!owner) {
        return;
    }
    if (owner->agentCollider) {
        physics::ignoreCollision(itemCollider, owner->agentCollider, ignore);
    }
    if (owner->agentItemCollider) {
        physics::ignoreCollision(itemCollider, owner->agentItemCollider, ignore);
    }
}

Routine Item::ListCheck() {
    co_await seconds(2);
    // The item may have been taken, lost in a hole or stripped of its record during the two
    // seconds.
    if (!node()->activeInHierarchy() || fellInHole || !invItem) {
        co_return;
    }
    // Something that came from a player's hands is left off both lists.
    if (source && source.as<Agent>() && source.as<Agent>()->isPlayer != 0) {
        co_return;
    }
    const Shared<InvItem> record = invItem;
    // A weapon with a count of 0, in one of the excluded categories, or barred from pick-up is not
    // listed.
    const bool armed = record->isWeapon && !record->Categories.contains(std::string_view("NotRealWeapons")) &&
                       !record->Categories.contains(std::string_view("NPCsCantPickUp")) && record->invItemCount >= 1 &&
                       !cantPickUp();
    if (armed) {
        gc->weaponList.addOnce(this);
    } else if (record->invItemName == "Money") {
        gc->moneyList.addOnce(this);
    }
}

void Item::SetCantPickUp(bool type) {
    setCantPickUp(type);
    // Disabled glow only blocks switching the highlight on; switching it off still goes through,
    // so no forbidden item keeps glowing.
    if (!objectSprite || (!type && gc->objectGlowDisabled)) {
        return;
    }
    for (int player = 0; player < 4; ++player) {
        objectSprite->useWithItemB[player] = !type;
    }
}

}  // namespace gorvanth
