// The world item's life: waking once per pooled instance, being enabled and started for each new use, being picked up
// by an agent, and being destroyed. The server owns every item; a client mirrors the replicated state.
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

constexpr int kCashMachineMoney = 888;
constexpr float kDestroyFlash = 0.05f;
constexpr float kQuestRecheck = 1;
constexpr int kQuestChecks = 3;
constexpr float kRespawnNear = 0.32f;
constexpr float kRespawnFar = 0.96f;
constexpr float kBodyRadius = 0.16f;
constexpr float kHitboxRadius = 0.32f;
constexpr float kRestingDrag = 5;
constexpr float kFarAway = 1000000;

bool isKeyLike(std::string_view name) {
    return name == "Key" || name == "KeyCard" || name == "SafeCombination";
}

/// True unless some player's inventory holds an item of that name.
bool noPlayerHolds(const std::string& itemName) {
    for (const Ref<Agent>& player : gc->playerAgentList) {
        logInfo("Checking player: {} - {}", describe(player), player->inventory->InvItemList.size());
        if (player->inventory->HasItem(itemName)) {
            return false;
        }
    }
    return true;
}

}  // namespace

Item::Item() = default;

Item::~Item() = default;

void Item::onCreate() {
    RealAwake();
}

void Item::onEnable() {
    if (!gc->serverPlayer && node()->tag == "Item" && !destroyingFromClient) {
        DoEnable();
    }
}

void Item::onStart() {
    if (!gc->serverPlayer && !didFakeStart) {
        FakeStart();
    }
}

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
    if (!gc->serverPlayer && itemCollider) {
        itemCollider->setEnabled(false);
    }
    originalShadowPos = shadowTr ? shadowTr->localPosition().y : 0;
    playfieldObjectType = "Item";
}

void Item::RealAwake() {
    if (awoken) {
        return;
    }
    PlayfieldObject::onCreate();
    awoken = true;
    findParts();
    if (node()->tag == "Item") {
        isItem = true;
        setFunctional(true);
        isRealItem = true;
    } else {
        isWreckage = true;
    }
    if (gc->activePooling) {
        animator->setEnabled(false);
        itemCollider->setEnabled(false);
        itemHitboxCollider->setEnabled(false);
        rb->setSimulated(false);
        rb->setKinematic(true);
    }
    if (gc->serverPlayer) {
        TempAwake();
    }
}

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
    if (item && item->doTempAwake) {
        item->node()->setActive(false);
        item->doTempAwake = false;
    }
}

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

void Item::DoEnable() {
    if (!gc->activePooling) {
        registerLive();
    }
    if (networkTransform) {
        networkTransform->setEnabled(true);
    }
    curPosition = node()->position().xy();
    destroySafeguard = false;
    turnedIntoWreckage2 = false;
    burnt = false;
    if (gc->serverPlayer) {
        resetOnServer();
        return;
    }
    if (gc->activePooling) {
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

void Item::resetOnServer() {
    guarded("", [&] { node()->setParent(gc->itemsNest, Keep::World); });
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
    veskVisionSeen = veskVisionInvisible = isWreckage = hasItemObject = onIce = isRealItem = false;
    isGiblet = isFactoryItem = hasDanger = canCleanUp = boomboxPlaying = noJump = destroyingFromClient = false;
    didExplode = dontStealFromGround = didFakeStart = streamingOutOfView = streamingItemMoving = false;
    hazardType.clear();
    timeSinceSpawn = 0;
    timeInLevelAirborne = 0;
    streamingSavePos = {};
    animator->setEnabled(false);
    if (itemHitbox) {
        itemHitbox->item = this;
    }
    rb->setKinematic(false);
    rb->setDrag(kRestingDrag);
}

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
    if (!gc->serverPlayer && node()->tag == "Item" && !destroyingFromClient) {
        DoEnable();
    }
}

void Item::FakeSetInactive() {
    PlayfieldObject::FakeSetInactive();
}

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
    if (gc->tileInfo->GetTileData(node()->position().xy())->water) {
        animator->setEnabled(true);
        animator->play("ItemFloat", gc->loadComplete ? rng::value() : 0.0f);
    } else {
        animator->play("ItemStop");
    }
    if (!invItem || invItem->colliderSize != "Big") {
        itemCollider->setRadius(kBodyRadius);
        itemCollider->setOffset({});
        itemHitboxCollider->setRadius(kHitboxRadius);
        itemHitboxCollider->setOffset({});
    }
    FakeStart();
}

void Item::FakeStart() {
    didFakeStart = true;
    if (gc->multiplayerMode && node()->tag == "Item" && networkIdentity) {
        objectNetID = networkIdentity->netId;
    }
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
    if (!gc->serverPlayer) {
        buildClientRecord();
    }
    if (!invItem) {
        return;
    }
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
    applyVisibility();
}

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

void Item::buildClientRecord() {
    const Shared<InvItem> record = makeShared<InvItem>();
    record->invItemName = itemName();
    record->invItemCount = itemCount();
    if (!firstContents().empty() && !record->contents.contains(firstContents())) {
        record->contents.add(firstContents());
    }
    record->SetupDetails(false);
    invItem = record;
    if (record->invItemName == "TossItem") {
        record->spriteName = spriteName();
        itemImageReal->setSprite(gc->spawnerMain->objectSprites->get(spriteName()));
    } else {
        gc->spawnerMain->SpawnItemSprite(record, itemImageReal, this);
    }
    spriteTr->setLocalPosition({});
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
    if (ownerID() != 0) {
        takeClientOwner();
    }
    if (clientActionsAfterDrop()) {
        ActionsAfterDrop();
    }
    if (!cantPickUp()) {
        SetCantPickUp(false);
    }
}

void Item::takeClientOwner() {
    for (const Ref<Agent>& candidate : gc->agentList) {
        if (candidate->objectNetID == ownerID()) {
            owner = candidate;
            ignoreOwnerCollisions(true);
            return;
        }
    }
}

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
    if (!node()->activeInHierarchy() || fellInHole || !invItem) {
        co_return;
    }
    if (source && source.as<Agent>() && source.as<Agent>()->isPlayer != 0) {
        co_return;
    }
    const Shared<InvItem> record = invItem;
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
    if (!objectSprite || (!type && gc->objectGlowDisabled)) {
        return;
    }
    for (int player = 0; player < 4; ++player) {
        objectSprite->useWithItemB[player] = !type;
    }
}

// Picking up

void Item::Interact(Ref<Agent> agent) {
    if (!node()->activeInHierarchy()) {
        return;
    }
    PlayfieldObject::Interact(agent);
    if (cantPickUp() || !invItem || invItem->itemType == "NonItem" || airborne()) {
        return;
    }
    const Shared<InvItem> record = invItem;
    const Ref<InvDatabase> inventory = agent->inventory;
    const bool remote = agent->isPlayer != 0 && !agent->localPlayer;
    const bool added = inventory->AddItemAtEmptySlot(record, true, false);
    const bool failed = !added && !(gc->serverPlayer && remote);
    logInfo("Attempted Add Item: {} - {} - {}", record->invItemName, failed, inventory->HasItem(record->invItemName));
    if (failed && !remote) {
        inventory->PlayerFullResponse(agent);
        interactingAgent = {};
        setSomeoneInteracting(false);
        return;
    }
    if (failed) {
        logError("Added item to failsafe list: {}", record->invItemName);
        inventory->failsafeItemList.add(record);
        if (agent->objectMult) {
            agent->objectMult->AddItem(record, 0);
        }
    }
    record->agent = agent;
    record->database = inventory;
    if (gc->serverPlayer) {
        record->ShowPickingUpText(agent);
    }
    if (agent->localPlayer && agent->isPlayer >= 1) {
        gc->playerControl->pressedInteractTime[agent->isPlayer - 1] = 0;
    }
    creditTaking(agent, record);
    pickingUp = true;
    const bool cashMachineMoney = startingOwner == kCashMachineMoney;
    if (startingOwner != 0 && (!cashMachineMoney || !agent->statusEffects->hasStatusEffect("AboveTheLaw")) &&
        !agent->statusEffects->hasTrait("NoStealPenalty")) {
        gc->OwnCheck(agent, node(), "Normal", 0);
    }
    DestroyMe(true);
    inventory->PlayPickupSound(agent, record);
    if (gc->phoneVersion && record->ShouldAutoToolBar()) {
        inventory->FakeCheckToolBar(record->invItemName);
    }
}

void Item::creditTaking(const Ref<Agent>& agent, const Shared<InvItem>& record) {
    if (!record->CanSteal(agent)) {
        record->stealable = false;
        record->treasureVal = 0;
        return;
    }
    if (record->treasureVal >= 2) {
        if (!record->questItem && agent->skillPoints) {
            agent->skillPoints->AddPoints("FindTreasure", record->treasureVal);
            agent->skillPoints->RemoveTreasureVal(record->treasureVal);
        }
        record->treasureVal = 1;
        record->stealable = false;
        gc->stats->AddToStat(agent, "StoleItems", 1);
    } else if (record->treasureVal == 0 && record->stealable) {
        record->stealable = false;
        if (!record->questItem && agent->skillPoints) {
            agent->skillPoints->AddPoints(record->StealFromInnocent(agent) ? "StealPointsNegative" : "StealPoints", 1);
        }
        gc->stats->AddToStat(agent, "StoleItems", 1);
    }
}

void Item::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                        Ref<PlayfieldObject> extraObject) {
    PlayfieldObject::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    if (myAction == "FireworksFire") {
        const float rotation = parseFloat(extraString).value_or(0);
        FireworksFire(toInt(extraFloat), rotation, extraObject.as<Agent>());
    }
}

// Destruction

void Item::DestroyMe(bool /*reset*/) {
    if (rb) {
        rb->setVelocity({});
        rb->setAngularVelocity(0);
    }
    if ((!node()->activeInHierarchy() && !destroyingFromClient) || destroySafeguard) {
        return;
    }
    if (!node()->activeInHierarchy()) {
        node()->setActive(true);
    }
    destroySafeguard = true;
    CoroutineRunnerSingleton::Instance()->start(DestroyRoutine(Ref<Item>(this)));
}

Routine Item::DestroyRoutine(Ref<Item> item) {
    const bool keepKey = gc->serverPlayer && !item->pickingUp && !item->destroyedForReal && gc->loadComplete &&
                         !gc->levelTransitioning && item->invItem && isKeyLike(item->invItem->invItemName);
    if (gc->levelTransitioning) {
        item->SetupDestroyStuff(false);
    } else if (!keepKey) {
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
        item->objectSprite->flashTime = 0;
        item->objectSprite->SetHighlight("Off");
    }
    if (item->invItem && item->invItem->questItem && gc->serverPlayer && !gc->levelTransitioning && gc->quests) {
        co_await FailQuestsOfLostItem(item);
        if (!item) {
            co_return;
        }
    }
    if (keepKey) {
        item->respawnKeyNearPlayer();
    }
    item->finishDestroying();
}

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
    PlayfieldObject::DestroyMe(true);
}

void Item::SetupDestroyStuff(bool makeKinematic) {
    if (lightTemp && lightTemp->fancyLight) {
        Color color = lightTemp->fancyLight->color;
        color.a = 96.0f / 255.0f;
        lightTemp->fancyLight->color = color;
    }
    itemCollider->setEnabled(false);
    if (objectSprite && objectSprite->itemHitbox) {
        objectSprite->itemHitbox->setEnabled(false);
    }
    rb->setKinematic(makeKinematic);
    if (attachedParticleEffect && attachedParticleEffect->ps) {
        attachedParticleEffect->ps->stop();
    }
    if (fire && !fire->destroying()) {
        fire->node()->setParent(gc->firesNest, Keep::World);
        fire->timeLeft = 0;
        fire->DestroyMe(true);
    }
}

void Item::DestroyMeFromClient() {
    if (gc->serverPlayer) {
        DestroyMe(true);
        return;
    }
    logInfo("CmdDestroyItemFromClient {}", describe(Ref<Item>(this)));
    if (gc->playerAgent && gc->playerAgent->objectMult) {
        gc->playerAgent->objectMult->CmdDestroyItemFromClient(objectNetID);
    }
    destroyingFromClient = true;
    node()->setActive(false);
}

Routine Item::DestroyInSecond() {
    co_await seconds(1);
    if (!destroying) {
        DestroyMe(true);
    }
}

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
