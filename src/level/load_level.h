#pragma once

#include <functional>
#include <limits>
#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Builds each level, from its seed to the fade-in, and leads from one level to the next.
/// It also runs the AI tick. Every peer builds the same level, so the order of its random draws must not change.
class LoadLevel : public Component {
public:
    LoadLevel();
    ~LoadLevel() override;
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    // The build, in the order of its phases
    Routine loadStuffWait();
    void loadStuff();
    Routine loadStuff2();
    Routine SetupMore();
    void SetupMore2();
    Routine SetupMore2_2();
    void SetupMore3();
    Routine SetupMore3Wait();
    void SetupMore3_2();
    Routine SetupMore3_3();
    void SetupMore4();
    Routine SetupMore4_2();
    void SetupMore5();
    Routine SetupMore5_2();
    Routine Fade();

    // Steps of the build
    /// Restarts the shared generator from the level's seed plus `offset`.
    void Reseed(int offset = 0) const;
    /// Places a chunk object made from the record, and queues copies of its elements for the element passes.
    Ref<Chunk> InstantiateChunkRecord(Shared<ChunkData> data, int startingChunk);
    /// `objectType` is "Door", "WindowNS" or "WindowEW".
    void ClearDoorWindowWalls(std::string objectType, float xPosition, float yPosition);
    void SetupRels();
    Routine DoScanAsync();
    Routine RecentlyStartedLevel();
    void SetNewControl(bool isNew);
    Routine UpdateAIOffsetGroups();

    // Layout
    void CreateInitialMap();
    bool PlaceChunk(std::string chunkExit, int chunkX, int chunkY);
    bool PlaceConnector(int chunkX, int chunkY);
    void PlaceKeyOrTreasure(int newPathSize, bool foundExit, int chunkX, int chunkY);
    void PlaceKeyOrTreasure2(int chunkX, int chunkY);
    void SetMultiChunkID(int chunkIDOld, int chunkIDNew);
    Ref<Node> CreateSingleWall(std::string wallType, Ref<Node> myPlayfieldChunk, Vec3 myPosition);
    bool LevelContainsMayor();
    int FindExtraPlayers() const;
    /// The floor, or what a hand-made level sets in its place.
    int baseDifficulty() const;
    /// The difficulty that scenarios are drawn for, up to 10. The server works it out; a client has been told.
    int settleDifficulty(int debugBonusFloor);

    // Choosing chunks
    void LoadChunkListBasic();
    const List<Shared<ChunkData>>& GetChunkListStreaming() const;
    const List<Shared<ChunkData>>& GetChunkListStreamingBackup() const;
    bool CanUseChunk(Ref<Node> myChunkGo, Shared<ChunkData> myChunkBasic, bool checkSessionData, int randChunkNum,
                     int chunkShape, Vec3 myNewPos);
    Routine FillMapChunks();
    Routine FillMapChunks2();
    Routine FillFloors();

    // Population
    bool WaterToIce() const;
    void SpawnLakeLight(Vec2 centre);
    /// Guards a spot with one or two cops, or with `setNumCops` of them.
    void SpawnCopNearLocation(float x, float y, float nearPosition, float farPosition, int setNumCops = 0);
    void SpawnAssassins(Ref<Agent> targetAgent, int currentDebt);
    void HomeBaseAgentSpawns();
    void TutorialAgentSpawns();
    Routine SpawnEmployedAgentsWait();
    void SpawnEmployedAgents();
    Routine SpawnEmployedAgent(Ref<Agent> employer, int slot);
    Routine SpawnEmployedAgentMult(int slot);
    Routine SpawnStartingFollowers(Ref<Agent> myAgent, int newFollowers, bool bodyguardSpawn, bool mechSpawn);

    // Theme and lighting
    void SetLevelTheme();
    void SetupBasicLevel();
    void SetNormalLighting();
    Routine SetVeskVisionLighting();
    /// Fades the ambient light, by `lerpTime` of what is left each step. An `r` of -1 returns to the level's own.
    void SetNewLightingRenderer(float r, float g, float b, float a, float lerpTime);
    Routine SetNewLightingRenderer2(float r, float g, float b, float a, float lerpTime);
    /// Sets the overlay's colour, in bytes. Four times 99 returns to the level's own.
    void SetNewLightingAmbient(int r, int g, int b, int a);
    Routine ColorCorrectAgent(Ref<Agent> newAgent);

    // On to the next level
    void NextLevel();
    Routine NextLevelDelayed();
    void LoadLevel2();
    void IncreaseLevel();
    void SetNextLevelSkinHair();
    Routine WaitForEveryoneToFinishLevel();
    Routine WaitForEveryoneToFinishLevelClient();
    void ContinueGame();
    Routine ContinueGame2();

    // Restarting and quitting. Level 0 is the home base, 101 the tutorial and 201 the attract mode.
    void RestartGame(int myLevel);
    void RestartGame2();
    void SaveLoadoutChanges();
    Routine WaitForEveryoneToSelectCharacter(int myLevel);
    Routine WaitForEveryoneToSelectCharacter2(int myLevel);
    void QuitToMainMenu(std::string quitReason = {});
    Routine QuitToMainMenu2();
    void QuitToMainMenuClearStuff();
    Routine MultQuitFailSafe();
    void ResetStatics();
    void LoadScene(std::string sceneName);

    // Pacing, in seconds
    float MAX_CHUNK_TIME =
        std::numeric_limits<float>::infinity();  ///< real time that a build loop may take of one frame
    float INVOKE_TIME = 0.01f;                   ///< between two phases

    // Links
    Ref<TileInfo> tileInfo;
    Ref<Quests> quests;
    Ref<Minimap> minimap;
    Ref<Minimap> minimapBig;
    Ref<TileMap> tilemapWalls;
    Ref<TileMap> tilemapWallTops;
    Ref<TileMap> tilemapFloors;
    Ref<TileMap> tilemapFloors2;
    Ref<TileMap> tilemapFloors3;
    Ref<TileMap> tilemapFloors4;
    Ref<TileMap> tilemapLiquid;
    Ref<TileMap> tilemapShadows;
    Ref<TileMap> tilemapOutsideW;
    Ref<TileMap> tilemapOutsideE;
    Ref<TileMap> tilemapOverlays;

    // Seed and kind of level
    int randomSeedNum = 0;
    std::string randomSeedLetter;
    int clientDifficulty = 0;
    bool hasQuests = true;
    bool quickGame = false;
    bool hasSetLevelTheme = false;
    Shared<LevelData> customLevel;
    Shared<CampaignData> customCampaign;
    List<Shared<ChunkPackData>> chunkPacks;
    bool dontUseOnlyChunkPackChunks = false;
    bool doReturnToLevelEditor = false;
    bool revertBackToBasicSpawns = false;

    // Sizes in world units
    static constexpr float tileSize = 0.64f;
    static constexpr float halfTileSize = 0.32f;
    static constexpr float chunkSize = 10.24f;
    static constexpr float halfChunkSize = 5.12f;
    float levelSizePixels = 0;  ///< the side of the level

    // The layout, in cells
    Grid<Shared<MapChunk>> mapChunkArray;
    int levelSizeAxis = 10;
    int levelSizeMax = 30;
    int levelSize = 0;
    int levelNorth = 0;
    int levelSouth = 0;
    int levelEast = 0;
    int levelWest = 0;
    float levelSizeModifier = 0;
    bool squareMap = false;
    bool placedKey1 = false;
    bool placedKey2 = false;
    bool placedKey3 = false;

    // Chunks to choose from
    List<Ref<Node>> chunkList;
    List<Shared<ChunkData>> chunkListBasic;
    List<Shared<ChunkData>> chunkListBasicBackup;

    // Chunks chosen
    List<Ref<Chunk>> levelChunks;
    Ref<Chunk> staticChunk;  ///< of a level that is one fixed chunk
    List<Ref<Node>> usedChunksThisLevel;
    List<Shared<ChunkData>> usedChunksThisLevelBasic;
    List<int> usedChunksBeforeLevelLoad;
    bool placedDeportationCenter = false;
    bool placedConfiscationCenter = false;
    bool placedPodiumPark = false;
    bool placedMayorOffice = false;
    bool placedMayorHouse = false;

    // Elements still to be placed
    List<Ref<Node>> spawners;
    List<Shared<SpawnerBasic>> spawnersBasic;
    List<Ref<Chunk>> startingChunkReals;  ///< parallel to `spawnersBasic`
    List<Shared<OneOfEachTracker>> oneOfEachList;
    List<Ref<Door>> doorsMakeHard;

    // How far the build has got
    bool startedLoadStuff2 = false;
    bool allChunksFilled = false;
    bool startedSetupMore = false;
    bool setupInitialWalls = false;
    bool readyForSetupMore2 = false;
    bool startedSetupMore3 = false;
    bool startedSetupMore4 = false;
    bool recentlyStartedLevel = false;
    bool spawnFromPreviousLevel = false;
    bool creatingMultPlayerAgent = false;
    bool passedFirstLevelClient = false;
    bool loadedPoolAgents = false;
    bool spawningAgentPool = false;
    bool settingUpInitialStreamingObjects = false;
    bool waitingForCompletedRebuildChangedObjectsOverTime = false;

    // Templates of the world objects that the tile grid puts on bars and barbed-wire tiles
    std::string agentPrefab = "Agent";
    std::string itemPrefab = "Item";
    std::string patrolPointPrefab = "PatrolPoint";
    std::string barsPrefab = "Bars";
    std::string barbedWirePrefab = "BarbedWire";

    // What this level has
    bool hasLakes = false;
    bool hasLockdownWalls = false;
    bool hasFlameGrates = false;
    bool hasTracks = false;
    bool didComeFromElevator = false;
    bool replaceCopWithGangbanger = false;
    bool setSecretWerewolf = false;
    bool setArsonist = false;
    bool shapeshifterSpawned = false;
    bool levelContainsMayor = false;
    bool setLevelContainsMayor = false;

    // Listeners told, as a level is set up, whether it is the home base
    List<std::function<void()>> _on_level_is_homebase;
    List<std::function<void()>> _on_level_is_not_homebase;

    // AI tick
    Array<List<Ref<Agent>>, 6> AIOffsetGroups;
    int curAIOffsetGroup = 0;
    float totalAISpeedOffset = 0;
    RoutineHandle AIOffsetGroupsCoroutine;

    // Lighting
    Color originalLightingRendererColor;
    Color originalLightingAmbientColor;
    Color newLightingRendererColor;
    bool settingNewLightingRenderer = false;

    // Leaving the level
    bool switchingLevel = false;
    bool continueGame = false;
    bool restartingGame = false;
    bool quittingToMainMenu = false;
    bool waitingForEveryoneToSelectCharacter = false;
    bool reallyMustDoSceneChange = false;
    bool mustInvalidateSave = false;
    bool mustDepleteContinue = false;
    std::string switchLevelMessage;

    // The looks that players take into the next level, by player number
    Array<std::string, 10> nextHairType;
    Array<std::string, 10> nextHairColor;
    Array<std::string, 10> nextFacialHairType;
    Array<std::string, 10> nextFacialHairColor;
    Array<std::string, 10> nextSkinColor;
    Array<Color, 10> nextHairColor32;
    Array<Color, 10> nextFacialHairColor32;
    Array<Color, 10> nextSkinColor32;
    Array<Shared<SaveCharacterData>, 10> nextCustomData;
};

}  // namespace gorvanth
