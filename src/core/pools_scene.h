#pragma once

#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/tiles/tile_enums.h"

namespace gorvanth {

/// The world objects made from one template. The first `objectIterator` of them are in use.
struct ObjectRealPool : Record {
    List<Ref<ObjectReal>> objectRealList;
    int objectIterator = 0;
    int objectCount = 0;
};

/// Keeps wall pieces, world objects and agents for reuse, so that a level change makes few new ones.
/// Templates are passed by their registered names.
class PoolsScene : public Component {
public:
    PoolsScene();
    ~PoolsScene() override;

    static constexpr int numWallTypes = 10;
    static constexpr int numWallOffsets = 8;
    static constexpr int bigNumWalls = 100;

    /// Where things wait while they are not in use.
    static constexpr Vec2 kOutOfSight{-100, -100};

    static inline Ref<PoolsScene> poolsScene;
    Ref<GameResources> gr;
    Ref<Node> tr;
    Ref<Node> wallsPoolTr;
    Ref<Node> objectRealsPoolTr;
    bool poolLoaded = false;

    // Wall pieces, in groups: size index * 10 + offset variant
    static constexpr Array<Vec2, numWallTypes> wallSize{{{0.641F, 0.44F},
                                                         {0.52F, 0.44F},
                                                         {0.641F, 0.72F},
                                                         {0.52F, 0.72F},
                                                         {0.52F, 0.88F},
                                                         {0.40F, 0.72F},
                                                         {0.40F, 0.64F},
                                                         {0.40F, 0.88F},
                                                         {0.40F, 0.44F},
                                                         {0.40F, 0.48F}}};
    static constexpr Array<Vec2, numWallOffsets> wallOffset{{{0.06F, 0.04F},
                                                             {0, 0.04F},
                                                             {0, 0.1F},
                                                             {-0.06F, 0.04F},
                                                             {-0.06F, 0.1F},
                                                             {0.06F, 0.1F},
                                                             {0.06F, 0.24F},
                                                             {0, 0.24F}}};
    /// Where a piece's child "LightObstacle" lies: under the wall's top, so that its front catches the light.
    static constexpr Vec2 lightObstaclePosition{0, 0.56F};
    static constexpr Vec2 kWallLightObstacleSize{0.64F, 0.64F};
    /// Size by size, each size's plain piece first and then its eight offset variants.
    static constexpr int kWallTemplateCount = numWallTypes * (numWallOffsets + 1);
    Array<const Template*, kWallTemplateCount> wallLinearPrefabs{};
    Array<const Template*, kWallTemplateCount> wallLinearPrefabsNL{};  // the same without light obstacles
    Array<const Template*, bigNumWalls> wallPrefabs;                   // the template that each group used last
    Array<List<Ref<Node>>, bigNumWalls> wallList;
    Array<List<Ref<Node>>, bigNumWalls> wallLightObstacleList;
    Array<int, bigNumWalls> wallCount;
    Array<int, bigNumWalls> wallIterator;
    static inline int count = 0;  // pieces handed out since the last reset
    bool NLWalls = false;         // use the pieces that cast no shadows
    bool spawnStreamingInitial = false;
    List<Ref<Node>> streamingChunkWallList;

    // World objects, by template name; the local pools serve the multiplayer home base
    Map<std::string, Shared<ObjectRealPool>> objectRealPoolDic;
    Map<std::string, Shared<ObjectRealPool>> objectRealLocalPoolDic;
    List<Ref<ObjectReal>> streamingChunkObjectRealList;

    // Agents: the main pool, the local pool and the helper agents of objects
    List<Ref<Agent>> agentList;
    List<Ref<Agent>> agentLocalList;
    List<Ref<Agent>> objectAgentList;
    int agentIterator = 0;
    int agentCount = 0;
    int agentLocalIterator = 0;
    int agentLocalCount = 0;
    int objectAgentIterator = 0;
    int objectAgentCount = 0;
    int mechEmptyNumber = 0;

    void onCreate() override;
    void onStart() override;

    // Walls
    void SetupWalls();
    Ref<Node> SpawnWall(bool isFront, wallMaterialType myWallMaterial, Vec3 myPos, Shared<TileData> myTileData,
                        int streamingSize, int streamingOffset, bool buildingStreamingChunk);
    /// Adds an active piece from the group's last template.
    Ref<Node> MakeWallPiece(int group, Vec3 position);
    void ResetPool();
    void ResetEditingPool();
    int ResetWallPool();
    void ResetWallGroup(int i);
    static void DebugWallCount();

    // World objects
    Ref<Node> SpawnObjectReal(std::string objectRealName, std::string objectRealPrefab, Vec3 spawnPosition);
    void ResetObjectReal(Ref<ObjectReal> myObjectReal, Shared<ObjectRealPool> myPool);
    void ResetObjectRealStreamingExtras(Ref<ObjectReal> myObjectReal, Shared<ObjectRealPool> myPool);
    void ResetObjectRealRemoveFromLists(Ref<ObjectReal> myObjectReal);
    void RemoveObjectReal(Ref<ObjectReal> myObjectReal);
    void ResetPoolObjectReal();
    void ResetPoolObjectRealClient();
    void TransferObjectRealPool(Ref<ObjectReal> myObjectReal, std::string originalObjectType,
                                std::string newObjectType);
    std::string GetObjectPrefabName(std::string_view objectType, Vec2 myPos, std::string_view dir, int extraVar);

    // Agents
    Ref<Node> SpawnAgent(std::string agentName, Vec3 spawnPosition);
    void RemoveAgent(Ref<Agent> myAgent, bool callClientToRemove, bool reset);
    void RemoveAgent2(Ref<Agent> myAgent, bool reset);
    void RemoveAgent3(Ref<Agent> myAgent);
    void ResetAgent(Ref<Agent> myAgent, bool reset);
    void ResetPoolAgent();
    void ResetLocalPoolAgent();
    /// Clears away the inactive agents in the main pool's places from `agentIterator` on, keeping the places.
    void letGoOfIdleAgents();
    Routine WaitToRecycleAgent(Ref<Node> myObject, Ref<Agent> myAgent);
    Routine WaitToRemoveAgent(Ref<Agent> myAgent);
    Routine WaitToRemoveAgentLocal(Ref<Agent> myAgent);
    void RemovePlayfieldObject(Ref<Node> obj, bool callClientToRemove);
    Routine WaitToRemovePlayfieldObject(Ref<Node> obj);

    // What a client does when the server spawns or removes a thing
    /// The asset ids under which the server spawns the spawner's templates, filled at the first frame.
    std::string agentAssetId;
    std::string itemAssetID;
    std::string factoryObjectAssetID;
    std::string fireAssetID;
    std::string gasAssetID;
    /// One slot for each world-object template of the resources, in their order; empty for one that has no identity.
    List<std::string> objectRealAssetId;
    /// From a world-object template's asset id to the template's name.
    Map<std::string, std::string> objectRealAssetIDDic;
    void RegisterSpawnHandlers();
    Ref<Node> SpawnAgentClient(Vec3 position, std::string assetId);
    Ref<Node> SpawnItemClient(Vec3 position, std::string assetId);
    Ref<Node> SpawnFactoryObjectClient(Vec3 position, std::string assetId);
    Ref<Node> SpawnFireClient(Vec3 position, std::string assetId);
    Ref<Node> SpawnGasClient(Vec3 position, std::string assetId);
    Ref<Node> SpawnObjectRealClient(Vec3 position, std::string assetId);
    void UnSpawnAgentClient(Ref<Node> spawned);
    void UnSpawnItemClient(Ref<Node> spawned);
    void UnSpawnFactoryObjectClient(Ref<Node> spawned);
    void UnSpawnFireClient(Ref<Node> spawned);
    void UnSpawnGasClient(Ref<Node> spawned);
    void UnSpawnObjectRealClient(Ref<Node> spawned);
    Routine SetupItem(Ref<Item> myItem);
    Routine SetupFire(Ref<Fire> myFire);
    Routine SetupGas(Ref<Gas> myGas);

private:
    /// The multiplayer home base keeps its things apart from those of the floors.
    static bool usesLocalPools();
    static void removeFromImportantObjects(Ref<PlayfieldObject> thing);
    bool wallLightsOn() const;
    Ref<Node> spawnObjectAgent(Vec3 spawnPosition);
};

}  // namespace gorvanth
