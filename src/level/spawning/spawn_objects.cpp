// Making world objects outside the element spawners of the chunks.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/layers.h"
#include "core/pools_scene.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "level/spawning/spawn_support.h"
#include "level/streaming/streaming_world.h"
#include "level/streaming/world_data_object.h"
#include "net/network_server.h"
#include "net/object_mult_agent.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

using namespace spawning;

namespace {

constexpr float kFloorObjectDepth = -0.3f;
constexpr float kSpriteLift = -0.000001f;
constexpr float kDirtyWallsSeconds = 1.5f;

/// Things further up the map lie deeper.
float depthAt(float y) {
    // Comes to y / 1000 plus the base depth, so y = 50 adds 0.05. Since y is a float, nothing is
    // cut off by the division.
    return y * 100 / 100000 + Consts::zObjects;
}

// With pools in use the pool scene supplies the object and may return one that has lived before,
// which is why spawnObjectReal resets its name, chunk and origin.
Ref<ObjectReal> obtainObject(const std::string& objectType, Vec3 spot) {
    const std::string templateName = gc->gameResources->objectPrefabDic[objectType];
    if (gc->objectPools) {
        return gc->poolsScene->SpawnObjectReal(objectType, templateName, spot)->get<ObjectReal>();
    }
    return instantiate(templateName, {.position = spot, .rotation = 0})->get<ObjectReal>();
}

// Keeps x and y and derives z from y. The Floors layer is given on request, or when the object
// lies on the floor and not on the shadow layer; otherwise the sprite's layer is left alone.
void placeInDepth(Ref<ObjectReal> object, bool floorLayerRequested) {
    const Ref<Node> root = object->node();
    root->setPosition({root->position().xy(), depthAt(root->position().y)});
    if (object->spr && (floorLayerRequested || (object->OnFloor && !object->onShadowLayer))) {
        object->spr->sortingLayer = SortingLayer::Floors;
    }
    if (root->childCount() > 0) {
        root->childAt(0)->setLocalPosition({0, 0, kSpriteLift});
    }
}

/// Clients build their copy from these.
void recordStartingShape(Ref<ObjectReal> object) {
    // Either collider may be absent, and its starting values then stay untouched. The sprite is
    // recorded by the object's name, so setObjectName must have run before.
    if (object->objectCollider) {
        object->setStartingBoxColliderSize(object->objectCollider->size());
        object->setStartingBoxColliderOffset(object->objectCollider->offset());
    }
    if (object->objectHitbox) {
        object->setStartingSpriteBoxColliderSize(object->objectHitbox->size());
        object->setStartingSpriteBoxColliderOffset(object->objectHitbox->offset());
    }
    object->setStartingObjectSprite(object->objectName());
}

void announceToClients(Ref<ObjectReal> object) {
    NetworkServer::Spawn(object->node());
    // While the level is still loading, spawning is enough. Later, each player who isn't local has
    // the view of nearby objects refreshed too.
    if (!gc->loadCompleteReally) {
        return;
    }
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (!player->localPlayer) {
            player->oma->RefreshAll();
        }
    }
}

}  // namespace

Ref<ObjectReal> SpawnerMain::spawnObjectReal(Vec3 objectPos, Ref<PlayfieldObject> /*objectSource*/,
                                             std::string objectType, SpawnObjectOptions options) {
    // Only x and y are used for placing; placeInDepth works out z later. The full position is kept
    // in originalPosReal.
    const Ref<ObjectReal> object = obtainObject(objectType, objectPos.xy());
    nameAfterKind(object, objectType);
    object->setObjectName(objectType);
    startOutsideChunks(object);
    object->originalSpawnerPos = {};
    object->originalPosReal = objectPos;
    object->prefabName = objectType;
    if (gc->streamingWorld) {
        object->streamingChunkObjectID = gc->streamingWorldController->GetStreamingChunkObjectIDScattered();
    }
    // Saved data is loaded before blocksView and the collider sizes are read, so what it changes
    // in them is taken into account.
    if (options.worldDataObjects) {
        object->LoadWorldData(options.worldDataObjects, options.worldDataElementPosition);
    }
    if (object->blocksView) {
        object->node()->setLayer(Layer::Wall);
    }
    object->setDirection(options.myDir.empty() ? "S" : options.myDir);
    // Must follow startOutsideChunks, which sets the chunk to 0.
    object->setStartingChunk(gc->tileInfo->GetTileData(objectPos)->chunkID);
    // The request left by AdjustZObject serves one object: exchange reads and clears it together,
    // so the next object doesn't land on the floor layer as well.
    placeInDepth(object, std::exchange(sortingLayerNameFloors, false));

    const bool initialStreaming = gc->loadLevel->settingUpInitialStreamingObjects;
    if (!initialStreaming) {
        gc->tileInfo->DirtyWalls(kDirtyWallsSeconds);
    }
    recordStartingShape(object);
    if (hostingOnline() && !object->simpleObject && !initialStreaming) {
        announceToClients(object);
    }
    return object;
}

// Besides giving a depth, the floor case leaves a request in sortingLayerNameFloors that the next
// spawnObjectReal uses up. beneathPlayer is tested first and leaves no request; it gives the depth
// of a spot two tiles further up.
float SpawnerMain::AdjustZObject(Vec2 myPos, bool onFloor, bool onShadowLayer, bool beneathPlayer) {
    if (beneathPlayer) {
        return depthAt(myPos.y + 2 * kTileSize);
    }
    if (onFloor && !onShadowLayer) {
        sortingLayerNameFloors = true;
        return kFloorObjectDepth;
    }
    return depthAt(myPos.y);
}

}  // namespace gorvanth
