#include "core/pools_scene.h"

namespace gorvanth {

PoolsScene::PoolsScene() = default;

PoolsScene::~PoolsScene() = default;

void PoolsScene::onCreate() NOT_BUILT()

void PoolsScene::onStart() NOT_BUILT()

void PoolsScene::SetupWalls() NOT_BUILT()

Ref<Node> PoolsScene::SpawnWall(bool isFront, wallMaterialType myWallMaterial, Vec3 myPos, Shared<TileData> myTileData,
    int streamingSize, int streamingOffset, bool buildingStreamingChunk) NOT_BUILT({})

Ref<Node> PoolsScene::MakeWallPiece(int group, Vec3 position) NOT_BUILT({})

void PoolsScene::ResetPool() NOT_BUILT()

void PoolsScene::ResetEditingPool() NOT_BUILT()

int PoolsScene::ResetWallPool() NOT_BUILT(0)

void PoolsScene::ResetWallGroup(int i) NOT_BUILT()

void PoolsScene::DebugWallCount() NOT_BUILT()

Ref<Node> PoolsScene::SpawnObjectReal(std::string objectRealName, std::string objectRealPrefab, Vec3 spawnPosition)
    NOT_BUILT({})

void PoolsScene::ResetObjectReal(Ref<ObjectReal> myObjectReal, Shared<ObjectRealPool> myPool) NOT_BUILT()

void PoolsScene::ResetObjectRealStreamingExtras(Ref<ObjectReal> myObjectReal, Shared<ObjectRealPool> myPool) NOT_BUILT()

void PoolsScene::ResetObjectRealRemoveFromLists(Ref<ObjectReal> myObjectReal) NOT_BUILT()

void PoolsScene::RemoveObjectReal(Ref<ObjectReal> myObjectReal) NOT_BUILT()

void PoolsScene::ResetPoolObjectReal() NOT_BUILT()

void PoolsScene::ResetPoolObjectRealClient() NOT_BUILT()

void PoolsScene::TransferObjectRealPool(Ref<ObjectReal> myObjectReal, std::string originalObjectType,
    std::string newObjectType) NOT_BUILT()

std::string PoolsScene::GetObjectPrefabName(std::string_view objectType, Vec2 myPos, std::string_view dir, int extraVar)
    NOT_BUILT({})

Ref<Node> PoolsScene::SpawnAgent(std::string agentName, Vec3 spawnPosition) NOT_BUILT({})

void PoolsScene::RemoveAgent(Ref<Agent> myAgent, bool callClientToRemove, bool reset) NOT_BUILT()

void PoolsScene::RemoveAgent2(Ref<Agent> myAgent, bool reset) NOT_BUILT()

void PoolsScene::RemoveAgent3(Ref<Agent> myAgent) NOT_BUILT()

void PoolsScene::ResetAgent(Ref<Agent> myAgent, bool reset) NOT_BUILT()

void PoolsScene::ResetPoolAgent() NOT_BUILT()

void PoolsScene::ResetLocalPoolAgent() NOT_BUILT()

Routine PoolsScene::WaitToRecycleAgent(Ref<Node> myObject, Ref<Agent> myAgent) NOT_BUILT({})

Routine PoolsScene::WaitToRemoveAgent(Ref<Agent> myAgent) NOT_BUILT({})

Routine PoolsScene::WaitToRemoveAgentLocal(Ref<Agent> myAgent) NOT_BUILT({})

void PoolsScene::RemovePlayfieldObject(Ref<Node> obj, bool callClientToRemove) NOT_BUILT()

Routine PoolsScene::WaitToRemovePlayfieldObject(Ref<Node> obj) NOT_BUILT({})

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
