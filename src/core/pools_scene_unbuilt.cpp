/*
 * Gives the spawn, unspawn and setup methods of PoolsScene their bodies through the NOT_BUILT
 * macro. A spawn method takes a position and an asset id and returns a node; the unspawn method of
 * the same kind takes a node back. Methods with a result pass {} to the macro and void ones pass
 * nothing, so the argument has to follow the return type.
 */
#include "core/pools_scene.h"

namespace gorvanth {

void PoolsScene::RegisterSpawnHandlers() NOT_BUILT()

Ref<Node> PoolsScene::SpawnAgentClient(Vec3 position, std::string assetId) NOT_BUILT({})

Ref<Node> PoolsScene::SpawnItemClient(Vec3 position, std::string assetId) NOT_BUILT({})

Ref<Node> PoolsScene::SpawnFactoryObjectClient(Vec3 position, std::string assetId) NOT_BUILT({})

Ref<Node> PoolsScene::SpawnFireClient(Vec3 position, std::string assetId) NOT_BUILT({})

Ref<Node> PoolsScene::SpawnGasClient(Vec3 position, std::string assetId) NOT_BUILT({})

Ref<Node> PoolsScene::SpawnObjectRealClient(Vec3 position, std::string assetId) NOT_BUILT({})

void PoolsScene::UnSpawnAgentClient(Ref<Node> spawned) NOT_BUILT()

void PoolsScene::UnSpawnItemClient(Ref<Node> spawned) NOT_BUILT()

void PoolsScene::UnSpawnFactoryObjectClient(Ref<Node> spawned) NOT_BUILT()

void PoolsScene::UnSpawnFireClient(Ref<Node> spawned) NOT_BUILT()

void PoolsScene::UnSpawnGasClient(Ref<Node> spawned) NOT_BUILT()

void PoolsScene::UnSpawnObjectRealClient(Ref<Node> spawned) NOT_BUILT()

Routine PoolsScene::SetupItem(Ref<Item> myItem) NOT_BUILT({})

Routine PoolsScene::SetupFire(Ref<Fire> myFire) NOT_BUILT({})

Routine PoolsScene::SetupGas(Ref<Gas> myGas) NOT_BUILT({})

}  // namespace gorvanth
