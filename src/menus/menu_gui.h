#pragma once

#include <optional>

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/math/color.h"
#include "engine/ui/signal.h"
#include "engine/window/screen.h"
#include "net/relay_room.h"

namespace gorvanth {

class GameListing;

/// The title and pause menus with all their panels: starting and quitting, options, lobbies and popups.
/// Every panel is a child of the menu object and is open exactly while it is active; there is no stack of panels,
/// so the back press closes the first open one of a fixed order.
class MenuGUI : public Component {
public:
    /// The values of the three `...SaveValid` fields.
    static constexpr int kSaveUnchecked = 0;
    static constexpr int kSaveMissing = 1;
    static constexpr int kSaveValid = 2;
    /// Rooms on one page of the phone's room browser.
    static constexpr int countPerPage = 15;

    // Class-wide
    static inline bool DontCheckPre = false;   ///< the current floor is being loaded again
    static inline bool tutorialClose = false;  ///< the tutorial was started from the home base
    static inline int refreshCommand = 0;      ///< room-list refreshes asked for

    MenuGUI();
    ~MenuGUI() override;

    // Set in the scene
    Ref<Node> btnSettingBtn;
    List<Ref<Node>> _objects_need_to_hide_on_moblie_platform;
    Color _menu_color_button_on = Color::white();
    Color _menu_color_shadow_on = Color::black();
    Color _menu_color_button_off = Color::white();
    Color _menu_color_shadow_off = Color::black();
    std::string gameListingPrefab;
    std::string gameListingPrefabM;
    std::string campaignListingPrefab;
    std::string campaignListingPrefabM;
    std::string chunkPackListingPrefab;
    Ref<Label> mutatorList;
    Ref<gorvanth::IOS_UIAdjust> IOS_UIAdjust;
    Ref<Label> mulPvpText1;
    Ref<Label> mulPvpText2;
    Ref<Label> lightingSelectText;
    Signal<> OnSkipEndingPrompt;

    // State
    bool onMenu = false;  ///< stays set for a moment after closing
    bool onMenuReal = false;
    bool titleScreen = false;
    bool awoken = false;
    bool noTitleMusic = false;  ///< the first start shows neither the title music nor the menu's fade-in
    bool firstStartup = false;
    bool onFirstUserSelect = false;
    bool startingGame = false;
    bool endedGame = false;
    bool runOver = false;  ///< the arcade mode's run has reached its end
    bool demoOver = false;
    bool genericJustClosed = false;
    bool closingAllMenus = false;
    /// The frames in which the notification and the password prompt last opened: the Return that opened one does
    /// not also answer it.
    int notificationOpenedFrame = -1;
    int passwordEntryOpenedFrame = -1;

    // Panels, found by the set-up below the menu object
    Ref<Node> startNewGame;
    Ref<Node> resumeGame;
    Ref<Node> readThis;
    Ref<Node> feedbackInfo;
    Ref<Node> settings;
    Ref<Node> settingsContent;
    Ref<Node> settingsGraphics;
    Ref<Node> settingsGraphicsContent;
    Ref<Node> settingsAudio;
    Ref<Node> settingsAudioContent;
    Ref<Node> settingsGameplay;
    Ref<Node> settingsGameplayContent;
    Ref<Node> settingsOpration;
    Ref<Node> settingsOprationContent;
    Ref<Node> settingsLanguages;
    Ref<Node> settingsLanguagesContent;
    Ref<Node> settingsTwitch;
    Ref<Node> settingsTwitchContent;
    Ref<Node> yesNoScreen;
    Ref<Node> notification;
    Ref<Node> firstControllerSelect;
    Ref<Node> controlSetup;
    Ref<Node> controlSetupContent;
    Ref<Node> controlSetupOld;
    Ref<Node> screenBlocker;
    Ref<Node> characterSelect;
    Ref<Node> gameTypeSelect;
    Ref<Node> blackScreen;
    Ref<CanvasGroup> blackScreenCanvasGroup;
    Ref<Node> feedbackFormGo;
    Ref<FeedbackForm> feedbackForm;
    Ref<Node> mainInstructionText;
    Ref<Label> mainInstructionText1;
    Ref<Label> mainInstructionText2;
    Ref<Label> mainInstructionText3;
    Ref<Image> mainInstructionTextImage1;
    Ref<Image> mainInstructionTextImage2;
    Ref<Image> mainInstructionTextImage3;
    Ref<Node> controlMapper;
    Ref<Node> controlMapperCanvas;
    Ref<Node> controlMapper2;
    Ref<Node> controlMapper2Canvas;

    // Panels that the exhibition build leaves out
    Ref<Node> gameStartMenu;
    Ref<Node> gameStartMenuContent;
    Ref<Node> dailyRunScreen;
    Ref<Node> dailyRunScreenContent;
    Ref<Node> creditsMenu;
    Ref<Node> creditsMenuContent;
    Ref<Node> customContentMenu;
    Ref<Node> customContentMenuContent;
    Ref<Node> campaignMenu;
    Ref<Node> campaignMenuContent;
    Ref<Node> chunkPackMenu;
    Ref<Node> chunkPackMenuContent;
    Ref<Node> multiplayerMenu;
    Ref<Node> multiplayerMenuContent;
    Ref<Node> multiplayerHost;
    Ref<Node> multiplayerHostContent;
    Ref<Node> multiplayerJoin;
    Ref<Node> multiplayerJoinContent;
    Ref<Node> multiplayerLAN;
    Ref<Node> multiplayerLANContent;
    Ref<Node> multiplayerSettings;
    Ref<Node> multiplayerSettingsContent;
    Ref<Node> gameBrowser;
    Ref<ScrollView> gameBrowserScroll;
    Ref<Node> gameBrowserContent;
    Ref<Label> gameBrowserMessage;
    Ref<Node> campaignBrowser;
    Ref<Node> campaignBrowserContent;
    Ref<Node> chunkPackBrowser;
    Ref<Node> chunkPackBrowserContent;
    Ref<Node> multBetaNotification;
    Ref<Node> passwordEntry;
    Ref<Node> connecting;
    Ref<Node> firstLanguageSelect;
    Ref<MailingList> mailingList;
    Ref<Node> twitchSignIn;
    Ref<Node> firstGraphicsSelect;
    Ref<Node> firstUserSelect;
    Ref<Node> nuggetSlot;
    Ref<Node> scrollHelperS;
    Ref<Node> scrollHelperN;
    Ref<LogoMenu> logoMenu;
    Ref<Node> firstSaveNotification;
    Ref<Node> firstControllerSelectConsole;
    Ref<Node> websiteCTA;
    Ref<Node> websiteCTABeta;
    Ref<Node> devlogCTA;
    Ref<Node> latestDevlogButton;
    Ref<Node> soundtrackButton;
    Ref<Node> creditsTitle;
    Ref<Label> creditsTitle2;
    Ref<Label> creditsTitle3;
    Ref<Label> creditsTitle4;
    Ref<Label> creditsTitle5;
    Ref<Label> creditsTitle6;
    Ref<Node> brindleworkLogo;
    Ref<Node> followButtons;
    Ref<Node> steamButton;
    Ref<Node> pressInteractConsole;
    Ref<Label> pressInteractConsoleText;
    Ref<Image> pressInteractConsoleImage;

    // Texts, selection and navigation
    Ref<Label> instructionText;
    Ref<ScrollBar> curScrollBar;
    float curNumChoices = 0.0f;
    Ref<Label> controllerSelectText1;
    Ref<Label> controllerSelectText2;
    Ref<Label> characterSelectText1;
    Ref<Label> characterSelectText2;
    Ref<Selectable> curSelected;
    Ref<Selectable> prevSelected;
    Ref<Selectable> previousCurSelected;   ///< where a popup gives the selection back
    Ref<Selectable> previousCurSelected2;  ///< where the game-type panel gives it back
    // Per player: the stick was held as the menu opened, and counts only once it is let go.
    bool blockSelect = false;
    bool blockSelect2 = false;
    bool blockSelect3 = false;
    bool blockSelect4 = false;
    float selectionBoxBrightnessStart = 0.0f;
    float selectionBoxBrightness = 0.0f;
    float timePassed = 0.0f;
    std::string yesNoType;
    std::string notificationType;
    /// The notification that the last quit to the menus opened to say why it came back, as a refused join does.
    std::string quitReasonNotification;
    // One-frame guards, so that the press that closes a key-binding window is no menu press.
    bool controlMapperWasJustOpen = false;
    bool controlMapperJustClosed = false;
    bool controlMapperWasJustOpen2 = false;
    bool controlMapperJustClosed2 = false;
    bool controlMapperWindowWasJustOpen = false;
    bool controlMapper2WindowWasJustOpen = false;
    float creditsSize = 0.0f;

    // Starting a game
    float previousTimeScale = 0.0f;
    /// The dialogue box's opacity as the menu opened over it, which the menu gives back as it closes.
    std::optional<float> dialogueBoxAlphaUnderMenu;
    bool canResumeSavedGame = false;
    bool canResumeSavedMultGame = false;
    int offlineSaveValid = kSaveUnchecked;
    int onlineHostSaveValid = kSaveUnchecked;
    int onlineClientSaveValid = kSaveUnchecked;
    std::string newCharacter;
    std::string newCharacter2;
    std::string player1Controller = "Keyboard";
    std::string player2Controller = "None";
    std::string lightingType = "Full";
    std::string fontSelection = "NormalFont";
    bool coopMode = false;
    bool fourPlayerMode = false;
    /// What opened character select: "QuickStart", "HomeBase", "Tutorial", or one of the first two plus
    /// "CustomChunks".
    std::string charSelectType;
    Shared<CampaignData> curCampaignData;
    Shared<List<Shared<ChunkPackData>>> curChunkPackData = makeShared<List<Shared<ChunkPackData>>>();
    std::string gameTypeChunkPacks;
    bool customContentFromMultiplayer = false;
    List<std::string> selectedChunkPacks;
    /// The chosen packs in the order of choice; the game-type panel and character select hold the same list.
    Shared<List<Shared<ChunkPackData>>> selectedChunkPacksReal = makeShared<List<Shared<ChunkPackData>>>();
    bool chunkPackMode = false;
    bool chunkPackModeMult = false;
    bool okWithNoSplitScreen = false;
    RoutineHandle fadeInCoroutine;
    bool openedCharacterCreationDisconnect = false;

    // Daily run
    std::string dailyRunSeed;
    std::string dailyRunCharacter;
    std::string dailyRunMutator;
    std::string dailyRunMutator2;
    std::string dailyRunMutator3;
    int dailyRunMutatorCount = 0;
    std::string dailyRunDate;
    RoutineHandle dailyRunClockCoroutine;

    // Online lobby
    bool multFilterSpecificIsHost = false;
    std::string multFilterSpecificTitle;
    List<Ref<Node>> matchesGo;
    List<Ref<MenuButtonHelper>> matchHelpers;
    List<Ref<MenuButtonHelper>> campaignHelpers;
    List<Ref<MenuButtonHelper>> chunkPackHelpers;
    int matchListingYOffset = -30;
    bool pressedQuickJoin = false;
    List<Ref<GameListing>> matchListingArray;
    bool resumingMultGame = false;
    /// Checks of the names typed into the host and LAN panels that have not answered yet, and whether a start press
    /// waits for them.
    int nameChecksRunning = 0;
    bool startWaitsForNameChecks = false;
    std::optional<RelayRoom> myCurrentMatch;
    std::string myCurrentPassword;
    std::string myCurrentLobbyID;
    std::string myRealPassword;
    /// The entry of the password prompt that the lobby is checking, by the number of its check; 0 while none is.
    /// The prompt's close takes it back.
    int passwordCheckAwaited = 0;
    int passwordChecksSent = 0;
    /// Set when a LAN host refused the last join for its password: the LAN panel's next join asks for it first,
    /// as a LAN game's name carries no mark of one.
    bool lanPasswordWanted = false;
    std::optional<RelayRoom> _lastLobbyRoom;
    /// The title's pieces that a join's popup put away while it stood alone over a floor in play.
    List<Ref<Node>> hiddenBehindJoinPopup;
    std::uint64_t myCurrentMatchSteam = 0;
    int myCurrentMatchConsole = 0;
    int tryAnotherRegion = 0;
    std::string currentConnectingType;
    RoutineHandle checkForHostStartedCoroutine;
    RoutineHandle checkForLANConnectCoroutine;
    RoutineHandle checkForInternetConnectCoroutine;
    std::string matchRegion = "ClosestRegion";
    std::string multFilter = "MatchRuleAll";
    std::string prevMultFilter = "MatchRuleAll";
    bool justFilteredReverse = false;
    int currentPage = 0;
    int totalCount = 0;
    int playerLimitSetting = 4;
    std::string levelSettingHost = "NewGame";
    std::string levelSettingLAN = "NewGame";
    float roomRefreshTimer = 0.0f;

    // Settings panels
    bool translatedControlMapper = false;
    bool translatedControlMapper2 = false;
    bool enteredGamepadBindingsScreen = false;
    bool dontRevertResolution = false;
    RoutineHandle resolutionRevertCountdownCoroutine;
    List<Resolution> resolutions;
    int resNum = 0;
    List<std::string> resolutionList;
    bool fullScreen = false;
    int musicVol = 100;
    int SFXVol = 100;
    std::string startingFontSelection;
    int startingSaveSlotSetting = 0;
    int saveSlotSetting = 0;
    std::string startingLightingType;
    std::string startingButtonImagesG1Setting;
    std::string startingButtonImagesG2Setting;
    std::string startingButtonImagesG3Setting;
    std::string startingButtonImagesG4Setting;
    std::string buttonImagesG1Setting;
    std::string buttonImagesG2Setting;
    std::string buttonImagesG3Setting;
    std::string buttonImagesG4Setting;
    bool stoppedModifyingTwitchField = false;
    bool changingKey = false;
    int playerNum = 1;
    bool justChangedControllerType = false;
    bool accessingVirtualKeyboard = false;
    std::string virtualKeyboardType;
    std::function<void(bool submitted)> gamepadTextInputDismissed;

    // A console user change
    std::string previousUserName;
    bool changingUserMidGame = false;

    // Life cycle
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    void onUpdate() override;

    // Set-up and texts
    void RealAwake();
    void SetupMenuText();
    Routine SetTextLate();
    void SetupMenuText2();
    Routine StartDemoInitial();
    void DisplayNoNewBuildBeta();
    void DisplayNewBuildBeta();
    void DisplayLatestDevlog();
    void PressedReloadCurrentLevel();
    Routine DelayOpenArchivesManage();
    void Cancel();

    // Opening, closing and going back
    void OpenMainMenu();
    void CloseMainMenu();
    /// Brings the menu back as it stood after another panel hid it in its place, as the cloud archives do: open again,
    /// with its pause routine, but with its entries, their looks and the selection left as they were.
    void showAgain();
    Routine PauseCoroutine();
    void SetInstructionText();
    Routine GetCreditsTextSize(Ref<Label> creditsTextFake);
    void CloseCurrentMenu();
    /// Whether a panel stands over the menu's own buttons, one that the back key would close first.
    bool panelOpen() const;
    void CloseAllMenus();
    void FadeIn();
    Routine FadeIn2();
    void OpenReadThis();
    void MousedOverInstructionText(std::string type);
    /// Moves the menu's one selection, which pointer, touch and pad share.
    void setCurrentSelect(Ref<Selectable> selection);
    /// The same for the named control below the menu object; nothing when there is none.
    void selectNamed(std::string_view path);
    /// Puts the selection on the control as a panel that opens or closes does, without the sound of a step. On the
    /// desktop it looks lit, as the keyboard's choice; the pointer still lights only the row under it once it moves.
    void moveSelection(Ref<Selectable> selection);
    Routine GenericJustClosed();

    // Starting, resuming and quitting
    void PressedStartGame(int numPlayers);
    Routine PressedStartOfflineButton(int numPlayers);
    Routine PressedStartOfflineButton2();
    void RestoreGame();
    void RestoreGameM();
    Routine RestoreGame2();
    void PressedReturnToGame();
    void PressedRestartGame();
    void PressedQuitGame();
    Routine QuitGame();
    /// The quit without its question, for a window that is closed or a game that is told to end from outside: it
    /// keeps what the question would and tells the other players, as the quit of this menu does.
    void QuitGameUnasked();
    void WakeUPButtonReturnGame();
    void FindRandomMutators();
    void SetSplitScreen(bool split);

    // The game-start, character and game-type panels
    void PressedGameStartMenu();
    void PressedCloseGameStartMenu();
    void OpenGameStartMenu();
    void CloseGameStartMenu();
    void PressedQuickStart();
    void PressedHomeBase();
    void OpenCharSelect(std::string menuType, Shared<CampaignData> myCampaignData = {},
                        Shared<List<Shared<ChunkPackData>>> myChunkPackData = {});
    void PressedCloseCharSelect();
    void CloseCharSelect();
    void PressedCharSelected(std::string charName);
    void PressedCharSelected2(std::string charName);
    void OpenGameTypeSelect(std::string menuType, Shared<CampaignData> myCampaignData = {},
                            Shared<List<Shared<ChunkPackData>>> myChunkPackData = {});
    void PressedCloseGameTypeSelect();
    void CloseGameTypeSelect();
    void PressedGameTypeQuick();
    void PressedGameTypeHomeBase();

    // Popups. The text is chosen by `yesNoType` or `notificationType`.
    void OpenYesNoScreen();
    void CloseYesNoScreen();
    void PressedYesButton();
    void PressedNoButton();
    Routine FakeDelayPressedYesButton();
    void OpenNotification(std::string extraVar = "");
    void OpenNotificationText(std::string text);
    void CloseNotification();
    void PressedOKButton();
    void PressedNoThanksButton();
    /// A popup of the scene's own that stands over the menu (the two-answer question) holds the selection as the
    /// menu's question does: it takes it as it opens, on the answer given, and gives it back as it closes.
    void selectInPopup(Ref<Selectable> answer);
    void leavePopup(Ref<Node> popup);
    /// The selection a panel beneath takes by itself; while such a popup holds the selection, it is the one that the
    /// popup gives back, unless the panel already chose one as it opened.
    void selectBeneathPopup(Ref<Selectable> selection);

    // First start, users and pads
    void FirstStartStuff();
    void OpenFirstSaveNotification();
    void CloseFirstSaveNotification();
    void OpenFirstUserSelect();
    void ControllerDisconnected();
    void ChangedUser();
    void ChangeUser();
    void ChangeUserMidGame(std::string previousName);
    void NoUserSelected();

    // Small panels of the title
    void PressedReadThis();
    void CloseReadThis();
    void PressedCloseReadThis();
    void PressedCreditsMenu();
    void OpenCreditsMenu();
    Routine OpenCreditsMenu2();
    void CloseCreditsMenu();
    /// The credits a line further up or down their page, as a pad's step or an arrow key on their Done moves them.
    void scrollCreditsByLine(bool up);
    void PressedCloseCreditsMenu();
    void PressedFeedbackInfo();
    void OpenFeedbackInfo();
    void PressedCloseFeedbackInfo();
    void CloseFeedbackInfo();
    void PressedFeedbackInfo2();
    void PressedFeedbackButton();
    void OpenFeedbackForm();
    void CloseFeedbackForm();
    void PressedCloseFeedbackButton();
    void PressedSendFeedbackButton();
    void PressedSignUp();
    void PressedOpenLevelEditor();
    void PressedLogOut();
    void PressedRestartDemo();
    void PressedCloseDailyRunScreen();
    void TextChangedCharacterName();
    void TextChangedCharacterDescription();

    // Custom content
    List<std::string> GetFullCampaignFileList() const;
    List<std::string> GetFullChunkPackFileList() const;
    Shared<CampaignData> LoadFileCampaign(std::string fileName, bool fromDownloads);
    Shared<ChunkPackData> LoadFileChunkPack(std::string fileName, bool fromDownloads);
    void PressedLoadCampaignReal(Shared<CampaignData> myCampaign);
    void PressedLoadChunkPackReal(Shared<ChunkPackData> myChunkPack);
    void OpenCustomContentMenu();
    void CloseCustomContentMenu();
    void OpenCampaignMenu();
    void CloseCampaignMenu();
    void OpenChunkPackMenu();
    void CloseChunkPackMenu();
    void PressedCustomContentMenu();
    void PressedCloseCustomContentMenu();
    void PressedLoadCampaign();
    void PressedCloseCampaignMenu();
    void PressedLoadChunkPack();
    void PressedCloseChunkPackMenu();
    void PressedQuickStartCustom();
    void PressedHomeBaseCustom();
    /// The data folder's folder of that kind of content, ending in "/".
    std::string GetCustomContentDir(std::string_view dirType) const;
    Routine SetCampaignListingScrolling(bool doYield);
    Routine SetChunkPackListingScrolling(bool doYield);
    void PressedStartSelectedCampaignMenu();
    void SetChunkPackModeText();
    void PressedIncreaseChunkPackMode();
    void PressedStartChunkPackGame();

    // The daily run
    /// The seed of the run of a date "yyyy-MM-dd", the same on every device.
    static int dailyRunSeedHash(std::string_view date);
    void PressedDailyRunScreen();
    Routine IE_PressedDailyRunScreen();
    void OpenDailyRunScreen();
    Routine DailyRunClock();
    void RestartDailyRun();
    void CloseDailyRunScreen();
    void PressedStartDailyRun();
    Routine IE_PressedStartDailyRun();
    void PressedDailyRunLeaderboards();

    // Settings, of their own panels
    void PressedSettings();
    void OpenSettings();
    void PressedCloseSettings();
    void CloseSettings();
    void PressedSettingsGraphics();
    void PressedSettingsGameplay();
    void PressedSettingsTwitch();
    void OpenSettingsGraphics();
    void PressedCloseSettingsGraphics();
    void PressedResetDefaultsGraphics();
    void ResetDefaultsGraphics();
    void PressedIncreaseResolution();
    void PressedDecreaseResolution();
    void SetResolutionText();
    /// Both actions of the row flip full screen, which the panel's close applies.
    void PressedIncreaseFullScreen();
    void SetFullScreenText();
    void PressedIncreaseMonitorNum();
    void PressedDecreaseMonitorNum();
    void SetMonitorNumText();
    void PressedIncreaseLightingType();
    void PressedDecreaseLightingType();
    void SetLightingTypeText();
    /// The game keeps vertical sync off, so the row always reads "Off".
    void PressedIncreaseVSync();
    void SetVSyncText();
    void PressedIncreaseSoftwareCursor();
    void SetSoftwareCursorText();
    void PressedSettingsAudio();
    void OpenSettingsAudio();
    void PressedCloseSettingsAudio();
    void PressedResetDefaultsAudio();
    void ResetDefaultsAudio();
    void PressedIncreaseMusicVolume();
    void PressedDecreaseMusicVolume();
    void PressedIncreaseSFXVolume();
    void PressedDecreaseSFXVolume();
    /// Both actions of the row flip the flag.
    void PressedIncreaseSoundWhenUnfocused();
    void SetMusicVolText();
    void SetSFXVolText();
    void SetSoundWhenUnfocusedText();
    void PressedMusicSetting();
    // The gameplay panel
    void OpenSettingsGameplay();
    void PressedCloseSettingsGameplay();
    void PressedResetDefaultsGameplay();
    void ResetDefaultsGameplay();
    void PressedIncreaseScreenShake();
    void PressedDecreaseScreenShake();
    void SetScreenShakeText();
    void PressedIncreaseBloodType();
    void PressedDecreaseBloodType();
    void SetBloodTypeText();
    void PressedIncreaseAlienFX();
    void PressedDecreaseAlienFX();
    void SetAlienFXText();
    void PressedIncreaseFontSelection();
    void PressedDecreaseFontSelection();
    void SetFontSelectionText();
    void PressedIncreaseEndLevelTimer();
    void PressedIncrease2PlayerCamera();
    void PressedDecrease2PlayerCamera();
    void Set2PlayerCameraText();
    void PressedIncrease4PlayerCamera();
    void PressedDecrease4PlayerCamera();
    void Set4PlayerCameraText();
    void PressedIncreaseFreezeFrame();
    void PressedDecreaseFreezeFrames();
    void SetFreezeFrameText();
    void PressedIncreaseDamageNumbers();
    void PressedDecreaseDamageNumbers();
    void SetDamageNumbersText();
    void PressedIncreaseObjectGlow();
    void PressedDecreaseObjectGlow();
    void SetObjectGlowText();
    void PressedIncreaseMinimap();
    void PressedDecreaseMinimap();
    void SetMinimapText();
    void PressedIncreaseAutoAim();
    void SetAutoAimText();
    /// The right action sounds before it checks, the left one only once the change goes ahead.
    void PressedIncreaseAutoSortInventory();
    void PressedDecreaseAutoSortInventory();
    void SetAutoSortInventoryText();
    void PressedIncreaseAutoEquipWeapons();
    void SetAutoEquipWeaponsText();
    /// Also the host panel's pvp row; its text writer fills the host panel's two notes.
    void PressedIncreasePvp();
    void SetPvpText();
    void PressedIncreaseSlowMotionMenus();
    void SetSlowMotionMenusText();
    void PressedIncreaseSlowMotionCinematic();
    void SetSlowMotionCinematicText();
    void PressedIncreaseShowPlayerIdentifier();
    void SetShowPlayerIdentifierText();
    void PressedIncreaseShowNPCIdentifier();
    void SetShowNPCIdentifierText();
    void PressedIncreaseTimerOn();
    void SetTimerOnText();
    void PressedIncreaseProfanityFilter();
    void SetProfanityFilterText();
    void PressedIncreaseSaveSlot();
    void PressedDecreaseSaveSlot();
    void SetSaveSlotText();
    void PressedDeleteSaveData();
    void DeleteSaveData();
    void PressedDeleteSaveData2();
    void DeleteSaveData2();

    // The phone's rows and its operation panel
    void PressedFrameUpdateMenus();
    void SetFrameUpdate();
    void PressedPeaceMenus();
    void PressedFriendButtonMenus();
    void SetFriendButton();
    void PressedSettingsOperation();
    void OpenSettingsOperation();
    void CloseSettingsOperation();
    void PressedMoveInertiaMenus();
    void SetMoveInertia();
    void pressedChangeDraggableLeftStick();
    void SetDraggableLeftStickText();
    void PressedButtonSetting();
    void OpenSettingsLanguages();
    void CloseSettingsGraphics();
    void CloseSettingsAudio();
    void CloseSettingsGameplay();
    void CloseSettingsLanguages();
    void CloseSettingsTwitch();
    void OpenControlSetup();
    void CloseControlSetup();
    void CloseControlSetup2();
    void CloseControlSetup3();
    void SaveSettings();
    void IncreaseControllerType();
    void SetJoystickAssignments();
    void PressedFirstControllerSelectGamepad();
    void PressedFirstControllerSelectConsole();
    Routine CloseFirstControllerSelectConsole2();
    void OpenFirstControllerSelect();
    void OpenFirstGraphicsSelect();
    /// The first start's select that shows writes its words again, as the players' translations are read only after
    /// it has opened.
    void WriteFirstStartTexts();
    Routine CloseFirstGraphicsSelect2();
    Routine JustCreatedTechSettingsReload();
    void ResetControls();
    void OnGamepadTextInputDismissed(bool submitted);

    // The languages panel and the first start's language select
    void IncreaseFanTranslationsOn();
    Routine IncreaseFanTranslationsOn2();
    void SetFanTranslationsOnText();
    Routine SetFanTranslationsOnText2();
    void PressedFanTranslationsButton();
    void OpenFirstLanguageSelect();
    void PressedFirstLanguageSelectEnglish();
    void PressedFirstLanguageSelectTranslationFiles();
    void CloseFirstLanguageSelect();
    Routine CloseFirstLanguageSelect2();

    // The stream-vote panel and its sign-in popup
    void OpenSettingsTwitch();
    void ResetDefaultsTwitch();
    void SetTwitchOnText();
    void SetTwitchVoteDurationText();
    void SetTwitchTraitsText();
    void SetTwitchLevelFeelingsText();
    void SetTwitchRewardsText();
    void PressedTwitchOAuthButton();
    void StoppedModifyingTwitchField();
    void OpenTwitchSignIn();
    void PressedTwitchAccept();
    void CloseTwitchSignIn();

    // The control setup panel and its key-binding windows. Camera speeds, vibration and glyph sets are per pad.
    void SetControllerTypeText();
    void SetTrackpadModeText();
    void SetCameraSpeedKeyboardText();
    void SetCameraSpeedG1Text();
    void SetCameraSpeedG2Text();
    void SetCameraSpeedG3Text();
    void SetCameraSpeedG4Text();
    void SetVibrationG1Text();
    void SetVibrationG2Text();
    void SetVibrationG3Text();
    void SetVibrationG4Text();
    void SetButtonImagesG1Text();
    void SetButtonImagesG2Text();
    void SetButtonImagesG3Text();
    void SetButtonImagesG4Text();
    Routine ChangeControllerTypeReload();
    void ResetDefaultsControlSetup();
    void OpenControlSetup2();
    void OpenControlSetup3();
    void MousedOffInstructionText();

    // The old list of key bindings, which only a control of the scene opens
    void OpenControlSetupOld();
    void CloseControlSetupOld();
    void SetPlayerNumText();
    void SetControlText();

    // The first start's selects
    void PressedFirstControllerSelectKeyboard();
    void CloseFirstControllerSelect();
    Routine ResolutionRevertCountdown();
    Routine FakeDelayCloseFirstGraphicsSelect();
    void OpenFirstControllerSelectConsole();
    void CloseFirstControllerSelectConsole();
    /// Two selects that no menu opens any more.
    void PressedControllerSelect(int playerNum);
    void PressedLightingSelect();

    // Devices
    void SetResolution(int width, int height, bool fullScreen);
    void SetResolutionAspect();
    Routine SetResolutionAspectWait();
    Routine SwitchMonitor(int resWidth, int resHeight);
    void AccessVirtualKeyboard();
    void DismissVirtualKeyboard(bool submitted, std::string returnedText);
    /// The short label and the picture of a key or pad button.
    std::string FixText(std::string_view elementName) const;
    const Sprite* GetButtonSprite(std::string_view elementName) const;

    // Pad navigation. The moves and presses follow tables keyed by the selected control's name.
    void GamepadNavigation();
    /// The keyboard player's arrows and Return on the menus, as the window's own controls take them.
    void keyboardNavigation();
    void showHelpOfSelection();
    /// A text field had the keyboard when the keyboard driver last looked: the Return or arrow that ended its
    /// typing is the field's, not the selected row's.
    bool fieldHadKeyboard = false;
    void SelectUp();
    void SelectDown();
    void SelectRight();
    void SelectLeft();
    /// A sideways step on a value row of the settings or of the host panel changes its value, as the pad's does;
    /// false on any other control, which the step leaves alone.
    bool changeSelectedValue(bool right);
    void SelectButton();

    // The rows of the settings panels that the pad's tables reach
    void PressedSettingsLanguages();
    void PressedCloseSettingsLanguages();
    void PressedChangeLanguage(std::string language);
    void PressedIncreaseFanTranslationsOn();
    void PressedCloseSettingsTwitch();
    void PressedResetDefaultsTwitch();
    void PressedIncreaseTwitchOn();
    void PressedIncreaseTwitchTraits();
    void PressedIncreaseTwitchLevelFeelings();
    void PressedIncreaseTwitchRewards();
    void PressedIncreaseTwitchVoteDuration();
    void PressedDecreaseTwitchVoteDuration();
    void PressedControlSetup();
    void PressedControlSetup2();
    void PressedControlSetup3();
    void PressedControlBindings();
    void PressedCloseControlSetup();
    void PressedResetDefaultsControlSetup();
    void PressedResetControls();
    void PressedChangeKey(std::string action);
    void PressedIncreaseControllerType();
    void PressedIncreaseTrackpadMode();
    void PressedIncreasePlayerNum();
    void PressedIncreaseCameraSpeedKeyboard();
    void PressedDecreaseCameraSpeedKeyboard();
    void PressedIncreaseCameraSpeedG1();
    void PressedDecreaseCameraSpeedG1();
    void PressedIncreaseCameraSpeedG2();
    void PressedDecreaseCameraSpeedG2();
    void PressedIncreaseCameraSpeedG3();
    void PressedDecreaseCameraSpeedG3();
    void PressedIncreaseCameraSpeedG4();
    void PressedDecreaseCameraSpeedG4();
    void PressedIncreaseVibrationG1();
    void PressedDecreaseVibrationG1();
    void PressedIncreaseVibrationG2();
    void PressedDecreaseVibrationG2();
    void PressedIncreaseVibrationG3();
    void PressedDecreaseVibrationG3();
    void PressedIncreaseVibrationG4();
    void PressedDecreaseVibrationG4();
    void PressedIncreaseButtonImagesG1();
    void PressedDecreaseButtonImagesG1();
    void PressedIncreaseButtonImagesG2();
    void PressedDecreaseButtonImagesG2();
    void PressedIncreaseButtonImagesG3();
    void PressedDecreaseButtonImagesG3();
    void PressedIncreaseButtonImagesG4();
    void PressedDecreaseButtonImagesG4();
    void CloseFirstGraphicsSelect();

    // The rows of the lobby panels that the pad's tables reach
    void PressedMultiplayerMenu();
    void PressedCloseMultiplayerMenu();
    void PressedMultiplayerHost();
    void PressedStartHostMatch();
    void PressedMultiplayerJoin();
    void PressedMultiplayerLAN();
    void PressedCloseMultiplayerLAN();
    void PressedStartLANHostButton();
    void PressedStartLANClientButton();
    void PressedCloseMultiplayerSettings();
    void PressedIncreaseRegion();
    void PressedDecreaseRegion();
    void PressedIncreaseFilter();
    void PressedDecreaseFilter();
    void PressedIncreaseMultFilterSpecific();
    void PressedIncreasePlayerLimit();
    void PressedDecreasePlayerLimit();
    void PressedIncreaseLevelHost();
    void PressedDecreaseLevelHost();
    void PressedIncreaseLevelLAN();
    void PressedDecreaseLevelLAN();
    /// The multiplayer menu's line on the online game's campaign or chunk packs.
    void SetMultCustomContentText();

    // Online play, of the lobby panels
    void OpenMultiplayerMenu();
    void CloseMultiplayerMenu();
    void OpenMultiplayerJoin();
    void CloseMultiplayerJoin();
    void PressedCloseMultiplayerJoin();
    void OpenMultiplayerHost();
    void CloseMultiplayerHost();
    void PressedCloseMultiplayerHost();
    void OpenMultiplayerLAN();
    void CloseMultiplayerLAN();
    void CloseMultiplayerSettings();
    /// The exhibition build's way out of a game in progress.
    void PressedPlayerLeave();
    void CloseMultBetaNotification();
    void PressedCancelConnectingButton();
    void PressedSubmitPasswordButtonA();
    void PressedRefreshMatches();
    void ListMatches();
    void PressedJoinMatchUnet(RelayRoom room, std::string password, std::string version, std::string customContent,
                              std::string lobbyID, std::uint64_t hostID, bool quickJoin = false);
    void PressedJoinMatchSteam(std::uint64_t lobby, std::string password, std::string version,
                               std::string customContent);
    void PressedJoinMatchConsole(int lobby, std::string password, std::string version);
    Routine JoinMatchGalaxyInvite();
    void OpenConnecting();
    void CloseConnecting();
    /// Says below "Connecting..." what the popup waits for, by the "Interface" key of that step.
    void ShowConnectingStep(std::string stepKey);
    void OpenPasswordEntry();
    void ClosePasswordEntry();
    void CreateMatchFailed(std::string failReason);
    void JoinMatchFailed(std::string failReason);
    void ListMatchesFailed(std::string failReason, bool useDB);
    void SetClientPlayerName(std::string clientName);
    /// The browser's total of the rooms that match its filter, shown above its list.
    void SetFilterText();
    void ListRelayMatches(List<RelayRoom> rooms);
    /// A row of the store's browser for the lobby at that place of the list.
    void ListIndividualMatchSteam(std::uint64_t lobbyID, int index);
    /// The older matchmaking's rows.
    void ListMatches(List<RelayRoom> rooms);
    /// The platform's multiplayer privilege, asked before a relay join on the builds that need it.
    Routine PressedJoinMatchUnet2(RelayRoom room, std::string password, std::string version, std::string customContent,
                                  std::string lobbyID, std::uint64_t hostID);
    /// A listed room's join: the room is remembered, its password taken from its name, then the join decided.
    void PressedJoinMatchUnet3(RelayRoom room, std::string password, std::string version, std::string customContent,
                               std::string lobbyID);
    /// The player's name, the room's custom content and its password decide whether the join goes ahead.
    void PressedJoinMatch(std::string password, std::string version, std::string customContent);
    void PressedJoinMatch2(std::string unused);
    void TextChangedPasswordEntry();
    void TextChangedClientName();
    void DisconnectMirror();

    // Hosting online: the cloud room server for the player, or this game as a room's server
    Routine PressedStartHostMatch2(std::string myHostPlayerName, std::string myHostName, std::string myHostPassword);
    /// Waits for the room's server, and here for its own client, then begins the game.
    Routine CheckForHostStarted();
    void BeginHostMatch();

    // Into an online game: the begin step of a hosted game, the LAN host, and a client's way in
    void BeginHostMatch2();
    Routine BeginHostMatch3();
    /// The LAN host panel's check of its name and port; a refusal is shown.
    bool LANHostFormAccepted(const std::string& name, const std::string& port);
    /// That check, then the start.
    void StartLANHost(std::string name, std::string port);
    Routine PressedStartLANHostButton2(std::string myHostPlayerName, std::string myHostPort);
    void BeginLANHostMatch();
    Routine CheckForInternetConnect();
    void BeginJoinMatch();
    void BeginLANJoinMatch();
    void BeginJoinMatch2();
    /// The LAN client panel's checks of its fields, then the connection to that address and port.
    void StartLANClient(std::string name, std::string port, std::string address);
    /// Joins the LAN game of the panel's fields again with the password that the player just typed.
    void SubmitLanPassword(std::string entry);
    Routine CheckForLANConnect();
    void SetEndLevelTimerText();

    // The multiplayer menu, the host panel and their rows
    void PressedMultiplayerSettings();
    void OpenMultiplayerSettings();
    void OpenMultBetaNotification();
    void SetPlayerLimitText();
    void SetLevelTextHost();
    void SetLevelTextLAN();
    /// The start level's text on that row's value text.
    void SetLevelTextGeneral(std::string myText, std::string mySetting);
    /// Offers the game that the player last joined, when it is still open.
    void Try2JoinLastMatch();
    Routine FindExternalIP();
    // The end of editing of the host and LAN name fields, and moderation's answers
    void AfterInputNick();
    void AfterInputNick2(Ref<InputField> inputField);
    void AfterInputNickLan(Ref<InputField> inputField);
    void AfterInputHostName();
    void CheckWordsAfterInputNick(std::string nick);
    void CheckWordsAfterInputNickLan(std::string nick);
    void CheckWordsAfterInputHost(std::string host);
    void TextChangedHostName();
    void TextChangedHostPlayerName();
    void TextChangedHostPassword();
    void TextChangedLANPlayerName();
    void PressedResumeLANHostButton();
    /// The client lost its link while the connecting popup showed.
    void AutoCloseConnectingIfExist();
    // The host panel's start
    void PressedResumeHostMatch();
    /// Asks before a game of more than four players.
    void PressedStartHostMatchCheck();
    /// Orders the room's server with the host panel's values.
    void PressedStartHostMatch1();
    Routine PressedStartHostMatchPrivilegeCheck();

    // The room browser
    /// A room that a quick join may take.
    struct MatchJoinCache {
        RelayRoom infoRoom;
        std::string version;
        std::string lobby;
        std::uint64_t host = 0;
        void DoJoin(MenuGUI& menu) const;
    };
    void RefreshMatches();
    /// Moderates the title search first, then refreshes.
    void RefreshMatchesWith7152Check();
    void AddMultFilterSpecific();
    void ListIndividualMatchUnet(RelayRoom room, int index);
    /// Fills and places one row; a room of fewer than two players gets none.
    void ListIndividualMatch(Ref<Node> row, int index, std::string port, std::string gameName, std::string hostName,
                             std::string hostID, std::string password, int currentPlayers, int maxPlayers,
                             std::string level, std::string challenges, std::string version, std::string customContent,
                             std::string lobbyID);
    /// The store and console form, with the counts as the lobby gives them and no host or lobby id.
    void ListIndividualMatch(Ref<Node> row, int index, std::string port, std::string gameName, std::string hostName,
                             std::string hostID, std::string password, std::string currentPlayers,
                             std::string maxPlayers, std::string level, std::string challenges, std::string version,
                             std::string customContent);
    void FilterMatches();
    void PressedFilterHeading(std::string filter);
    /// Pages of the phone's list: at least one.
    int maxPage() const;
    void SetRegionText();
    bool APressedQuickJoin() const;
    void APressedQuickJoin(bool pressed);
    /// The browser's quick-join control: the next list is of open rooms, and one of them is joined.
    void PressedQuickJoin();
    Routine SetGameBrowserHeadingsSize(Ref<Node> headings);
    Routine SetGameListingScrolling(bool doYield);
    Routine DelaySelectJoinRefreash();
    void ListIndividualMatchConsole(int lobby, int index);
    void ListMatchesSteam(List<std::uint64_t> lobbies);
    /// A room as the older matchmaker listed it.
    struct MatchmakerListing {
        bool isPrivate = false;
        int currentSize = 0;
        int maxSize = 0;
    };
    /// The older matchmaker's list: the phone orders it; it makes no rows of its own.
    void ListMatches(List<MatchmakerListing> matches);
    /// Whether the first listing should stand after the second.
    static bool ShouldExchangeMatch(const MatchmakerListing& first, const MatchmakerListing& second);
    // The platform's on-screen keyboard
    /// One frame after a keyboard closed, the menu takes input again.
    Routine StopAccessingVirtualKeyboard();
    /// Store builds hear when the overlay's text entry closes.
    void ListenToOverlayKeyboard();
};

}  // namespace gorvanth
