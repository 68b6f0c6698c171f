// A world object's life: creation, its first frame, and the way into its pool and out again.
#include "world/objects/object_real.h"

#include "agents/agent.h"
#include "agents/movement.h"
#include "core/game_controller.h"
#include "core/pools_scene.h"
#include "engine/animation/animator.h"
#include "engine/paths/path_area.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "level/streaming/streaming_world.h"
#include "level/streaming/world_chunk.h"
#include "level/streaming/world_data_object.h"
#include "net/network_identity.h"
#include "net/object_mult_object.h"
#include "text/name_db.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

/// How many of a chest's slots a streamed chunk remembers.
constexpr int kSavedSlots = 3;

// onCreate skips this while the initial streaming objects are being set up. Such an object joins
// the lists when RecycleAwake puts it to use.
void joinObjectLists(ObjectReal& object) {
    gc->objectRealList.add(&object);
    gc->objectRealListWithDestroyed.add(&object);
}

// Takes a snapshot of the template's layer, tag and box, so it has to run before anything reshapes
// the object. Without a BoxCollider the original sizes and flags keep their defaults.
void recordColliders(ObjectReal& object) {
    const Ref<Node> root = object.node();
    object.originalLayer = root->layer();
    object.originalTag = root->tag;
    object.objectCollider = root->get<BoxCollider>();
    if (const Ref<BoxCollider> box = object.objectCollider) {
        object.originalBoxColliderSize = box->size();
        object.originalBoxColliderOffset = box->offset();
        object.originalBoxColliderActive = box->enabled();
        object.originalBoxColliderTrigger = box->isTrigger();
    }
    if (const Ref<Node> extra = root->find("ExtraCollider")) {
        object.extraCollider = extra->get<BoxCollider>();
    }
}

// The hitbox is looked for on the first child alone, so the order of children in a template
// matters. If that child has no BoxCollider, hasHitbox stays false and objectMeshRenderer stays
// unset.
void recordHitbox(ObjectReal& object) {
    if (object.node()->childCount() == 0) {
        return;
    }
    const Ref<Node> holder = object.node()->childAt(0);
    object.objectHitbox = holder->get<BoxCollider>();
    if (!object.objectHitbox) {
        return;
    }
    object.hasHitbox = true;
    object.objectMeshRenderer = holder->get<SpriteRenderer>();
    // The renderer may sit one level deeper, on the first child of the hitbox's node.
    if (!object.objectMeshRenderer && holder->childCount() > 0) {
        object.objectMeshRenderer = holder->childAt(0)->get<SpriteRenderer>();
    }
    object.originalSpriteBoxColliderSize = object.objectHitbox->size();
    object.originalSpriteBoxColliderOffset = object.objectHitbox->offset();
    object.originalSpriteBoxColliderActive = object.objectHitbox->enabled();
    object.originalSpriteLayer = holder->layer();
    object.originalSpriteTag = holder->tag;
}

/// A kind that starts early is started by the engine as well, and must not be updated twice a frame for that.
void joinFramePasses(ObjectReal& object) {
    if (object.hasUpdate) {
        gc->objectRealListUpdate.addOnce(&object);
    }
    if (object.animates) {
        gc->objectRealListAnimatedSprite.addOnce(&object);
    }
    if (object.hasLateUpdate) {
        gc->objectRealListLateUpdate.addOnce(&object);
    }
    object.animator = object.get<Animator>();
    if (object.animator) {
        object.hasAnimator = true;
        object.animator->setEnabled(false);
        gc->objectRealListAnimator.addOnce(&object);
    }
}

// IDs come from a running counter: with chestCount at 4 the object becomes chest 4 and the count
// moves to 5. An object without an InvDatabase takes no number and keeps the default chestID of 0,
// so that value alone does not mark a chest.
void registerChest(ObjectReal& object) {
    object.objectInvDatabase = object.get<InvDatabase>();
    if (object.objectInvDatabase) {
        object.chestID = gc->chestCount++;
        gc->chestDic.set(object.chestID, &object);
        gc->chestList.addOnce(&object);
    }
}

// In a streaming world an object that already has its name keeps it and skips both lookups, which
// matters for pooled objects that start again and again. Elsewhere the names are fetched on every
// start.
void lookUpNames(ObjectReal& object) {
    if (!gc->streamingWorld || object.objectRealRealName.empty()) {
        object.objectRealRealName = gc->nameDB->GetName(object.objectName(), "Object");
        object.description = gc->nameDB->GetName(object.objectName(), "Description");
    }
    object.objectRealRealName2.clear();
}

void setUpLightAndShadow(ObjectReal& object) {
    // In a streaming world a guest leaves out the lighting of a destroyed object, while the host
    // still sets it. Outside streaming only removeClientVersion prevents it.
    if (!object.removeClientVersion && (!gc->streamingWorld || gc->serverPlayer || !object.destroyed())) {
        gc->spawnerMain->SetLighting(&object);
    }
    if (object.spr && !object.destroyed() && object.go->activeSelf()) {
        object.start(object.RefreshShaderAtStart());
        if (!object.OnFloor) {
            object.start(object.SpawnShadow());
        }
    }
}

void takeTile(ObjectReal& object) {
    const Shared<TileData> tile = gc->tileInfo->GetTileData(object.tr->position());
    // The tile is marked solid first and the mark is taken back below for a notRealObject, so the
    // order of these steps counts.
    tile->solidObject = true;
    // Only the host decides that a floor object cannot lie on a hole, a conveyor belt or water.
    if (gc->serverPlayer && object.OnFloor && (tile->hole || tile->conveyorBelt || tile->water)) {
        object.RemoveMe();
    }
    if (object.notRealObject) {
        tile->solidObject = false;
        tile->notRealObject = true;
    }
    if (object.simpleObject && gc->serverPlayer) {
        gc->tileInfo->simpleObjects.add(object.objectName());
        gc->tileInfo->simpleObjectPositions.add(object.originalLocation.xy());
    }
}

/// A chunk that has been spawned before still has its piles.
void leaveWreckageInNewChunk(ObjectReal& object) {
    const Shared<WorldChunk> chunk = gc->streamingWorldController->curWorldChunk;
    // No current chunk counts as a new one, so the wreckage is spawned then too.
    if (!chunk || !chunk->spawnedOnce) {
        gc->spawnerMain->SpawnWreckagePileObject(object.tr->position(), object.objectName(), false);
    }
}

// A default size means that the server gave none, and the template's size stays. The offset has no
// such marker and is applied even when it is zero.
void takeServerShape(Ref<BoxCollider> box, Vec2 size, Vec2 offset) {
    if (!box) {
        return;
    }
    if (size != Vec2()) {
        box->setSize(size);
    }
    box->setOffset(offset);
}

// An ID of 0 means that the object has no helper agent. If the ID is set but no local node is
// found for it, hasObjectAgent is left as it was and nothing here tries again.
void findServersObjectAgent(ObjectReal& object) {
    if (object.objectAgentID() == 0) {
        return;
    }
    if (const Ref<Node> spawned = object.ora->FindClientLocalObject(object.objectAgentID())) {
        object.objectAgent = spawned->get<Agent>();
        object.hasObjectAgent = true;
        // The link runs both ways, so code that breaks it has to clear both ends.
        object.objectAgent->assignedObjectReal = &object;
        object.start(object.SpawnObjectAgent2(object.objectAgent));
    }
}

// Runs on guests only, at the end of onStart, and lays the server's state over what the template
// and the earlier steps set up.
void catchUpWithServer(ObjectReal& object) {
    takeServerShape(object.objectCollider, object.startingBoxColliderSize(), object.startingBoxColliderOffset());
    takeServerShape(object.objectHitbox, object.startingSpriteBoxColliderSize(),
                    object.startingSpriteBoxColliderOffset());
    // Only x and y come from the server. A stored position of (0.1, 0.2, 5) becomes (0.1, 0.2,
    // -0.000001), which keeps the sprite just in front of its object.
    if (object.sprTr) {
        object.sprTr->setLocalPosition({object.startingObjectSpritePosition().xy(), ObjectReal::kSpriteDepth});
    }
    // A destroyed object gets its late clean-up instead of the starting sprite, which belongs to
    // the intact object.
    if (object.destroyed()) {
        object.start(object.DestroyObjectExtrasLate());
    } else if (!object.startingObjectSprite().empty() && !object.simpleObject) {
        object.SetObjectSprite(object.startingObjectSprite());
    }
    findServersObjectAgent(object);
    // A guest who comes in while the floor is played has its copies of the containers made after the floor's fill.
    if (object.objectInvDatabase) {
        object.objectInvDatabase->FollowChestSlots();
    }
    object.DarkenUnlessSeen();

    // The home base has its own condition: there it is enough that the pools are no longer being
    // set up, even if loadCompleteEarly is not set.
    const bool pathsExist =
        gc->loadCompleteEarly || (gc->levelType == "HomeBase" && !gc->streamingWorldController->settingUpPools);
    if (pathsExist && object.graphUpdateScene && object.graphUpdateScene->enabled()) {
        object.graphUpdateScene->apply();
    }
    if (gc->streamingWorld && object.destroyed()) {
        leaveWreckageInNewChunk(object);
    }
}

// Gives the engine one frame to call onStart itself. If didStart is still false after that, the
// object is started by hand, and its sprite's RecycleStart follows only in that case.
Routine startUnlessStarted(Ref<ObjectReal> object) {
    co_await nextFrame();
    if (!object->didStart) {
        object->onStart();
        if (object->objectSprite) {
            object->objectSprite->RecycleStart();
        }
    }
}

// Without a local player nothing is darkened. With one, a destroyed object goes dark even in plain
// sight, while doors, windows and shelves keep their light whatever the player sees.
void darkenUnlessSeenNow(ObjectReal& object) {
    const Ref<Agent> player = gc->playerAgent;
    if (player && (!player->movement->HasLOSObject360(&object) || object.destroyed()) &&
        !oneOf(object.objectName(), {"Door", "Window", "Shelf"})) {
        object.start(object.TurnOffLightReal());
        object.start(object.TurnOffLightTemp());
    }
}

/// A guest that joins a floor late has its things before it has built the floor's walls, and until then every line
/// of sight is open. What its player cannot see is known once the walls stand.
Routine darkenOnceTheWallsStand(Ref<ObjectReal> object) {
    co_await until([] { return gc->loadLevel->setupInitialWalls; });
    darkenUnlessSeenNow(*object);
}

}  // namespace

ObjectReal::ObjectReal() = default;
ObjectReal::~ObjectReal() = default;

void ObjectReal::onCreate() {
    PlayfieldObject::onCreate();
    // The ID belongs to one life and not to the instance: RecycleAwake draws a new one, so an ID
    // must not be kept across a trip through the pool.
    objectRealID = gc->objectRealCount++;
    if (!gc->loadLevel->settingUpInitialStreamingObjects) {
        joinObjectLists(*this);
    }
    isObjectReal = true;
    setDamageAccumulates(true);
    setInteractable(true);
    setFunctional(true);
    // Both snapshots are taken here and not in onStart, because catchUpWithServer may resize the
    // boxes there.
    recordColliders(*this);
    recordHitbox(*this);
    objectMultObject = get<ObjectMultObject>();
    playfieldObjectReal = this;
    curTileData = gc->tileInfo->GetTileData(node()->position());
}

// Can be reached from the engine, from DoStart or from startUnlessStarted. The order matters: the
// position is stored before takeTile reads originalLocation, and registerChest finds the inventory
// that catchUpWithServer uses.
void ObjectReal::onStart() {
    // Set first, so that a waiting startUnlessStarted sees that the start has happened.
    didStart = true;
    originalLocation = tr->position();
    curPosition = originalLocation.xy();
    if (gc->multiplayerMode && networkIdentity) {
        objectNetID = networkIdentity->netId;
    }
    playfieldObjectType = "ObjectReal";
    mainGUI = gc->mainGUI;
    worldSpaceGUI = gc->worldSpaceGUI;
    joinFramePasses(*this);
    registerChest(*this);
    lookUpNames(*this);
    // A pooled object may still point to the missions of its last life.
    destroyForQuest = nullptr;
    useForQuest = nullptr;
    setUpLightAndShadow(*this);
    takeTile(*this);
    // The flag works once: it is cleared here, so a later start does not list the object again
    // unless the flag is set anew.
    if (spawningStreamingObjectReal) {
        gc->poolsScene->streamingChunkObjectRealList.add(this);
        spawningStreamingObjectReal = false;
    }
    // A guest has to take over the server's state. The host already holds it, and only has to
    // clear the extras of an object that a streamed chunk brought in destroyed.
    if (!gc->serverPlayer) {
        catchUpWithServer(*this);
    } else if (gc->streamingWorld && destroyed()) {
        start(DestroyObjectExtrasLate());
    }
    // Read again in case the steps above moved the object. originalLocation keeps the place where
    // it started.
    curPosition = tr->position().xy();
    SpawnNewMapMarker();
}

void ObjectReal::DarkenUnlessSeen() {
    if (!gc->hasChallenge("VeskVision")) {
        return;
    }
    if (gc->loadLevel->setupInitialWalls) {
        darkenUnlessSeenNow(*this);
    } else {
        start(darkenOnceTheWallsStand(this), "DarkenUnlessSeen");
    }
}

// Does not look at didStart, so each call runs the whole set-up again. A call made before a
// pending startUnlessStarted wakes up turns that one into a no-op.
void ObjectReal::DoStart() {
    onStart();
}

// Does for a reused object what onCreate did for a new one: a fresh ID, a place in the lists and
// the tile it now stands on. The colliders are not recorded again, since by now they may differ
// from the template and would spoil the originals.
void ObjectReal::RecycleAwake() {
    PlayfieldObject::RecycleAwake();
    objectRealID = gc->objectRealCount++;
    joinObjectLists(*this);
    curTileData = gc->tileInfo->GetTileData(tr->position());
    activeObject = false;
    setDestroyed(false);
    setInitialActiveness = false;
    if (objectSprite) {
        objectSprite->RecycleAwake();
    }
    // The inventory is first looked up in onStart or LoadWorldData, so this is null for an object
    // that has been through neither.
    if (objectInvDatabase) {
        objectInvDatabase->RecycleAwake();
        objectInvDatabase->RecycleStart();
    }
}

void ObjectReal::RecycleStart() {
    start(startUnlessStarted(this));
}

Routine ObjectReal::WaitForChunk() {
    // The mode is read once, before the wait, so the condition cannot change halfway from the
    // chunk to the whole level.
    const bool streaming = gc->streamingWorld;
    co_await until([this, streaming] {
        return streaming ? gc->streamingWorldController->StreamingLoaded(startingChunk(), startingChunkReal)
                         : gc->loadComplete;
    });
}

Routine ObjectReal::WaitForChunkAfterFrame() {
    if (!gc->streamingWorld) {
        co_await nextFrame();
    }
    co_await WaitForChunk();
}

bool ObjectReal::StreamingDontDisappear(bool secondPass) {
    // The base is called for its effects and its answer is dropped. isQuestObject alone decides
    // what is returned.
    PlayfieldObject::StreamingDontDisappear(secondPass);
    return isQuestObject;
}

// The lists run in parallel, and elementPosition is this object's row in each of them. They must
// already be long enough, because entries are assigned and not appended.
void ObjectReal::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    worldData->objectNameList[elementPosition] = objectName();
    // What is stored is the local destroying flag, not destroyed(). LoadWorldData sets both from
    // it.
    worldData->destroyedList[elementPosition] = destroying;
    worldData->disappearedList[elementPosition] = notInOriginalLocation;
    worldData->functionalList[elementPosition] = functional();
    worldData->playerAddedList[elementPosition] = playerAdded;
    worldData->damageTotalList[elementPosition] = toInt(damageTotal());
    if (!objectInvDatabase) {
        return;
    }
    // InvItemList needs at least three entries here. With five items in the chest, slots 0 to 2
    // are stored and slots 3 and 4 are not.
    for (int slot = 0; slot < kSavedSlots; ++slot) {
        const Shared<InvItem> item = objectInvDatabase->InvItemList[slot];
        worldData->invItemList[slot][elementPosition] = item->invItemName;
        worldData->invItemCountList[slot][elementPosition] = item->invItemCount;
    }
}

void ObjectReal::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    streamingModified = true;
    notInOriginalLocation = worldData->disappearedList[elementPosition];
    // A stored false changes nothing, so the object has to arrive with both flags already cleared.
    if (worldData->destroyedList[elementPosition]) {
        setDestroyed(true);
        destroying = true;
        leaveWreckageInNewChunk(*this);
    }
    setFunctional(worldData->functionalList[elementPosition]);
    playerAdded = worldData->playerAddedList[elementPosition];
    setDamageTotal(static_cast<float>(worldData->damageTotalList[elementPosition]));

    // This can run before onStart has found the inventory, so it is looked up here as well.
    objectInvDatabase = get<InvDatabase>();
    if (!objectInvDatabase) {
        return;
    }
    // The slots are copied before the wait, so the coroutine does not depend on the row staying
    // unchanged in worldData.
    List<std::string> names;
    List<int> counts;
    for (int slot = 0; slot < kSavedSlots; ++slot) {
        names.add(worldData->invItemList[slot][elementPosition]);
        counts.add(worldData->invItemCountList[slot][elementPosition]);
    }
    start(LoadWorldData2(names, counts));
}

Routine ObjectReal::LoadWorldData2(List<std::string> itemNameList, List<int> itemCountList) {
    // The inventory must have been created before it is cleared, or its first contents could be
    // added on top of the restored ones.
    co_await until([this] { return objectInvDatabase->createdInventory; });
    objectInvDatabase->ClearInventory(true);
    bool hasItems = false;
    for (int slot = 0; slot < itemNameList.size(); ++slot) {
        // An empty name marks an empty slot. The names {"", "Key", ""} add one item and leave the
        // chest open, while three empty names lead to the closing below.
        if (!itemNameList[slot].empty()) {
            objectInvDatabase->AddItem(itemNameList[slot], itemCountList[slot]);
            hasItems = true;
        }
    }
    // Set for an empty chest too, and before the wait for the light, so the chest counts as filled
    // at once.
    objectInvDatabase->filledChestStreaming = true;
    if (!hasItems) {
        // Closing the chest puts its light out, so the light has to be there first.
        co_await until([this] { return static_cast<bool>(lightReal); });
        MakeChestNonInteractable();
    }
}

// Hooks for the kinds, in which the base has nothing to do

void ObjectReal::ObjectUpdate() {}
void ObjectReal::ObjectLateUpdate() {}
void ObjectReal::SimulateRb(bool /*isSimulated*/, bool /*changeStatus*/) {}
void ObjectReal::ObjectCollide(Ref<PlayfieldObject> /*collidingObject*/, bool /*isTrigger*/) {}
void ObjectReal::ObjectCollideStay(Ref<PlayfieldObject> /*collidingObject*/, bool /*isTrigger*/) {}
void ObjectReal::ObjectExit(Ref<PlayfieldObject> /*collidingObject*/, bool /*isTrigger*/) {}
void ObjectReal::ObjectCollideWall(Ref<Node> /*collidingObject*/, bool /*isTrigger*/) {}
void ObjectReal::Trap(Ref<Agent> /*myAgent*/) {}
void ObjectReal::DamagedObject(Ref<PlayfieldObject> /*damagerObject*/, int /*damageAmount*/) {}
void ObjectReal::DestroyMe3() {}
void ObjectReal::StartFireInObject() {}
void ObjectReal::StopFireInObject(Ref<Agent> /*myAgent*/) {}
void ObjectReal::TossObjectPickUp() {}
void ObjectReal::NPCUseObject(Ref<Agent> /*interactingNPC*/, Ref<PlayfieldObject> /*extraObject*/) {}
void ObjectReal::TreasureBonus(Ref<Agent> /*myAgent*/) {}
void ObjectReal::SetLightBrightness() {}

}  // namespace gorvanth
