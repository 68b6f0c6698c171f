/*
 * Hands out world objects by pool name and puts them back into a resting state when they are
 * removed or the level is reset. SpawnObjectReal takes the first idle object of a pool, or makes
 * one when none is idle, and marks it dirty; ResetObjectReal clears that mark and undoes what the
 * object's use has changed. Removal, streaming and the level-wide resets differ in which pools
 * they go through and in what they do to the lists around that one step. GetObjectPrefabName is
 * separate and only works out a template name from type, facing and place.
 */
#include "core/pools_scene.h"

#include "core/consts.h"
#include "core/game_controller.h"
#include "engine/paths/path_area.h"
#include "items/inv_database.h"
#include "level/chunk.h"
#include "level/load_level.h"
#include "net/network_identity.h"
#include "net/network_server.h"
#include "net/object_mult_object.h"
#include "quests/quests.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/objects/object_vars.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

using ObjectPools = Map<std::string, Shared<ObjectRealPool>>;

// True on the server and on a client that has control. A peer for which this is false gets its
// positions by replication, apart from simple objects.
bool decidesPlacement() {
    return gc->serverPlayer || gc->clientControlling;
}

Ref<ObjectReal> makeObject(std::string_view templateName, Vec3 position) {
    const Ref<ObjectReal> object = instantiate(templateName, {.position = position, .rotation = 0})->get<ObjectReal>();
    // A new object starts out dirty, since ResetObjectReal returns at once for one that isn't.
    object->dirtyObject = true;
    return object;
}

// The position is set before the node wakes, so the recycle steps already see the new place
// wherever this peer decides it.
void reuseObject(Ref<ObjectReal> object, Vec3 position) {
    if (decidesPlacement()) {
        object->node()->setPosition(position);
    }
    object->node()->setActive(true);
    object->dirtyObject = true;
    object->RecycleAwake();
    object->RecycleStart();
    // On a client only simple objects are placed here; the others follow their replicated position.
    if (!decidesPlacement() && object->simpleObject) {
        object->node()->setPosition(position);
    }
}

// Idle objects start at objectIterator, so a returned one queues up behind those that already
// wait.
void moveToEnd(ObjectRealPool& pool, Ref<ObjectReal> object) {
    pool.objectRealList.remove(object);
    pool.objectRealList.add(object);
}

void resetPools(PoolsScene& pools, const ObjectPools& map, bool onClient) {
    for (const auto [name, pool] : map) {
        // Copied before the loop because ResetObjectReal lowers objectIterator on each call. With
        // 4 in use, a loop reading the live value would stop after two objects, at index 2.
        const int inUse = pool->objectIterator;
        for (int index = 0; index < inUse; ++index) {
            const Ref<ObjectReal> object = pool->objectRealList[index];
            guarded(onClient ? "Error in ResetObjectRealClient: " : "Error in ResetObjectReal: ",
                    describe(object) + (onClient ? "" : " - " + name), [&] { pools.ResetObjectReal(object, pool); });
        }
        // An object that was no longer dirty returned early and did not lower the count, so it is
        // set to zero outright.
        pool->objectIterator = 0;
    }
}

// Looks one tile away on the four straight sides; neither the tile itself nor the diagonals count.
bool touchesOutdoors(Vec2 position) {
    return std::ranges::any_of(std::array<Vec2, 4>{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}},
                               [&](Vec2 side) { return !gc->tileInfo->IsIndoors(position + side * kTileSize); });
}

}  // namespace

PoolsScene::PoolsScene() = default;

PoolsScene::~PoolsScene() = default;

void PoolsScene::onCreate() {
    gr = gc->gameResources;
    if (gc->loadPoolsScene) {
        // A later instance destroys its own node and leaves the static reference on the first one.
        if (poolsScene && poolsScene != this) {
            destroy(node());
        } else {
            poolsScene = this;
            tr = node();
            wallsPoolTr = tr->find("WallsPool");
            objectRealsPoolTr = tr->find("ObjectRealsPool");
            poolLoaded = true;
        }
    }
    SetupWalls();
}

void PoolsScene::onStart() {
    // Reads the spawner and the template list through gc, so both have to be there by the first
    // frame.
    RegisterSpawnHandlers();
}

// Worked out from gc at each call and not remembered in the object. An object returns to the map
// it came from only if the answer is still the same as at its spawn.
bool PoolsScene::usesLocalPools() {
    return gc->multiplayerMode && (gc->levelType == "HomeBase" || gc->justCameFromHomeBase);
}

void PoolsScene::removeFromImportantObjects(Ref<PlayfieldObject> thing) {
    for (const Ref<Chunk> chunk : gc->loadLevel->levelChunks) {
        chunk->importantObjects.remove(thing);
    }
}

Ref<Node> PoolsScene::SpawnObjectReal(std::string objectRealName, std::string objectRealPrefab, Vec3 spawnPosition) {
    Shared<ObjectRealPool>& entry =
        (usesLocalPools() ? objectRealLocalPoolDic : objectRealPoolDic).getOrAdd(objectRealName);
    // A name asked for the first time has an empty slot, which gets its pool here.
    if (!entry) {
        entry = makeShared<ObjectRealPool>();
    }
    const Shared<ObjectRealPool> pool = entry;

    // What is handed out leaves its pool, and is destroyed at the level's end.
    Ref<ObjectReal> object;
    if (pool->objectIterator >= pool->objectCount) {
        object = makeObject(objectRealPrefab, spawnPosition);
    } else {
        object = pool->objectRealList[pool->objectIterator];
        // objectIterator stays as it is, because the next idle object slides into the freed index.
        // With 0 in use and a count of 3, the object at index 0 goes out and the count becomes 2.
        pool->objectRealList.removeAt(pool->objectIterator);
        --pool->objectCount;
        if (object) {
            reuseObject(object, spawnPosition);
        } else {
            object = makeObject(objectRealPrefab, spawnPosition);
            logError("Pool Object Null, created new object: {}", describe(object));
        }
    }
    // Set after the recycle steps of a reused object, so nothing they do to these marks can last.
    object->dontRecycleOrDestroy = true;
    object->mustDestroyNotRecycle = true;
    return object->node();
}

void PoolsScene::ResetObjectReal(Ref<ObjectReal> myObjectReal, Shared<ObjectRealPool> myPool) {
    // Clearing the mark while testing it makes a second reset harmless: the count is not lowered
    // twice, nor is the node unspawned twice.
    if (!std::exchange(myObjectReal->dirtyObject, false)) {
        return;
    }
    const Ref<Node> root = myObjectReal->node();
    if (const Ref<PathArea> area = myObjectReal->graphUpdateScene; area && area->enabled()) {
        area->apply();
    }
    root->setActive(false);

    // Read before RevertAllVars, which may change it; the unspawning below needs the value from
    // the object's use.
    const bool wasSimple = myObjectReal->simpleObject;
    if (myObjectReal->objectInvDatabase) {
        myObjectReal->objectInvDatabase->RevertAllVars();
    }
    if (myObjectReal->objectSprite) {
        myObjectReal->objectSprite->RevertAllVars();
    }
    myObjectReal->RevertAllVars();
    if (const Ref<ObjectMultObject> component = myObjectReal->objectMultObject) {
        component->playersObserving.clear();
        if (component->networkIdentity) {
            component->networkIdentity->observers.clear();
        }
    }
    if (const Ref<PlayfieldObject> helper = myObjectReal->pathingHelper; helper && helper->node()->activeSelf()) {
        // The tag has to be set first, as apply works with the values the area holds at that
        // moment.
        helper->graphUpdateScene->setTag = 0;
        helper->graphUpdateScene->apply();
    }
    myObjectReal->stopAllRoutines();
    // Its breaking may still be settling on the shared runner; that belongs to the life that has just ended.
    std::exchange(myObjectReal->removingObjectRealLateOnRunner, {}).stop();
    if (!gc->levelTransitioning) {
        root->setPositionXY(kOutOfSight);
        removeFromImportantObjects(myObjectReal);
    }
    if (gc->multiplayerMode && !wasSimple && gc->serverPlayer) {
        NetworkServer::UnSpawn(root);
    }
    // Stops at zero because SpawnObjectReal never raised the count for what it handed out.
    myPool->objectIterator = std::max(myPool->objectIterator - 1, 0);
}

void PoolsScene::ResetObjectRealStreamingExtras(Ref<ObjectReal> myObjectReal, Shared<ObjectRealPool> myPool) {
    // Has to come before the count is taken from the list's size, so that this object is included.
    moveToEnd(*myPool, myObjectReal);
    // A handed-out object left the list, so coming back it counts again; else the pool never hands it out.
    myPool->objectCount = myPool->objectRealList.size();
    ResetObjectRealRemoveFromLists(myObjectReal);
}

void PoolsScene::ResetObjectRealRemoveFromLists(Ref<ObjectReal> myObjectReal) {
    gc->playfieldObjectDic.remove(myObjectReal->UID);
    for (List<Ref<ObjectReal>>* list :
         {&gc->objectRealList, &gc->objectRealListActive, &gc->objectRealListAnimator,
          &gc->objectRealListAnimatedSprite, &gc->objectRealListUpdate, &gc->objectRealListLateUpdate}) {
        list->remove(myObjectReal);
    }
    gc->quests->RemoveObjectFromQuestLists(myObjectReal);
}

void PoolsScene::RemoveObjectReal(Ref<ObjectReal> myObjectReal) {
    // It goes back to the pools it was handed out from: on the home base of a network game, and on the floor after
    // it, those are the local ones, where the others may have no pool of its name at all.
    Map<std::string, Shared<ObjectRealPool>>& pools = usesLocalPools() ? objectRealLocalPoolDic : objectRealPoolDic;
    // The name is looked up before the reset, while the object's fields are still those of its
    // use.
    const Shared<ObjectRealPool> pool = pools[myObjectReal->objectName()];
    ResetObjectReal(myObjectReal, pool);
    moveToEnd(*pool, myObjectReal);
}

void PoolsScene::ResetPoolObjectReal() {
    resetPools(*this, usesLocalPools() ? objectRealLocalPoolDic : objectRealPoolDic, false);
}

void PoolsScene::ResetPoolObjectRealClient() {
    resetPools(*this, objectRealPoolDic, true);
}

void PoolsScene::TransferObjectRealPool(Ref<ObjectReal> myObjectReal, std::string originalObjectType,
                                        std::string newObjectType) {
    // An object that was handed out is in no pool, so there is nothing to move.
    const Shared<ObjectRealPool> from = objectRealPoolDic.getOr(originalObjectType);
    // Only the main pools are searched. The new type's pool must exist already, since none is made
    // here.
    if (originalObjectType == newObjectType || !from || !from->objectRealList.contains(myObjectReal)) {
        return;
    }
    const Shared<ObjectRealPool> to = objectRealPoolDic[newObjectType];
    from->objectRealList.remove(myObjectReal);
    --from->objectIterator;
    --from->objectCount;
    // The object must be one in use: it goes to the front, inside the range that objectIterator
    // covers, and both counts move with it. A target with 2 of 5 in use ends with 3 of 6, and its
    // idle objects still follow those in use.
    to->objectRealList.insert(0, myObjectReal);
    ++to->objectIterator;
    ++to->objectCount;
}

std::string PoolsScene::GetObjectPrefabName(std::string_view objectType, Vec2 myPos, std::string_view dir,
                                            int extraVar) {
    const std::string kind(objectType);
    const auto& settings = gc->objectVars->objectVarDic;
    // East and west share one turned template, named with a "B" if the settings know that name;
    // otherwise the plain name serves.
    if ((settings.getOr(kind).fourDirection || kind == "LockdownWall") && oneOf(dir, {"E", "W"})) {
        return settings.contains(kind + "B") ? kind + "B" : kind;
    }
    if (!oneOf(kind, {"Door", "Window"})) {
        return kind;
    }
    // Windows never count as outer, and a peer that doesn't decide placement gets the inner name
    // whatever the surroundings.
    const bool outerDoor = kind == "Door" && decidesPlacement() &&
                           (touchesOutdoors(myPos) || extraVar == 1 || (extraVar >= 7 && extraVar <= 10));
    struct Suffixes {
        std::string_view facing;
        const char* outer;
        const char* inner;
    };
    // A door facing north becomes "DoorF" when outer and "DoorB" when inner, and an inner one
    // facing south stays "Door". A facing that is not in the table leaves the name unchanged.
    constexpr Suffixes kSuffixes[] = {{"N", "F", "B"}, {"E", "G", "C"}, {"W", "H", "D"}, {"S", "E", ""}};
    for (const Suffixes& row : kSuffixes) {
        if (row.facing == dir) {
            return kind + (outerDoor ? row.outer : row.inner);
        }
    }
    return kind;
}

}  // namespace gorvanth
