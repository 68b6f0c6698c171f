#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/consts.h"
#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The kinds of text that the chat filter replaces.
enum class WordFilterMask { None, BadWords };

/// The hub of the game: it runs the start-up chain, links every manager, lists everything alive in the level, and
/// holds the edition and mode flags, the time scales and a few helpers that everybody uses. Reached as `gc`.
class GameController : public Component {
public:
    GameController();
    ~GameController() override;

    static constexpr bool AllowCrossVersionCoop = true;

    // Build
    std::string version;
    std::string versionConsole;
    std::string versionDate;
    std::string dataFolder;
    Ref<PermanentStarter> permanentStarter;
    static inline List<std::string> commandLine;  // the arguments that a store client started the program with

    // Edition
    bool phoneVersion = false;
    bool chineseVersion = false;
    bool freeVersion = false;
    bool demoMode = false;
    bool unlockAtStart = false;
    bool arcadeMode = false;
    bool alphasMode = false;
    bool oneTimeVersion = false;
    bool specialShowVersion = false;
    bool betaBranch = false;
    bool releaseReady = false;
    bool twitchMode = false;
    bool translationFiles = false;
    bool pixelPerfectCanvases = false;

    // Developer switches
    bool debugMode = false;
    bool debugControls = false;
    bool showDebugInfo = false;
    bool screenshotMode = false;
    bool showFPS = false;
    bool testMe = false;
    bool testMe2 = false;
    std::string testAddTrait;  // a trait that every player is given
    bool startInHomeBase = false;
    bool reReradorReady = false;  // logs the steps of releasing mind control

    // Platforms and stores
    bool consoleVersion = false;
    bool fakeConsole = false;
    bool switchVersion = false;
    bool xboxVersion = false;
    bool ps4Version = false;
    bool macVersion = false;
    bool linuxVersion = false;
    bool usingUWP = false;
    bool usingUWPFake = false;
    bool usingGDK = false;
    bool usingGog = false;
    bool usingGalaxy = false;
    bool usingMyDocuments = false;
    /// The relay browser and its custom-content texts, split on '#', in both editions.
    bool usingOldMatchmaking = true;

    // Mode of the running game
    bool multiplayerMode = false;
    bool coopMode = false;
    bool fourPlayerMode = false;
    bool splitScreen = false;
    bool serverPlayer = false;  // this instance has authority over the level; true offline
    bool clientControlling = false;
    Ref<Agent> hostPlayer;
    bool pvp = false;
    bool player1Joy = false;
    bool player2Joy = false;
    bool levelEditing = false;
    bool wasLevelEditing = false;
    bool wasLevelEditingCampaign = false;
    bool wasLevelEditingLevel = false;
    bool wasLevelEditingChunk = false;
    bool allowLevelEditor = false;
    bool customLevel = false;
    bool customCampaign = false;
    bool customRandomLevel = false;
    bool usingCustomCampaignCharacters = false;
    bool cinematic = false;

    // Construction, pooling and flow switches, given by the scene
    bool streamingWorld = false;
    bool basicSpawns = false;
    bool holeLevel = false;
    bool canalHoles = false;
    bool scaledDown = false;
    bool loadPoolsScene = false;
    bool objectPools = false;
    bool agentPools = false;
    bool activePooling = false;
    bool noSceneChanges = false;
    bool noSceneChangeMainMenu = false;
    bool noSceneChangeReturn = false;
    bool logoAnimationOn = false;
    bool pauseOnMenus = false;
    /// The web page of the game's discussion forum; empty while there is none.
    std::string forumAddress;

    // Level settings
    int levelTheme = 0;
    int originalLevelTheme = 0;
    int levelShape = 0;
    std::string levelType;
    std::string levelFeeling;
    std::string originalLevelFeeling;
    std::string staticChunk;
    /// The scenario difficulty, 1 to 3, of a chunk test-played alone from the editor.
    int staticChunkDifficulty = 1;
    std::string scenario;
    int seedNum = 0;
    std::string seedString;
    std::string lightingType = "Full";
    std::string floorName;
    std::string floorNameNum;
    Shared<List<std::string>> challenges = makeShared<List<std::string>>();
    Shared<List<std::string>> originalChallenges =
        makeShared<List<std::string>>();  // both are the very lists of SessionDataBig

    // Options, mirrored from SessionDataBig
    float musicVolume = 0.0f;
    float SFXVolume = 0.0f;
    bool musicOn = false;
    bool SFXOn = false;
    bool screenShakeDisabled = false;
    bool screenShakeHalved = false;
    bool freezeFramesDisabled = false;
    bool damageNumbersDisabled = false;
    bool objectGlowDisabled = false;
    bool autoSortInventory = true;
    bool bloodEnabled = true;
    bool soundWhenUnfocused = false;
    bool outOfFocus = false;
    bool didSetSoundEffectVol = false;
    std::string splitScreenMode = "FullAndSplit";
    std::string splitScreenModeFourPlayer = "Full";
    WordFilterMask bwfMask = WordFilterMask::None;
    List<std::string> bwfSources;  // the languages whose bad words are filtered

    // State of the level
    bool loadComplete = false;
    bool loadCompleteEarly = false;
    bool loadCompleteReally = false;
    bool finishedLevel = false;
    bool finishedCustomCampaign = false;
    bool levelEnded = false;
    bool gameEventsStarted = false;
    bool clientLevelChange = false;
    bool levelTransitioning = false;
    bool levelJustTransitioned = false;
    bool offlineGameStarting = false;
    bool mustDoSceneChange = false;
    bool returningToMainMenu = false;
    bool lockdown = false;
    bool policeLockdown = false;
    bool justEndedLockdown = false;
    bool wanderersNeedRepath = false;
    bool levelHasGlassWall = false;
    bool hideCursor = false;
    bool stopThreeDSounds = false;
    bool waitingForHostToSelect = false;
    bool justFinishedTutorial = false;
    bool tutorialSeeDoctor = false;
    bool justCameFromHomeBase = false;
    bool noCameraSwitch = false;
    bool gettingInvitedToGame = false;
    bool clientRestoringCharacter = false;
    bool clientRestoringCharacterFail = false;
    bool loadedClientData = false;
    bool changeFont = false;
    Ref<Agent> finishedLevelPlayer;
    Ref<Agent> ghostPlayer;
    float timeSinceLoad = 0.0f;
    std::string xID;  // password of the room being joined
    int loadedPlayerColor = 0;

    // Start-up
    bool doLoadUnlockData = false;
    bool doLoadUnlockDataDebug = false;
    bool didWaitForRealStart = false;
    bool realStartDone = false;
    bool awakenedObjects = false;
    bool spawnedDummyAndBackupAgents = false;
    bool didSetD = false;        // the connection test was asked for
    Ref<Agent> tempPlayerAgent;  // stands in for player 1 on the title screen
    std::uint64_t inviteLobby = 0;
    std::uint64_t inviteLobbyGalaxy = 0;

    // Id counters: a new thing takes the value, then increments it. The first ids belong to the reserved agents.
    int UIDCount = 16;
    int agentCount = 16;
    int playfieldObjectCount = 16;
    int bulletCount = 0;
    int itemCount = 0;
    int noiseCount = 0;
    int objectRealCount = 0;
    int chestCount = 0;
    int spawnerCount = 0;
    int lightRealCount = 0;
    int mainGUICount = 0;
    int worldSpaceGUICount = 0;
    int nonClickableGUICount = 0;
    int floorPenaltiesCount = 0;
    int invItemCount = 0;

    // Players and reserved agents
    Ref<Agent> playerAgent;  // player 1; online, the local player
    Ref<Agent> playerAgent2;
    Ref<Agent> playerAgent3;
    Ref<Agent> playerAgent4;
    List<Ref<Agent>> playerAgentList;
    Ref<Agent> dummyAgent;
    List<Ref<Agent>> backupAgent0;
    Ref<Agent> backupAgent1;
    Ref<Agent> backupAgent2;
    Ref<Agent> backupAgent3;
    Ref<Agent> backupAgent4;

    // Things by id
    Map<int, Ref<PlayfieldObject>> playfieldObjectDic;  // by UID; the others by their kind's own id
    Map<int, Ref<Agent>> agentDic;
    Map<int, Ref<Agent>> agentDicWithBackups;
    Map<int, Ref<Bullet>> bulletDic;
    Map<int, Ref<Item>> itemDic;
    Map<int, Ref<Noise>> noiseDic;
    Map<int, Ref<ObjectReal>> chestDic;
    Map<int, Ref<Spawner>> spawnerDic;

    // Agents
    List<Ref<Agent>> agentList;
    List<Ref<Agent>> agentListWithBackups;
    List<Ref<Agent>> activeBrainAgentList;
    List<int> activeBrainAgentListIDs;
    List<Ref<Agent>> lastSawAgentList;
    List<Ref<Agent>> agentFixedUpdateList;
    List<Ref<Agent>> deadAgentList;
    List<Ref<Agent>> butlerBotList;
    List<Ref<Agent>> recentlyHitAgents;

    // Items
    List<Ref<Item>> itemList;
    List<Ref<Item>> wreckageList;
    List<Ref<Item>> moneyList;
    List<Ref<Item>> weaponList;
    List<Ref<Item>> factoryItemList;
    List<Ref<Node>> wreckageList2;  // decorative pieces

    // World objects
    List<Ref<ObjectReal>> objectRealList;
    List<Ref<ObjectReal>> objectRealListWithDestroyed;
    List<Ref<ObjectReal>> objectRealListAnimator;
    List<Ref<ObjectReal>> objectRealListAnimatedSprite;
    List<Ref<ObjectReal>> objectRealListUpdate;
    List<Ref<ObjectReal>> objectRealListLateUpdate;
    List<Ref<ObjectReal>> objectRealListActive;
    List<Ref<ObjectReal>> objectRealListTemp;
    /// Taken off the floor and hidden while it is played; destroyed with the floor.
    List<Ref<ObjectReal>> objectRealListRemoved;
    List<Ref<ObjectReal>> chestList;
    List<Ref<PlayfieldObject>> importantObjectList;
    List<Ref<PlayfieldObject>> objectModifyEnvironmentList;
    List<Ref<Window>> windowList;
    List<Ref<LockdownWall>> lockdownWallList;
    List<Ref<ObjectSprite>> extraObjectSprites;

    // Other things on the playfield
    List<Ref<Bullet>> bulletList;
    List<Ref<Noise>> noiseList;
    List<Ref<Fire>> firesList;
    List<Ref<Gas>> gasesList;
    List<Ref<Explosion>> explosionList;
    List<Ref<Water>> watersList;
    List<Ref<ConveyorBelt>> conveyorBeltList;
    List<Ref<BombFalling>> bombsFallingList;
    List<Ref<Hole>> holeList;
    List<Ref<PatrolPoint>> patrolPointList;
    List<Ref<Danger>> dangerList;
    List<Ref<Danger>> dangerListNoCollider;
    List<Shared<SpawnerBasic>> spawnerBasicList;
    List<Ref<Node>> wallsList;
    List<Ref<Node>> floorPenaltiesList;
    List<Ref<Node>> ownerPropertyList;
    List<Ref<Node>> floorDecalsList;
    List<Shared<ColliderInfo>> collidersList;

    // Sounds, lights and effects
    List<Ref<SoundHelper>> soundHelperList;
    List<Ref<LightReal>> lightRealsList;
    List<Ref<LightReal>> lightRealsAmbientList;
    List<Ref<Node>> lightObstacles;
    List<Ref<Node>> lightSprites;
    List<Vec2> lightObstaclePositions;
    List<Vec2> lightSpritePositions;
    List<Ref<ParticleEffect>> particleEffectsList;

    // Interface pieces
    List<Ref<QuestMarker>> questMarkerList;
    List<Ref<QuestMarkerSmall>> questMarkerSmallList;
    List<Ref<WeaponSelectImage>> weaponSelectImageList;
    List<Ref<ObjectInfo>> objectInfoList;
    List<Ref<ObjectInfo>> objectInfoListAll;
    List<Ref<StatusText>> statusTextList;
    List<Ref<ButtonHelper>> buttonHelpersList;
    List<Ref<MenuButtonHelper>> menuButtonHelpersList;

    // What the run knows about syringes
    List<std::string> syringesIdentified;
    List<std::string> syringeColorsAvailable;
    List<Shared<SyringeReference>> syringeReferences;

    // Time
    float selectedTimeScale = 1.0f;  // what mainTimeScale returns to after a pause
    float mainTimeScale = 1.0f;
    float secondaryTimeScale = kNoTimeScale;
    float prevTimeScale = 0.0f;
    float freezeFrame = kNoFreezeFrame;  // sixtieths of a second left
    bool justEndedFreezeFrame = false;
    float deprocessTimer = 0.0f;  // seconds since a possessed body was last left
    RoutineHandle cameraSwitchCoroutine;

    // Managers on "ScriptObject"
    Ref<Node> scriptObject;
    Ref<Updater> updater;
    Ref<LevelTransition> levelTransition;
    Ref<RandomSelection> rnd;
    Ref<RandomSelection> randomSelection;  // the same component as rnd
    Ref<LoadLevel> loadLevel;
    Ref<SaveLoad> saveLoad;
    Ref<SaveGame> saveGame;
    Ref<SaveConfigs> saveConfigs;
    Ref<SaveLoadStreaming> saveLoadStreaming;
    Ref<Unlocks> unlocks;
    Ref<Stats> stats;
    Ref<BuildMode> buildMode;
    Ref<NameDB> nameDB;
    Ref<SpawnerMain> spawnerMain;
    Ref<PlayerControl> playerControl;
    Ref<TileInfo> tileInfo;
    Ref<Quests> quests;
    Ref<AudioSource> musicPlayer;
    Ref<MouseCursorSet> mouseCursorSet;
    Ref<Cinematics> cinematics;
    Ref<Tutorial> tutorial;
    Ref<Ending> ending;
    Ref<ObjectVars> objectVars;
    Ref<MultFailSafes> multFailSafes;
    Ref<PathStreaming> pathStreaming;
    Ref<StreamingWorld> streamingWorldController;
    Ref<StreamingGen> streamingGen;
    Ref<LevelFeelings> levelFeelingsScript;
    Ref<SteamGog> steamGog;
    Ref<UWPFunctions> uwpFunctions;
    Ref<GDKFunctions> gdkFunctions;
    Ref<AlienFX> alienFX;
    Ref<AnalyticsFunctions> analyticsFunctions;
    Ref<TwitchFunctions> twitchFunctions;

    // Managers on objects of their own
    Ref<GameResources> gameResources;
    Ref<ChunkLoad> chunkLoad;
    Ref<ChunkLoadBasic> chunkLoadBasic;
    Ref<ReadChunks> readChunks;
    Ref<BasicSpawn> basicSpawn;
    Ref<BasicWall> basicWall;
    Ref<BasicFloor> basicFloor;
    Ref<BasicAgent> basicAgent;
    Ref<BasicObject> basicObject;
    Ref<BasicItem> basicItem;
    Ref<BasicLight> basicLight;
    Ref<BasicPatrolPoint> basicPatrolPoint;
    Ref<AudioHandler> audioHandler;
    Ref<ConsoleFunctions> consoleFunctions;
    Ref<SessionData> sessionData;
    Ref<SessionDataBig> sessionDataBig;
    Ref<PoolsScene> poolsScene;
    Ref<NetworkManagerUWP> networkManagerUWP;
    Ref<NetworkManagerB> networkManagerB;
    Ref<LevelEditor> levelEditor;
    Ref<Movie> movie;
    Ref<Node> controlMapper;

    // Landmarks of the level
    Ref<StartingPoint> startingPoint;
    Ref<ExitPoint> exitPoint;
    Ref<Elevator> elevatorUp;
    Ref<Elevator> elevatorDown;

    // Cameras: the single view, then one per player for split screen
    Ref<Node> cameraContainer;
    Ref<Node> cameraContainerS1;
    Ref<Node> cameraContainerS2;
    Ref<Node> cameraContainerS3;
    Ref<Node> cameraContainerS4;
    Ref<CameraScript> cameraScript;
    Ref<CameraScript> cameraScriptS1;
    Ref<CameraScript> cameraScriptS2;
    Ref<CameraScript> cameraScriptS3;
    Ref<CameraScript> cameraScriptS4;

    // Interface roots
    Ref<MainGUI> mainGUI;
    Ref<MainGUI> mainGUI2;
    Ref<MainGUI> mainGUI3;
    Ref<MainGUI> mainGUI4;
    Ref<MenuGUI> menuGUI;
    Ref<WorldSpaceGUI> worldSpaceGUI;
    Ref<WorldSpaceGUI> worldSpaceGUI2;
    Ref<WorldSpaceGUI> worldSpaceGUI3;
    Ref<WorldSpaceGUI> worldSpaceGUI4;
    Ref<Node> worldSpaceGUIMainTr;
    Ref<Node> worldSpaceGUIP1Tr;
    Ref<Node> worldSpaceGUIP2Tr;
    Ref<Node> worldSpaceGUIP3Tr;
    Ref<Node> worldSpaceGUIP4Tr;
    Ref<Node> worldSpaceGUIAltTr;
    Ref<NonClickableGUI> nonClickableGUI;
    Ref<NonClickableGUI> nonClickableGUI2;
    Ref<NonClickableGUI> nonClickableGUI3;
    Ref<NonClickableGUI> nonClickableGUI4;
    Ref<NonClickableGUI> nuggetDisplay;

    // Widgets
    Ref<ProTip> proTip;
    Ref<Minimap> minimap;
    Ref<Minimap> minimapBig;
    Ref<Node> coopMinimapSpot;
    Ref<Clock> clock;
    Ref<Chatlog> chatLog;
    Ref<DialogueBox> dialogueBox;
    Ref<QuestNotification> questNotification;
    Ref<Timer> timer;
    Ref<FPSCounter> fpsCounter;
    Ref<Label> versionText;
    Ref<Label> versionText2;
    Ref<Label> dailyRunText;

    // Holders inside the world-space interface
    Ref<Node> weaponSelectionGO;
    Ref<Node> weaponSelectionGO2;
    Ref<Node> weaponSelectionGO3;
    Ref<Node> weaponSelectionGO4;
    Ref<Node> objectButtonsGO;
    Ref<Node> objectButtonsGO2;
    Ref<Node> objectButtonsGO3;
    Ref<Node> objectButtonsGO4;
    Ref<Node> objectNameDisplayGO;
    Ref<Node> objectNameDisplayGO2;
    Ref<Node> objectNameDisplayGO3;
    Ref<Node> objectNameDisplayGO4;
    Ref<Node> objectInfoNestP1;
    Ref<Node> objectInfoNestP2;
    Ref<Node> objectInfoNestP3;
    Ref<Node> objectInfoNestP4;
    Ref<Node> operatingBarNest;
    Ref<Node> questMarkerNest;
    Ref<Node> agentHealthBarNest;
    Ref<Node> playerIndicatorNest;

    // Parents of spawned things
    Ref<Node> agentsNest;
    Ref<Node> itemsNest;
    Ref<Node> wreckageNest;
    Ref<Node> objectRealsNest;
    Ref<Node> patrolPointsNest;
    Ref<Node> bulletsNest;
    Ref<Node> explosionsNest;
    Ref<Node> firesNest;
    Ref<Node> gasesNest;
    Ref<Node> bombsFallingNest;
    Ref<Node> noisesNest;
    Ref<Node> lightsNest;
    Ref<Node> particleEffectsNest;
    Ref<Node> spawnersNest;
    Ref<Node> soundHelpersNest;
    Ref<Node> wallsNest;
    Ref<Node> holesNest;
    Ref<Node> chunksNest;
    Ref<Node> dangersNest;
    Ref<Node> floorPenaltiesNest;
    Ref<Node> ambientTr;
    Ref<Node> edgeColliders;

    // Sprite tints, set by RealAwake
    Color normalColor;
    Color darkerColor;
    Color lightUpColor;
    Color brightColor;
    Color flashColor;
    Color burntColor;
    Color frozenColor;

    // Fonts
    const Font* pixelFont = nullptr;
    const Font* pixelExpandedFont = nullptr;
    const Font* russianFont = nullptr;
    const Font* aansaFont = nullptr;

    // Engine hooks
    void onCreate() override;
    void onUpdate() override;
    void onLateUpdate() override;

    // Start-up, in the order it runs
    Routine Awake2();
    void Awake3();
    void SetControllersAndLighting();
    void InstantiateNetworkManager();
    void CreateMainPlayerAgent();
    Routine NewStuff2();
    Routine NewStuff3();
    Routine WaitForRealStart();
    void RealStart();
    bool RealStartDone() const { return didWaitForRealStart && realStartDone; }
    void CreateMultPlayerAgent(Ref<Node> object, int playerNumber);
    Ref<Agent> AddMultPlayerDetails(Ref<Node> object, int playerNumber);
    void RealAwake();
    void AwakenObjects();
    /// Puts this scene into the open world or out of it, as a guest does to play in its host's world.
    void SetStreamingWorld(bool streaming);
    void SpawnDummyAndBackupAgents();
    void ReturnToMainMenu();

    // What belongs to a local player, numbered from 1
    bool localCoop() const { return coopMode || fourPlayerMode; }
    /// 1, 2 or 4: a game of three has a fourth agent, which sits out.
    int localPlayerSlots() const { return fourPlayerMode ? kMaxPlayers : (coopMode ? 2 : 1); }
    Ref<Agent> player(int number) const;
    /// The body kept aside for a player slot while the player wears another; none for a number outside 1-4.
    Ref<Agent> backupAgentOf(int number) const;
    Ref<MainGUI> mainGUIOf(int number) const;
    Ref<WorldSpaceGUI> worldSpaceGUIOf(int number) const;
    Ref<NonClickableGUI> nonClickableGUIOf(int number) const;
    Ref<CameraScript> splitCameraOf(int number) const;
    Ref<Node> worldSpaceHolderOf(int number) const;

    // Lookups by UID (GetSpawner: by spawnerID)
    Ref<PlayfieldObject> GetPlayfieldObject(int id) const;
    Ref<Agent> GetAgent(int id) const;
    Ref<Bullet> GetBullet(int id) const;
    Ref<Item> GetItem(int id) const;
    Ref<ObjectReal> GetObjectReal(int id) const;
    Ref<Spawner> GetSpawner(int id) const;

    // Data folders, without a trailing slash
    static const std::string& PhoneRootPath();
    static void setPhoneRootPath(std::string value);
    const std::string& MyDataPath();
    const std::string& OldDataPath();

    // Chance
    bool percentChance(int myChance) const;

    /// One of the arguments, with a single draw. Texts come back as std::string.
    template <class T, class... Rest>
    auto Choose(const T& first, const Rest&... rest) const {
        using Value = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, T>;
        const Value options[] = {Value(first), Value(rest)...};
        return options[chooseIndex(1 + static_cast<int>(sizeof...(rest)))];
    }

    // Questions about the game
    bool hasChallenge(std::string_view challenge) const;
    float FindZPosition(float yPosition) const;
    int FindScenarioDifficulty(Ref<PlayfieldObject> myObject);
    bool SpecialDate(std::string_view dateType) const;
    std::uint64_t hostUserID() const;
    bool isHostPlayer() const;

    // Floor names
    void FloorName(int curLevel, bool quickGame, std::string& nameNum, std::string& nameFloor);
    std::string FloorName(int curLevel);
    std::string FloorName(int floor, int level);
    /// The district's name and the level's number, which the first floor's beginner's name leaves aside.
    std::string DistrictFloorName(int floor, int level) const;
    void findFloorName();

    // Telling owners and the police what somebody did
    void OwnCheckPosition(Ref<Agent> otherAgent, Vec2 myPosition, int strikes);
    void OwnCheck(Ref<Agent> otherAgent, Ref<Node> affected, std::string ownCheckType, int strikes,
                  Ref<Fire> fire = {});
    void EnforcerAlert(Ref<Agent> criminal, float noiseDist, Vec2 noisePos, int numStrikes);
    void EnforcerAlertAttack(Ref<Agent> criminal, Ref<Agent> victim, float noiseDist, Vec2 noisePos = {});

    // The stock market
    void ChangeStockPrice(std::string changeType);
    void SetMainStockPrice();
    int FindStockMoney(int myMoney);

    // Timers that callers start on the controller
    Routine FireAgentCollisionTimer(Ref<Agent> myAgent);
    Routine RecentlyHitAgent(Ref<Agent> myAgent, float timeAmount);

    // Time scale and camera
    void SetTimeScale();
    void SetTimeScaleZero();
    void FreezeFrames(int numFrames);
    Routine SetSecondaryTimeScale(float amount, float myTime);
    void ScreenShake(float time, float offset, Vec2 myPos, Ref<Agent> myAgent);
    void ScreenBump(float bumpTimeTotal, int bumpOffset, Ref<Agent> myAgent);
    void CameraSwitch();

    // Cursor, fonts and title texts
    void SetCursorLocked(bool isLocked);
    void SetCursorVisible(bool isVisible);
    void ChangeLanguage(std::string myLanguage);
    void SetFont(Ref<Label> myText);
    void ChangeFont();
    void ChangeFontProtip();
    std::string linuxFixString(std::string_view originalString) const;
    void SetVersionText();
    void SetDailyRunText();

    // Store invitations
    void JoinLobbyAtStart(std::string myLobbyString);
    Routine JoinLobbyAtStart2(std::string myLobbyString);
    void JoinLobbyAtStartGalaxy(std::string myLobbyString);
    Routine JoinLobbyAtStartGalaxy2(std::string myLobbyString);
    void OnGameLobbyJoinRequested(std::uint64_t lobbyID, std::uint64_t friendID);
    /// The store calls this for every lobby whose data has arrived.
    void OnGetLobbyInfo(std::uint64_t lobbyID);
    /// The store's join of a lobby readies the network test of the desktop edition.
    void SetDTest();

private:
    static int chooseIndex(int count);

    /// No run is under way and none is about to start.
    bool inTitleState() const;
    std::string editionFolderName() const;
    void PrepareTitleState();
    void CheckSavedRuns();
    void LinkNetworkManager();
    /// Takes an agent that is not part of the level out of the registries that it entered when it was made.
    void Unregister(Ref<Agent> agent, bool keepAsBackup);
    Routine HoldCameraLayout();

    /// The screen's size that the interface was last fitted to; none yet at first.
    int fittedScreenWidth_ = 0;
    int fittedScreenHeight_ = 0;

    static inline std::string _phone_root_path;
    std::string _my_data_path;
    std::string _old_data_path;
};

/// The controller of the running scene; set first thing when it is created.
inline Ref<GameController> gc;

}  // namespace gorvanth
