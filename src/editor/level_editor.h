#pragma once

#include <array>
#include <cstdint>

#include "core/fwd.h"
#include "editor/level_editor_tile.h"
#include "engine/engine.h"

namespace gorvanth {

class LevelEditorMenus;
class LevelEditorSprites;
class LevelEditorTile;

/// The editor of chunks, levels, chunk packs and campaigns: a stack of tile maps with one record behind every cell of
/// every layer, the tools that draw and select on them, the property panel beside them and the files they are saved
/// to. It does nothing unless the game controller's `levelEditing` is set.
class LevelEditor : public Component {
public:
    using Tile = Shared<LevelEditorTile>;
    using TileList = List<Shared<LevelEditorTile>>;

    LevelEditor();
    ~LevelEditor() override;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onFixedUpdate() override;

    // The canvas: the parent of the twelve maps and their sprite collections
    Ref<Node> levelEditorTileMaps;
    const LevelEditorSprites* objectSprites = nullptr;
    const LevelEditorSprites* itemSprites = nullptr;
    const LevelEditorSprites* floorSprites = nullptr;
    const LevelEditorSprites* wallSprites = nullptr;
    const LevelEditorSprites* agentSprites = nullptr;
    const LevelEditorSprites* interfaceSprites = nullptr;

    // The maps, and the objects that draw them: switching one of those off hides its layer
    Ref<TileMap> tilemapBackground;
    Ref<TileMap> tilemapFloor;
    Ref<TileMap> tilemapFloor2;
    Ref<TileMap> tilemapFloor3;
    Ref<TileMap> tilemapWall;
    Ref<TileMap> tilemapPatrolPoint;
    Ref<TileMap> tilemapItem;
    Ref<TileMap> tilemapLight;
    Ref<TileMap> tilemapObject;
    Ref<TileMap> tilemapAgent;
    Ref<TileMap> tilemapDivider;
    Ref<TileMap> tilemapSelectionBox;
    Ref<Node> tilemapBackgroundRenderData;
    Ref<Node> tilemapFloorRenderData;
    Ref<Node> tilemapFloor2RenderData;
    Ref<Node> tilemapFloor3RenderData;
    Ref<Node> tilemapWallRenderData;
    Ref<Node> tilemapPatrolPointRenderData;
    Ref<Node> tilemapItemRenderData;
    Ref<Node> tilemapLightRenderData;
    Ref<Node> tilemapObjectRenderData;
    Ref<Node> tilemapAgentRenderData;
    Ref<Node> tilemapDividerRenderData;
    Ref<Node> tilemapSelectionBoxRenderData;

    // The records of the canvas, each layer's in row-major order
    TileList levelEditorTiles;
    TileList selectedTiles;
    TileList wallTiles;
    TileList floorTiles;
    TileList floorTiles2;
    TileList floorTiles3;
    TileList objectTiles;
    TileList agentTiles;
    TileList lightTiles;
    TileList patrolPointTiles;
    TileList itemTiles;
    TileList chunkTiles;
    /// What the cells of each layer draw with, in the order of the layers above.
    std::array<LevelEditorTileLayer, 10> tileLayers;

    // What is being edited
    /// Level mode: one record for each chunk placed on the level, by name.
    List<Shared<ChunkData>> chunkDataLevelList;
    List<Shared<SaveCharacterData>> customCharacterList;
    std::string testingCharacter;
    std::string chunkName;
    std::string levelTitle;
    std::string chunkDescription;
    int chunkShape = 0;
    int chunkShapelevelMode = 0;
    /// Level mode: the chunk that a click places; none for the built-in placeholders.
    Shared<ChunkData> loadedChunkData;
    int chunkIDCount = 0;
    int curLevelTheme = 0;
    /// The load window lists the built-in chunks.
    bool loadingPrefab = false;

    // The pointer
    bool holdingLeftMouse = false;
    bool holdingRightMouse = false;
    bool usingSquare = false;
    bool deselecting = false;
    bool clickedOverInterface = false;
    bool overInterface = false;
    Vec3 squareSelectStart;  ///< world units
    /// The button whose press began the rubber band now held, or -1: a tool switched mid-drag neither applies a band
    /// from an older press nor leaves one drawn.
    int bandButton = -1;
    Vec3 squareSelectEnd;  ///< screen pixels
    int previousMouseTileX = 0;
    int previousMouseTileY = 0;
    float previousMousePosX = 0;
    float previousMousePosY = 0;

    // Modes and layers
    std::string mode;  ///< "Draw" or "Select"
    std::string currentInterface;
    std::string currentLayer;
    bool showingOneLayer = false;
    bool levelMode = false;
    bool campaignMode = false;
    bool chunkPacksMode = false;
    bool placingStartTiles = false;
    bool autoToggling = false;
    std::string curLongDescriptionText;

    // The question, the notification and the load list's kind
    std::string yesNoType;
    std::string yesNoInfo;
    Ref<ButtonHelper> yesNoButtonHelper;
    bool recentYesNoChoice = false;
    std::string curNotificationType;
    std::string scrollingMenuType;

    // The settings of the level, campaign or pack being edited
    List<std::string> curLevelFeatures;
    List<std::string> curLevelMutators;
    std::string curLevelDisaster;
    std::string curLevelMusic;
    int curLevelDifficulty = 0;
    bool curRandomizeLevelContent = false;
    bool curRandomizeQuests = false;
    /// True forbids teleporting in the level.
    bool curAllowTeleport = false;
    bool curUseOnlyChunkPacks = false;
    List<std::string> curLevelNameList;
    List<Shared<LevelData>> curLevelList;
    List<Shared<ChunkPackData>> curChunkPackToCampaignList;
    List<std::string> curCampaignMutatorList;
    std::string curCampaignCharacter;
    std::string curCampaignCharacter2;
    std::string curCampaignCharacter3;
    std::string curCampaignCharacter4;
    List<Shared<ChunkData>> curChunkPackList;
    std::uint64_t curPublishedFileID = 0;  ///< 0: not shared yet
    std::string curPublishedFileName;
    int curVersionNum = 0;
    Shared<SaveCharacterData> curCustomCharacterData;
    Shared<SaveCharacterData> curCustomCharacterData2;
    Shared<SaveCharacterData> curCustomCharacterData3;
    Shared<SaveCharacterData> curCustomCharacterData4;
    /// The campaign's floor that the level list fills, from 0.
    int curStackNum = 0;
    /// A custom character to test-play with; none for `testingCharacter`.
    Shared<SaveCharacterData> testingCustomCharacterData;
    /// The music row under the pointer.
    std::string tempLevelMusic;

    // Sharing
    std::string workshopTitle;
    std::string workshopDescription;
    bool submittingWorkshopContent = false;

    // Parts of the screen
    Ref<LevelEditorMenus> levelEditorMenus;
    Ref<ChunkLoadBasic> chunkLoadBasic;
    Ref<Node> chunkSelectionBox;
    Ref<Node> chunkSelectionBox2;
    Ref<RectNode> squareSelect;
    Ref<RectNode> squareSelect2;
    Ref<Label> modeText;
    Ref<Label> interfaceTypeText;
    Ref<Node> loadingBlocker;
    Ref<Node> otherText;
    Ref<Node> fileButtons;
    Ref<Node> playSettingsButtons;
    Ref<Node> drawSelectButton;
    Ref<Node> playButton;
    Ref<Node> playSettingsButton;
    Ref<Node> helpScreenButton;
    Ref<Node> helpScreenButtonPlay;
    Ref<Node> lightingButton;
    Ref<Label> lightingButtonText;
    Ref<Node> levelThemeChunkButton;
    Ref<Node> staticChunkDifficultyButton;
    Ref<Label> staticChunkDifficultyText;
    Ref<Node> loadPrefabButton;
    Ref<Node> loadDownloadsButton;
    Ref<Node> objectTypeButtons;
    Ref<Node> modeButtons;
    Ref<Node> chunksButton;
    Ref<Node> levelsButton;
    Ref<Node> campaignsButton;
    Ref<Node> chunkPacksButton;
    Ref<Node> chunkEditingButtons;
    Ref<Node> wallsButton;
    Ref<Node> floorsButton;
    Ref<Node> floors2Button;
    Ref<Node> floors3Button;
    Ref<Node> objectsButton;
    Ref<Node> agentsButton;
    Ref<Node> lightsButton;
    Ref<Node> patrolPointsButton;
    Ref<Node> itemsButton;
    Ref<Node> levelEditingButtons;
    Ref<Node> campaignEditingButtons;
    Ref<Node> chunkPackEditingButtons;
    Ref<Node> campaignBackground;
    Ref<Node> chunkPackBackground;
    Ref<Node> levelEditorInterfaces;
    Ref<Node> wallInterface;
    Ref<Node> floorInterface;
    Ref<Node> objectInterface;
    Ref<Node> agentInterface;
    Ref<Node> lightInterface;
    Ref<Node> patrolPointInterface;
    Ref<Node> itemInterface;
    Ref<Node> chunkInterface;
    Ref<Node> initialSelection;
    Ref<InputField> chunkShapeField;
    Ref<Node> yesNoSelection;
    Ref<Label> yesNoText;
    Ref<Label> yesNoWarningText;
    Ref<Node> extraBackground;
    Ref<Node> notification;
    Ref<Label> notificationText;
    Ref<Node> helpScreen;
    Ref<Label> helpScreenText;
    Ref<ScrollBar> scrollBarHelp;
    /// The window that held the keys and the pads in the last frame, and where the pads pointed then.
    Ref<Node> keysWindow;
    Vec2 windowPadPush;
    /// The row of the load list that the keys and the pads point at (-1 for none), and the list it is a row of.
    int loadKeysRow = -1;
    std::string loadKeysMenuType;
    Ref<Node> longDescription;
    /// Where a sign's or a person's long text is typed.
    Ref<InputField> longDescriptionText;
    Ref<Node> workshopSubmission;
    Ref<Node> workshopSubmissionOverlay;

    // The load list
    Ref<Node> loadMenu;
    Ref<ScrollBar> scrollBarLoad;
    Ref<Node> scrollViewLoad;
    Ref<Node> contentLoad;
    Ref<ScrollerController> scrollerControllerLoad;
    Ref<Node> detailsLoad;
    Ref<Label> detailsTextTitleLoad;
    Ref<Label> detailsTextDescriptionLoad;
    Ref<Image> detailsTextImageLoad;
    Ref<Image> detailsTextImageColor;
    Ref<Node> chunkPreviewImage;
    Ref<Node> loadMenuCancelButton;
    Ref<Node> loadMenuExtraButton;
    Ref<Label> loadInstructions;
    List<Shared<ButtonData>> buttonsDataLoad;
    int numButtonsLoad = 0;
    /// Where each list of the load window was scrolled to.
    List<float> loadScrollbarPosAll;

    // The property panel's fields; all of them are in `inputFieldList` too
    List<Ref<InputField>> inputFieldList;
    Ref<InputField> chunkDescriptionField;
    Ref<InputField> chunkSpecialTypeField;
    Ref<InputField> chunkNameField;
    Ref<InputField> levelTitleField;
    Ref<InputField> tileNameWall;
    Ref<InputField> spawnChanceWall;
    Ref<InputField> ownedByIDWall;
    Ref<InputField> extraVarWall;
    Ref<InputField> multipleInChunkWall;
    Ref<InputField> tileNameFloor;
    Ref<InputField> spawnChanceFloor;
    Ref<InputField> ownedByIDFloor;
    Ref<InputField> extraVarFloor;
    Ref<InputField> multipleInChunkFloor;
    Ref<InputField> prisonFloor;
    Ref<InputField> layerFloor;
    Ref<InputField> directionFloor;
    Ref<InputField> tileNameObject;
    Ref<InputField> spawnChanceObject;
    Ref<InputField> importantObject;
    Ref<InputField> ownedByIDObject;
    Ref<InputField> extraVarObject;
    Ref<InputField> extraVarStringObject;
    Ref<InputField> extraVarString2Object;
    Ref<InputField> extraVarString3Object;
    Ref<InputField> directionObject;
    Ref<InputField> oneOfEachSceneObject;
    Ref<InputField> tileNameAgent;
    Ref<InputField> spawnChanceAgent;
    Ref<InputField> spawnChance2Agent;
    Ref<InputField> spawnChance3Agent;
    Ref<InputField> importantAgent;
    Ref<InputField> ownerIDAgent;
    Ref<InputField> extraVarAgent;
    Ref<InputField> extraVarStringAgent;
    Ref<InputField> extraVarString2Agent;
    Ref<InputField> extraVarString3Agent;
    Ref<InputField> extraVarString4Agent;
    Ref<InputField> defaultGoalAgent;
    Ref<InputField> protectsPropertyAgent;
    Ref<InputField> patrolNumAgent;
    Ref<InputField> directionAgent;
    Ref<InputField> scenarioChunkAgent;
    Ref<InputField> scenarioChoiceAgent;
    Ref<InputField> tileNameLight;
    Ref<InputField> spawnChanceLight;
    Ref<InputField> lightSizeLight;
    Ref<InputField> lightSizeMedXLight;
    Ref<InputField> lightSizeMedYLight;
    Ref<InputField> onlyFullLight;
    Ref<InputField> onlyMedLight;
    Ref<InputField> tileNamePatrolPoint;
    Ref<InputField> spawnChancePatrolPoint;
    Ref<InputField> patrolNumPatrolPoint;
    Ref<InputField> pointNumPatrolPoint;
    Ref<InputField> tileNameItem;
    Ref<InputField> spawnChanceItem;
    Ref<InputField> ownedByIDItem;
    Ref<InputField> objectCountItem;
    Ref<InputField> tileNameChunk;
    Ref<InputField> tileNameChunkSelect;
    Ref<InputField> rotationChunk;
    Ref<InputField> directionXChunk;
    Ref<InputField> directionYChunk;
    Ref<InputField> specificQuestChunk;
    Ref<Label> chunkShapeText;
    Ref<Node> chunkPreviewImageEditor;
    List<Ref<Node>> questSelectionBoxes;

    // The canvas
    /// Rebuilds the canvas for the current mode and chunk shape.
    void CreateTiles();
    void CreateTileLayer(std::string tileLayerName);
    /// Empties every record and every map and draws the backdrop.
    void ClearAllTiles();
    /// Draws one record's sprite in its map, without rebuilding the map.
    void SetTileImage(Tile myTile);
    void ShowAllLayers();
    void ShowOneLayer();
    /// Every map of the canvas made visible again after a run of changes.
    void BuildAllTiles();

    // Steps of the canvas
    /// The records of a layer; none for a name that is no layer.
    TileList* layerTiles(std::string_view layer);
    void drawBackdrop();
    /// All twelve maps, the backdrop's among them.
    void BuildAllMaps();
    List<Ref<Node>> elementRenderData() const;
    /// The map of a layer; none for "Level".
    Ref<TileMap> layerMap(std::string_view layer) const;
    /// Level mode's Draw: puts the chosen chunk down with its main cell here.
    void placeChunk(Tile myTile);

    // Layer buttons
    void PressedWallsButton();
    void PressedFloorsButton();
    void PressedFloors2Button();
    void PressedFloors3Button();
    void PressedObjectsButton();
    void PressedAgentsButton();
    void PressedLightsButton();
    void PressedPatrolPointsButton();
    void PressedItemsButton();
    void DeactivateInterfaces();

    // Tools
    void EnterDrawMode();
    void EnterSelectMode();
    void SwitchDrawSelect();
    void LeftClickAction(Tile myTile);
    void RightClickAction(Tile myTile);
    void SelectTile(Tile myTile, bool doInterfaceUpdate);
    void DeselectTile(Tile myTile, bool doInterfaceUpdate);
    void ClearSelections(bool setDefaults);
    void SelectAll(Tile selectedTile);
    void DeleteSelections();
    void ClearTileLevelMode(Tile myTile);
    void SelectTileLevelModeGraphics(Tile myTile);
    /// Empties a chunk's footprint on the nine element layers. `reallyClearing` turns walls back into border.
    void ClearTileRanges(int xPos, int yPos, int myShape, int myRotation, bool reallyClearing);
    void ClearTileRange(TileList& tileList, bool inBetweenTiles, int xPos, int yPos, int myShape, int myRotation,
                        bool reallyClearing);
    Tile FillTile(Tile myTile, Shared<SpawnerBasic> mySpawner);
    void CreateRandomizedChunk(std::string myName, int myShape, int xPos, int yPos, bool doBuildAll);
    /// The rugs of an empty or randomised chunk, turned as given rather than as the chunk panel says.
    void drawPlaceholderChunk(const std::string& myName, int myShape, int xPos, int yPos, int rotation);
    static bool CompareTiles(const LevelEditorTile& tile1, const LevelEditorTile& tile2);

    // The view and the pointer
    Tile GetTile();
    Tile GetTile(Vec3 mousePos, bool hasPos);
    void EnteredTile();
    void PressedMouseButton(int buttonNum);
    void HeldMouseButton(int buttonNum);
    void ReleasedMouseButton(int buttonNum);
    bool InputFieldFocused() const;
    void ScrollN();
    void ScrollS();
    void ScrollE();
    void ScrollW();
    void ZoomIn();
    void ZoomOut();
    void SetInitialCameraPos();
    /// Places the view for the current mode as the editor's scene fades in.
    void PositionCamera();
    void PointerEnteredInterface();
    void PointerLeftInterface();
    void PointerPressedInterface(int button);
    void PointerReleasedInterface(int button);

    // The property panel
    void UpdateInterface(bool setDefaults);
    void SetNameText(Ref<InputField> field, std::string text, std::string table);
    void SetCheckbox(Ref<InputField> field, std::string text);
    void CheckedCheckbox(std::string checkboxType);
    std::string GetTileName() const;
    void SetTileName();
    void SetSpawnChance();
    void SetSpawnChance2();
    void SetSpawnChance3();
    void SetOwnedByID();
    void SetOwnerID();
    void SetExtraVar();
    void SetExtraVarString();
    void SetExtraVarString2();
    void SetExtraVarString3();
    void SetExtraVarString4();
    void SetImportant();
    void SetDirection();
    void SetOneOfEachScene();
    void SetMultipleInChunk();
    void SetPrison();
    void SetFloorLayer();
    void SetPatrolNum();
    void SetPointNum();
    void SetObjectCountNum();
    void SetDefaultGoal();
    void SetProtectsProperty();
    void SetLightSize();
    void SetLightSizeMedX();
    void SetLightSizeMedY();
    void SetOnlyFull();
    void SetOnlyMed();
    void SetScenarioChunk();
    void SetScenarioChoice();
    void SetRotation();
    void SetDirectionX();
    void SetDirectionY();
    void SetChunkName();
    void SetLevelTitle();
    void SetChunkDescription();
    void SetQuest();
    void ClearQuest(Tile tile);
    void SetQuests();
    void ClearQuests();

    // Chunk files
    /// Builds a chunk from the canvas and sends it to its file, to the built-in chunks or to those of a test play.
    Shared<ChunkData> SaveChunkData(bool saveToFile, bool saveToPrefab);
    static Shared<SpawnerBasic> FillSpawner(Shared<SpawnerBasic> mySpawner, const LevelEditorTile& myTile);
    /// Draws a chunk onto the canvas; in level mode at a chunk cell, turned and mirrored as `myTile` says.
    void LoadChunkData(Shared<ChunkData> data, int xPos, int yPos, bool doBuildAll, Tile myTile);
    void LoadData(std::string myFileName);
    void LoadChunkFromFile(std::string chunkName, Ref<ButtonHelper> myButtonHelper);
    void LoadFromPrefab(std::string myChunkName);
    void LoadChunkFromPrefab(std::string chunkName, Ref<ButtonHelper> myButtonHelper);
    bool CheckCanSave();
    bool ChunkNameUsed(std::string_view myChunkName) const;
    static bool LevelNameUsed(std::string_view myLevelName);
    void PressedSave();
    void PressedSave2();
    void PressedNewButton();
    void SaveFilesToPrefab();
    /// The chunk preview of the chunk panel.
    void FillChunkPreviewWindow(Shared<ChunkData> myChunkData, bool editorPreview);

    // Levels, packs and campaigns
    bool CanSaveCampaign();
    bool CanSaveLevel();
    bool CanSaveChunkPack();
    /// Builds the record from the editor; writes it, or hands it to the level builder for a test play.
    Shared<CampaignData> SaveCampaign(bool saveToFile);
    Shared<LevelData> SaveLevel(bool saveToFile);
    Shared<ChunkPackData> SaveChunkPack(bool saveToFile);
    /// Reads a level file without touching the editor; empty when there is none or it cannot be read.
    Shared<LevelData> LoadFileLevel(std::string fileName);
    /// Opens a level in the editor, or with `lightLoad` adds it to the open campaign.
    void LoadLevelData(std::string myFileName, bool lightLoad);
    /// Opens a pack in the editor, or with `lightLoad` adds it to the open campaign.
    void LoadChunkPack(std::string myFileName, bool lightLoad);
    void LoadCampaignData(std::string myFileName);
    void PressedLoadLevelButton(Ref<ButtonHelper> cell);
    void PressedLoadCampaignButton(Ref<ButtonHelper> cell);
    void PressedLoadChunkPackButton(Ref<ButtonHelper> cell);

    // The load window and the lists it shows
    void PressedLoad();
    void PressedLoadPrefab();
    void PressedLoadDownloads();
    void PressedLoadLevels();
    void PressedLoadCampaigns();
    void PressedLoadLevelListCampaign();
    void PressedLoadLevelThemesChunk();
    void PressedCancelLoad();
    void PressedExtraLoad();
    void DeactivateLoadMenu();
    void CloseLongDescription();
    void PressedLoadChunksPrefab();
    void PressedLoadChunksFile();
    void PressedLoadChunkPackChunks();
    void PressedLoadChunkPackDownloads();
    void PressedLoadChunkPacksToCampaign();
    void PressedLoadCampaignStack();
    /// Prepares and shows the window for the current list; every list builder calls it first.
    void ActivateLoadMenu();
    /// The slot of the current list in `loadScrollbarPosAll`, or -1.
    int GetScrollBarNum() const;
    Routine SetScrollBarPlacement();
    Routine MakeButtonsVisible2();
    void OpenLoadCampaign();
    void OpenLoadLevel();
    void OpenLoadChunkPack();
    void OpenLoadLevelListCampaign();
    void CreateLoadList();
    void CreateLoadListPrefab();
    void CreateCampaignStack();
    void OpenLoadExtra(List<Shared<ChunkData>> myChunkList);
    /// Loads the chunk of a picked row into the chunk canvas, asking first unless a new chunk's shape is being chosen.
    void PressedChunkButton(Ref<ButtonHelper> cell);

    // The value lists
    void PressedLoadObjects();
    void PressedLoadAgents();
    void PressedLoadItems();
    void PressedLoadWalls();
    void PressedLoadFloors();
    void PressedLoadLights();
    void PressedLoadLevelFeatures();
    void PressedLoadLevelThemes();
    void PressedLoadDisasters();
    void PressedLoadMusic();
    void PressedLoadDifficulty();
    void PressedLoadQuests();
    void PressedLoadMutatorsLevel();
    void PressedLoadMutatorsCampaign();
    void PressedLoadCharactersCampaign();
    void PressedLoadCharactersCampaign2();
    void PressedLoadCharactersCampaign3();
    void PressedLoadCharactersCampaign4();
    void PressedLoadCharactersTesting();
    void PressedLoadGoalList();
    void PressedLoadDirectionList();
    void PressedLoadProtectsProperty();
    void PressedChunkDescriptionButton();
    void PressedChunkSpecialTypeButton();
    void PressedLoadExtraVarList();
    void PressedLoadExtraVarStringList();
    void PressedLoadExtraVarString2List();
    void PressedLoadExtraVarString3List();
    void PressedLoadExtraVarString4List();
    void CreateObjectList();
    void CreateAgentList();
    void CreateItemList();
    void CreateWallList();
    void CreateFloorList();
    void CreateLightList();
    void CreateLevelFeatureList();
    void CreateLevelThemeList();
    void CreateDisasterList();
    void CreateMusicList();
    void CreateDifficultyList();
    void CreateQuestList();
    void CreateMutatorListLevel();
    void CreateMutatorListCampaign();
    void CreateCharacterList();
    void CreateGoalList();
    void CreateDirectionList();
    void CreateProtectsPropertyList();
    void CreateChunkDescriptionList();
    void CreateChunkSpecialTypeList();
    void CreateExtraVarsDoorList();
    void CreateExtraVarsFlameGrateList();
    void CreateExtraVarsLaserEmitterList();
    void CreateExtraVarsElevatorList();
    void CreateExtraVarsStringChestList();
    /// The rows of a value list: group 1 sorted, group 2 sorted after it, group 3 as given.
    void OpenObjectLoad(List<std::string> group1, List<std::string> group2, List<std::string> group3);
    static List<std::string> CreateLevelFeatureListSlums();
    static List<std::string> CreateLevelFeatureListIndustrial();
    static List<std::string> CreateLevelFeatureListPark();
    static List<std::string> CreateLevelFeatureListDowntown();
    static List<std::string> CreateLevelFeatureListUptown();
    static List<std::string> CreateLevelFeatureListMayorVillage();
    void OpenLongDescription(std::string descriptionType);
    void PressedLongDescriptionOK();

    // Refreshing copies inside containers, extracting them, and sharing
    void ExtractChunks();
    void ExtractChunksPack();
    void ExtractLevels();
    void ExtractChunkPacks();
    void ExtractCustomCharacters();
    void RefreshChunks();
    void RefreshChunksPack();
    void RefreshLevels();
    void RefreshChunkPacks();
    void RefreshCustomCharacters();
    void RefreshChunksInLevels();
    void RefreshChunksInCampaigns();
    void RefreshChunksInChunkPacks();
    void RefreshLevelsInCampaigns();
    void RefreshChunkPacksInCampaigns();
    void PressedRefreshChunksInLevels();
    void PressedRefreshChunksInCampaigns();
    void PressedRefreshChunksInChunkPacks();
    void PressedRefreshLevelsInCampaigns();
    void PressedRefreshChunkPacksInCampaigns();
    void PressedRefreshChunks();
    void PressedRefreshChunksPack();
    void PressedRefreshLevels();
    void PressedRefreshChunkPacks();
    void PressedRefreshCustomCharacters();
    void PressedExtractChunks();
    void PressedExtractChunksPack();
    void PressedExtractLevels();
    void PressedExtractChunkPacks();
    void PressedExtractCustomCharacters();
    Routine ExtractChunks2(List<Shared<ChunkData>> myChunkList, std::string myDataPath);
    Routine ExtractLevels2(List<Shared<LevelData>> myLevelList, std::string myDataPath);
    Routine ExtractChunkPacks2(List<Shared<ChunkPackData>> myChunkPackList, std::string myDataPath);
    Routine ExtractCustomCharacters2(List<Shared<SaveCharacterData>> myCustomCharacterList, std::string myDataPath);
    void OpenWorkshopSubmission();
    void CloseWorkshopSubmission();
    void PressSubmitWorkshopContent();
    void PressSubmitWorkshopTosButton();
    void SubmitWorkshopContent();
    Routine SubmitWorkshopContentWait();
    void SubmitWorkshopContent2();
    /// The store has opened the item's update: fills it and sends it.
    void SubmitWorkshopContent3();
    void FinishedWorkshopSubmit();
    void WorkshopFail(std::string failReason);
    void PressedPlayButton();

    // Menus and play settings
    void PressedFileButton();
    void PressedPlaySettingsButton();
    void PressedModeButton();
    void HideFileButtons();
    void HidePlaySettingsButtons();
    void HideModeButtons();
    void HideTopMenus();
    void PressedLightingButton();
    void PressedStaticChunkDifficultyButton();
    void PressedRandomizeLevelContentList();
    void PressedRandomizeQuests();
    void PressedAllowTeleport();
    void PressedUseOnlyChunkPacks();
    void CreateRandomizeLevelContentList();
    void CreateRandomizeQuestsList();
    void CreateAllowTeleportList();
    void CreateUseOnlyChunkPacksList();

    // Dialogs
    void OpenYesNoSelection(std::string type, std::string info = {}, Ref<ButtonHelper> buttonHelper = {});
    void PressedYesButton();
    void PressedNoButton();
    void OpenNotification(std::string type, std::string info = {});
    void PressedNotificationOK();
    void CloseNotification();
    void OpenHelpScreen(std::string helpScreenType);
    void CloseHelpScreen();
    void PressedInitialSelectionOKButton(std::string myShape);
    /// Return, the arrows and the pads' buttons and steps on the window that stands over the editor, each frame;
    /// true when a pad's back asks for what Escape does.
    bool readWindowKeys();
    /// The same for the load list: the arrows step through its rows and its buttons; true for a pad's back.
    bool readLoadListKeys(Vec2 step);

    // Modes
    void PressedChunksButton();
    void PressedLevelsButton();
    void PressedCampaignsButton();
    void PressedChunkPacksButton();
    void PressedChunksButton2();
    void PressedLevelsButton2();
    void PressedCampaignsButton2();
    void PressedChunkPacksButton2();

    // Test play and the lists, which come back here
    /// Ends a test play.
    void ReturnToLevelEditor();
    void PressedScrollingMenuButton(Ref<ButtonHelper> myButtonHelper);
    void ShowDetails(Ref<ButtonHelper> myButtonHelper);
};

}  // namespace gorvanth
