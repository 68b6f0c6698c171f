// What a network client does when the host spawns or removes one of the pooled things: the client takes its copy from
// its own pools and hands it back to them. The host spawns each template under the asset id that the template gives
// its network identity, which is the template's own name.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/pools_scene.h"
#include "engine/render/sprite_renderer.h"
#include "items/item.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "level/spawning/spawn_support.h"
#include "net/network_client.h"
#include "weapons/fire.h"
#include "weapons/gas.h"
#include "world/objects/object_real.h"

namespace gorvanth {

namespace {

std::string assetIdOf(const Template* prefab) {
    return prefab != nullptr ? prefab->name() : std::string();
}

/// A spawn that comes while the client leaves, or after it has left the game, makes nothing but that error.
bool spawnAllowed(std::string_view error) {
    if (!gc->loadLevel->quittingToMainMenu && gc->multiplayerMode) {
        return true;
    }
    logError("{}", error);
    return false;
}

/// While the client leaves, the scene change takes care of what is left.
bool leaving() {
    return gc->loadLevel->quittingToMainMenu;
}

Ref<Node> takeFromPool(const Template* prefab, Vec3 position) {
    return spawning::take(prefab, {.position = position});
}

/// An item or a factory object: nothing of it shows until its state has come, and it sets itself up at the end of the
/// frame.
Ref<Node> takeItemFromPool(PoolsScene& pools, const Template* prefab, Vec3 position) {
    const Ref<Node> node = takeFromPool(prefab, position);
    const Ref<Item> item = node->get<Item>();
    item->itemImage->setSprite("Clear");
    pools.start(pools.SetupItem(item));
    return node;
}

}  // namespace

void PoolsScene::RegisterSpawnHandlers() {
    const SpawnerMain& spawner = *gc->spawnerMain;
    const Ref<PoolsScene> pools(this);
    agentAssetId = assetIdOf(spawner.agentPrefab);
    NetworkClient::RegisterSpawnHandler(
        agentAssetId, [pools, id = agentAssetId](Vec3 at) { return pools->SpawnAgentClient(at, id); },
        [pools](Ref<Node> spawned) { pools->UnSpawnAgentClient(spawned); });
    itemAssetID = assetIdOf(spawner.itemPrefab);
    NetworkClient::RegisterSpawnHandler(
        itemAssetID, [pools, id = itemAssetID](Vec3 at) { return pools->SpawnItemClient(at, id); },
        [pools](Ref<Node> spawned) { pools->UnSpawnItemClient(spawned); });
    factoryObjectAssetID = assetIdOf(spawner.factoryObjectPrefab);
    NetworkClient::RegisterSpawnHandler(
        factoryObjectAssetID,
        [pools, id = factoryObjectAssetID](Vec3 at) { return pools->SpawnFactoryObjectClient(at, id); },
        [pools](Ref<Node> spawned) { pools->UnSpawnFactoryObjectClient(spawned); });
    fireAssetID = assetIdOf(spawner.firePrefab);
    NetworkClient::RegisterSpawnHandler(
        fireAssetID, [pools, id = fireAssetID](Vec3 at) { return pools->SpawnFireClient(at, id); },
        [pools](Ref<Node> spawned) { pools->UnSpawnFireClient(spawned); });
    gasAssetID = assetIdOf(spawner.gasPrefab);
    NetworkClient::RegisterSpawnHandler(
        gasAssetID, [pools, id = gasAssetID](Vec3 at) { return pools->SpawnGasClient(at, id); },
        [pools](Ref<Node> spawned) { pools->UnSpawnGasClient(spawned); });

    // One slot for each world-object template, in the list's order; one that no template answers to stays empty.
    const List<std::string>& templates = gc->gameResources->objectPrefabList;
    objectRealAssetId.clear();
    objectRealAssetIDDic.clear();
    for (int index = 0; index < templates.size(); ++index) {
        objectRealAssetId.add({});
        const Template* prefab = Template::find(templates[index]);
        if (prefab == nullptr) {
            continue;
        }
        const std::string id = assetIdOf(prefab);
        objectRealAssetId[index] = id;
        objectRealAssetIDDic.set(id, prefab->name());
        NetworkClient::RegisterSpawnHandler(
            id, [pools, id](Vec3 at) { return pools->SpawnObjectRealClient(at, id); },
            [pools](Ref<Node> spawned) { pools->UnSpawnObjectRealClient(spawned); });
    }
}

Ref<Node> PoolsScene::SpawnAgentClient(Vec3 position, std::string /*assetId*/) {
    if (!spawnAllowed("Tried to spawn Agent after disconnect")) {
        return {};
    }
    return SpawnAgent({}, position);
}

Ref<Node> PoolsScene::SpawnItemClient(Vec3 position, std::string /*assetId*/) {
    if (!spawnAllowed("Tried to spawn Item after disconnect")) {
        return {};
    }
    return takeItemFromPool(*this, gc->spawnerMain->itemPrefab, position);
}

Ref<Node> PoolsScene::SpawnFactoryObjectClient(Vec3 position, std::string /*assetId*/) {
    if (!spawnAllowed("Tried to spawn FactoryObject after disconnect")) {
        return {};
    }
    return takeItemFromPool(*this, gc->spawnerMain->factoryObjectPrefab, position);
}

Ref<Node> PoolsScene::SpawnFireClient(Vec3 position, std::string /*assetId*/) {
    if (!spawnAllowed("Tried to spawn Fire after disconnect")) {
        return {};
    }
    const Ref<Node> node = takeFromPool(gc->spawnerMain->firePrefab, position);
    start(SetupFire(node->get<Fire>()));
    return node;
}

Ref<Node> PoolsScene::SpawnGasClient(Vec3 position, std::string /*assetId*/) {
    if (!spawnAllowed("Tried to spawn Gas after disconnect")) {
        return {};
    }
    const Ref<Node> node = takeFromPool(gc->spawnerMain->gasPrefab, position);
    start(SetupGas(node->get<Gas>()));
    return node;
}

Ref<Node> PoolsScene::SpawnObjectRealClient(Vec3 position, std::string assetId) {
    if (!spawnAllowed("Tried to spawn ObjectReal after disconnect")) {
        return {};
    }
    const std::string prefab = objectRealAssetIDDic[assetId];
    return SpawnObjectReal(prefab, prefab, position);
}

void PoolsScene::UnSpawnAgentClient(Ref<Node> spawned) {
    if (leaving()) {
        return;
    }
    const Ref<Agent> agent = spawned->get<Agent>();
    if (agent->playerColor() != 0) {
        destroy(spawned);
    } else if (spawned->activeSelf()) {
        agent->DestroyMe(false);
    }
}

void PoolsScene::UnSpawnItemClient(Ref<Node> spawned) {
    if (!leaving() && spawned->activeSelf()) {
        spawned->get<Item>()->DestroyMe(true);
    }
}

void PoolsScene::UnSpawnFactoryObjectClient(Ref<Node> spawned) {
    UnSpawnItemClient(spawned);
}

void PoolsScene::UnSpawnFireClient(Ref<Node> spawned) {
    if (!leaving()) {
        spawned->get<Fire>()->DestroyMe(true);
    }
}

void PoolsScene::UnSpawnGasClient(Ref<Node> spawned) {
    if (!leaving()) {
        spawned->get<Gas>()->DestroyMe(true);
    }
}

void PoolsScene::UnSpawnObjectRealClient(Ref<Node> spawned) {
    if (leaving()) {
        return;
    }
    const Ref<ObjectReal> object = spawned->get<ObjectReal>();
    if (!object->objectName().empty()) {
        RemoveObjectReal(object);
    }
}

Routine PoolsScene::SetupItem(Ref<Item> myItem) {
    co_await endOfFrame();
    myItem->RecycleAwakeClient();
}

Routine PoolsScene::SetupFire(Ref<Fire> myFire) {
    co_await endOfFrame();
    myFire->RecycleAwakeClient();
}

Routine PoolsScene::SetupGas(Ref<Gas> myGas) {
    co_await endOfFrame();
    myGas->RecycleAwakeClient();
}

}  // namespace gorvanth
