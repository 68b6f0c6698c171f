#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// One entry of the host's ban list, as it travels between peers.
struct BannedPlayerInfo {
    std::uint64_t uid = 0;
    std::string nick;
};

/// What outlasts a run: the chosen mode and characters, the unlocks, and every option. Survives scene loads.
/// The options get their real defaults from the settings loader.
class SessionDataBig : public Component {
public:
    SessionDataBig();
    ~SessionDataBig() override;

    static inline Ref<SessionDataBig> sessionDataBig;

    // State of this record
    bool loaded = false;
    bool gotData = false;  // a game has been started
    bool setupFirstTime = false;
    bool loadedUnlockData = false;
    bool loadedPoolsScene = false;
    bool spawnedGalaxyManager = false;
    bool didInitialInvite = false;
    bool passedAttract = false;
    bool startedFirstGame = false;
    bool progressedToLevel2 = false;
    bool comingFromElevator = false;
    bool copiedWorkshopItems = false;
    int specialLevelFeeling = 0;
    int fourPlayerStarted = 0;

    // The current game
    bool startedGame = false;
    bool coopMode = false;
    bool fourPlayerMode = false;
    bool threePlayer = false;
    bool multiplayerMode = false;
    bool musicOn = false;
    int curLevel = 0;         // 1 to 16
    int curLevelEndless = 0;  // keeps rising past 16
    int curLevelActual = 0;
    int elevatorLevel = -1;  // floor chosen at the home base, -1 for none
    std::string nextLevelType;
    std::string quitToMainMenuReason;
    bool mustSelectCharacter = false;
    bool restoringGame = false;
    bool restoringClientGame = false;
    bool newLanguageNextLevel = false;
    bool cheatMode = false;
    bool extraLifeMode = false;
    bool levelEditing = false;
    bool useCustomLevelChunks = false;
    bool useOnlyChunkPackChunks = false;
    Shared<CampaignData> multCampaignData;
    List<Shared<ChunkPackData>> multChunkPackData;
    List<Ref<Node>> chunkList;
    Shared<List<std::string>> challenges = makeShared<List<std::string>>();
    Shared<List<std::string>> originalChallenges =
        makeShared<List<std::string>>();  // both are shared with the controller
    bool dailyRun = false;
    std::string dailyRunSeed;
    std::string dailyRunDate;
    std::string dailyRunInitialCharacter;
    std::string userSetSeed;

    // Chosen characters
    std::string newCharacter;
    std::string newCharacter2;
    std::string newCharacter3;
    std::string newCharacter4;
    std::string newCharacterSkin;
    std::string newCharacterSkin2;
    std::string newCharacterSkin3;
    std::string newCharacterSkin4;
    Shared<SaveCharacterData> customData1;
    Shared<SaveCharacterData> customData2;
    Shared<SaveCharacterData> customData3;
    Shared<SaveCharacterData> customData4;
    Array<Shared<SaveCharacterData>, 10> homeBaseCustomCharacter;
    List<std::string> customCharacterSlots;
    List<Shared<SaveCharacterData>> customCharacterSlotsDetails;

    // Chosen looks, by player number
    Array<std::string, 10> hairType;
    Array<std::string, 10> hairColor;
    Array<std::string, 10> facialHairColor;
    Array<std::string, 10> facialHairType;
    Array<std::string, 10> skinColor;
    Array<Color, 10> hairColor32;
    Array<Color, 10> facialHairColor32;
    Array<Color, 10> skinColor32;

    // Looks shown in character select, by player (0-3) and entry (0-49)
    Grid<std::string> CShairType;
    Grid<std::string> CShairColor;
    Grid<std::string> CSfacialHairColor;
    Grid<std::string> CSfacialHairType;
    Grid<std::string> CSskinColor;
    Grid<Color> CShairColor32;
    Grid<Color> CSfacialHairColor32;
    Grid<Color> CSskinColor32;
    Array<bool, 50> CSarmorBehindHair;
    Array<bool, 50> CScantShowHair;

    // Starting items
    List<std::string> loadouts1;
    List<std::string> loadouts2;
    List<std::string> loadouts3;
    List<std::string> loadouts4;
    List<std::string> loadoutsForMachine1;
    List<std::string> loadoutsForMachine2;
    List<std::string> loadoutsForMachine3;
    List<std::string> loadoutsForMachine4;
    List<std::string> characterStartingItems1;
    List<std::string> characterStartingItems2;
    List<std::string> characterStartingItems3;
    List<std::string> characterStartingItems4;
    Shared<InvItemLight> storedItem;
    Shared<InvItemLight> storedItem2;
    Shared<InvItemLight> storedItem3;
    Shared<InvItemLight> storedItem4;
    Shared<InvItemLight> storedItem5;

    // Progress, kept in the unlock file
    List<Shared<Unlock>> unlocks;
    List<Shared<Unlock>> extraUnlocks;
    List<Shared<Unlock>> homeBaseUnlocks;
    List<Shared<Unlock>> agentUnlocks;
    List<Shared<Unlock>> bigQuestUnlocks;
    List<Shared<Unlock>> challengeUnlocks;
    List<Shared<Unlock>> floorUnlocks;
    List<Shared<Unlock>> itemUnlocks;
    List<Shared<Unlock>> freeItemUnlocks;
    List<Shared<Unlock>> loadoutUnlocks;
    List<Shared<Unlock>> achievementUnlocks;
    List<Shared<Unlock>> traitUnlocks;
    List<Shared<Unlock>> abilityUnlocks;
    List<Shared<Unlock>> itemUnlocksCharacterCreation;
    List<Shared<Unlock>> traitUnlocksCharacterCreation;
    Array<List<Shared<Unlock>>, 30> loadoutList;
    Array<List<std::string>, 10> rewardConfigConsoleList;
    Array<List<std::string>, 10> traitConfigConsoleList;
    Array<List<std::string>, 10> mutatorConfigConsoleList;
    List<std::string> newRewardQueue;
    List<std::string> newTraitQueue;
    List<Shared<SkinQuest>> skinQuests;
    List<Shared<HighScore>> highScores;
    int totalDeaths = 0;
    int totalWins = 0;
    int totalGamesPlayed = 0;
    int nuggets = 0;
    int loadoutNuggetsSpent = 0;
    std::string lastDailyRun;
    bool finishedTutorial = false;
    bool justFinishedTutorial = false;
    bool tutorialSeeDoctor = false;
    bool viewedReadThis = false;

    // Options, kept in the settings file
    int musicVolume = 0;
    int SFXVolume = 0;
    std::string gameLanguage;
    /// The language that the player chose, while the Chinese edition, a start option, shows its own: the settings file
    /// keeps it for the starts without that option. Empty while the shown language is the chosen one.
    std::optional<std::string> chosenLanguage;
    std::string autoAim;
    std::string fontSelection;
    std::string splitScreenMode;
    std::string splitScreenModeFourPlayer;
    std::string minimapSetting = "AlwaysOn";
    std::string regionSetting;
    bool screenShakeDisabled = false;
    bool screenShakeHalved = false;
    bool freezeFramesDisabled = false;
    bool damageNumbersDisabled = false;
    bool objectGlowDisabled = false;
    bool autoSortInventory = false;
    bool pvp = false;
    bool slowMotionMenus = false;
    bool slowMotionCinematic = false;
    bool autoEquipWeapons = false;
    bool bloodEnabled = false;
    bool alienFXEnabled = false;
    bool soundWhenUnfocused = false;
    bool endLevelTimer = false;
    bool swapMouseButtons = false;
    bool fanTranslationsOn = false;
    bool trackpadMode = false;
    bool showPlayerIdentifier = false;
    bool noShowNPCIdentifier = false;
    bool timerOn = false;
    bool profanityFilter = false;
    bool specialCharacterSizeFitting = false;
    bool usePolishCharacters = false;
    float cameraSpeedKeyboard = 0.0f;
    float cameraSpeedG1 = 0.0f;
    float cameraSpeedG2 = 0.0f;
    float cameraSpeedG3 = 0.0f;
    float cameraSpeedG4 = 0.0f;
    int vibrationG1 = 0;
    int vibrationG2 = 0;
    int vibrationG3 = 0;
    int vibrationG4 = 0;
    std::string buttonImagesG1;
    std::string buttonImagesG2;
    std::string buttonImagesG3;
    std::string buttonImagesG4;
    List<int> joystickAssignments;

    // Stream-chat voting
    bool twitchOn = false;
    bool twitchTraits = false;
    bool twitchLevelFeelings = false;
    bool twitchRewards = false;
    std::string twitchName;
    std::string twitchChannel;
    std::string twitchOAuth;
    int twitchVoteDuration = 0;

    // Technical settings
    std::string player1Controller;
    std::string player2Controller;
    std::string lightingType;
    bool vSyncEnabled = false;
    bool fullScreen = false;
    bool softwareCursor = false;
    int monitorNum = 0;
    int resNum = 0;
    int saveSlot = 0;
    Shared<ControllerScheme> player1Keyboard;
    Shared<ControllerScheme> player1Gamepad;
    Shared<ControllerScheme> player2Gamepad;
    Shared<ControllerScheme> player3Gamepad;
    Shared<ControllerScheme> player4Gamepad;

    // Multiplayer and platform
    std::string multLANPlayerName;
    std::string multGameTitle;
    std::string multPassword;
    std::string multLANLevelSetting;
    std::string multInternetLevelSetting;
    std::string multHostPort;
    std::string multClientPort;
    std::string multIPAddress;
    std::string multFilter;
    std::string multPlayerName;
    std::string multGameType;
    std::string externalIP;
    std::string fakePing;
    int multPlayerLimit = 0;
    bool passwordProtection = false;
    bool usingSteam = false;
    bool usingSteamReal = false;
    std::uint64_t inviteLobby = 0;
    Map<std::uint64_t, std::string> banDictionary;
    /// On the server: the whole proven login of each banned user that had one, by the user id of the ban list. The
    /// id is a number that two users may share; this tells the banned one from the other. Never sent to a peer.
    Map<std::uint64_t, std::string> bannedLogins;
    /// The LAN game that this program was started to join, kept for this program alone and never saved: until the
    /// player starts a game from the LAN panel, the panel offers its name, address and port in place of the saved
    /// ones, so that a join that was refused or lost is tried again where it was made.
    struct LanJoin {
        std::string name;
        std::string address;
        std::string port;
    };
    std::optional<LanJoin> startedLanJoin;

    // Texts and music
    List<std::string> proTips;
    List<std::string> earlyProTips;
    bool finishedEarlyProTips = false;
    std::string proTipText;
    std::string generatingFloorText;
    std::string proTipEscText;
    List<std::string> musicTracks;
    Map<std::string, const AudioClip*> musicTrackDic;
    int demoMusicTrack = 0;
    bool demoAllMusic = false;
    bool loadedDialogue = false;
    List<Shared<DialogueType>> dialogueTypes;
    bool playedLogoMenuAnimation = false;
    int checkedNewBuild = 0;
    std::string checkedNewBuildBeta;
    std::string latestDevlog;

    void onCreate() override;
    void RealAwake();
    void ResetCharacterLooks();
    void ResetCharSelect();
    void ClearLoadouts();
    void Store();
    void RetrieveInitialStats(int playerNum);

    /// The prefix of the save files' names.
    std::string GetSaveSlotText() const;

    List<BannedPlayerInfo> BannedPlayerList() const;
    void setBannedPlayerList(List<BannedPlayerInfo> value);
    void setCustomData1(Shared<SaveCharacterData> value);
};

}  // namespace gorvanth
