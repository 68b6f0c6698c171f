// The start-up after the scene is linked: the session records, language and options, and the title state or the
// first player. Going back to the main menu repeats a part of it in the running scene.
#include "agents/agent.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/permanent_starter.h"
#include "core/pools_scene.h"
#include "core/scene_lookup.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/window/screen.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/widgets/chatlog.h"
#include "hud/widgets/minimap.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/character_select.h"
#include "menus/menu_gui.h"
#include "menus/widgets/menu_button_helper.h"
#include "menus/widgets/non_clickable_gui.h"
#include "net/matchmaking.h"
#include "net/network_manager_b.h"
#include "net/network_manager_uwp.h"
#include "platform/console_functions.h"
#include "platform/qelv_config.h"
#include "platform/steam_gog.h"
#include "progression/unlocks.h"
#include "save/save_game.h"
#include "save/save_load.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

// Seconds that WaitForRealStart lets pass before it looks for the pools.
constexpr float kPoolGraceTime = 0.1f;
/// Where a new player waits until the level has a place for them.
constexpr Vec3 kPlayerWaitingSpot{7, 1, 0};
constexpr float kPlayerFacing = 270;

// The screen is only split when it is about 16:9.
constexpr float kNarrowestSplitAspect = 1.7f;
// A 1920 by 1080 screen has an aspect of about 1.78 and may split; 16:10 with 1.6 and 21:9 with
// about 2.33 fall outside and get the "Full" modes.
constexpr float kWidestSplitAspect = 1.8f;

// A console's answer is taken as it is unless it is empty. On desktop only the eight listed names
// pass, and anything else, including a store that is not initialized, ends up as "english".
std::string languageOfPlatform() {
    if (gc->consoleVersion) {
        const std::string language = gc->consoleFunctions->GetLanguage();
        return language.empty() ? "english" : language;
    }
    const std::string language = gc->steamGog->Initialized() ? gc->steamGog->GetCurrentGameLanguage() : "";
    const bool supported =
        oneOf(language, {"english", "schinese", "german", "spanish", "brazilian", "russian", "french", "koreana"});
    return supported ? language : "english";
}

// Must run before anything in Awake3 that depends on the language, such as the word filter.
// Outside the Chinese version the platform is asked on the first start-up only, so that later
// starts keep the language held in the session.
void chooseLanguage(SessionDataBig& session) {
    if (gc->chineseVersion) {
        // Saved once only: on the next pass gameLanguage already reads "schinese", and saving
        // again would lose the language that was there before.
        if (!session.chosenLanguage) {
            session.chosenLanguage = session.gameLanguage;
        }
        session.gameLanguage = "schinese";
    } else if (gc->menuGUI->firstStartup) {
        session.gameLanguage = languageOfPlatform();
    }
    // A one-time request. Dropping the loaded flag and the types keeps dialogue in the former
    // language from being taken for current.
    if (session.newLanguageNextLevel) {
        session.newLanguageNextLevel = false;
        session.loadedDialogue = false;
        session.dialogueTypes.clear();
    }
}

// Translates the game's language names to those of the filter lists: "brazilian" becomes
// "portuguese", four others keep their name, and an unknown one uses "english". Chinese and Korean
// get an empty list.
List<std::string> wordFilterSources(const std::string& language) {
    if (oneOf(language, {"schinese", "koreana"})) {
        return {};
    }
    if (language == "brazilian") {
        return {"portuguese"};
    }
    return {oneOf(language, {"russian", "french", "german", "spanish"}) ? language : "english"};
}

bool screenSuitsSplitting() {
    const float aspect = Screen::size().x / Screen::size().y;
    return aspect >= kNarrowestSplitAspect && aspect <= kWidestSplitAspect;
}

// Copies the player's options from the session, which outlives a level, to the controller, where
// the running game reads them. Awake3 skips this in debug mode, so the controller's own values
// stay in force there.
void copyOptions(SessionDataBig& session, GameController& game) {
    game.multiplayerMode = session.multiplayerMode;
    game.musicOn = session.musicOn;
    game.musicVolume = static_cast<float>(session.musicVolume);
    game.SFXVolume = static_cast<float>(session.SFXVolume);
    game.screenShakeDisabled = session.screenShakeDisabled;
    game.screenShakeHalved = session.screenShakeHalved;
    game.freezeFramesDisabled = session.freezeFramesDisabled;
    game.damageNumbersDisabled = session.damageNumbersDisabled;
    game.objectGlowDisabled = session.objectGlowDisabled;
    // On the phone the option is switched off in the session record itself, not just in the
    // controller's copy.
    if (game.phoneVersion) {
        session.autoSortInventory = false;
    }
    game.autoSortInventory = session.autoSortInventory;
    game.bloodEnabled = session.bloodEnabled && !game.chineseVersion;
    game.soundWhenUnfocused = session.soundWhenUnfocused;
    // The session keeps the chosen mode even when the screen does not suit it, so the choice
    // returns on a screen that does.
    game.splitScreenMode = screenSuitsSplitting() ? session.splitScreenMode : "Full";
    game.splitScreenModeFourPlayer = screenSuitsSplitting() ? session.splitScreenModeFourPlayer : "Full";
}

void makeNetworkManager() {
    logInfo("Instantiate NetworkManager (GameController)");
    gc->InstantiateNetworkManager();
}

/// Where no character select follows to let them join, the players of a four-player game are in from the start.
void activateFourPlayerSlots(const SessionDataBig& session) {
    // Reads levelType, so Awake3 has to take over the session's next level type before calling
    // this.
    const bool homeBaseWithoutChoice =
        gc->levelType == "HomeBase" && !session.mustSelectCharacter && !gc->alphasMode && !gc->demoMode;
    if ((gc->fourPlayerMode || session.fourPlayerMode) &&
        (gc->debugMode || session.restoringGame || homeBaseWithoutChoice)) {
        // In a three-player game the first three seats, 0 to 2, become active and the fourth stays
        // as it was.
        for (int index = 0; index < (session.threePlayer ? 3 : kMaxPlayers); ++index) {
            gc->sessionData->fourPlayerActive[index] = true;
        }
    }
}

// Handles two forms: "connect_lobby" with the id in the next argument, and a single argument such
// as "lobby_123" that holds the id itself. The first match ends the search, even a "connect_lobby"
// with nothing behind it. The join routines wait for the main menu themselves, so this may run
// during start-up.
void followInvitation(const List<std::string>& arguments) {
    for (int index = 0; index < arguments.size(); ++index) {
        if (contains(arguments[index], "connect_lobby")) {
            if (index + 1 < arguments.size()) {
                gc->JoinLobbyAtStart(arguments[index + 1]);
            }
            return;
        }
        if (contains(arguments[index], "lobby_")) {
            gc->JoinLobbyAtStartGalaxy(arguments[index]);
            return;
        }
    }
}

void keepCurrentResolution(SessionDataBig& session, bool fullScreen) {
    // The present size may be missing from the list of resolutions, for instance in a window;
    // resNum then keeps its earlier value.
    const int index = List<Resolution>(Screen::resolutions).indexOf(Resolution{Screen::width(), Screen::height()});
    if (index >= 0) {
        session.resNum = index;
    }
    session.fullScreen = fullScreen;
    logInfo("ResNum: {}", session.resNum);
    logInfo("{} - {}", Screen::width(), Screen::height());
    gc->saveLoad->SaveTechSettings();
}

/// Tells whether the arguments settled the resolution.
bool applyLauncherSettings(const List<std::string>& arguments, SessionDataBig& session) {
    for (int index = 0; index < arguments.size(); ++index) {
        if (contains(arguments[index], "+demoAllMusic")) {
            session.demoAllMusic = true;
        }
        if (contains(arguments[index], "screen-fullscreen") && index + 1 < arguments.size()) {
            const std::string& value = arguments[index + 1];
            logInfo("screen-fullscreen {}", value);
            // Any other value is passed over and the search goes on. If none is accepted the
            // result is false, and answerLauncher has the menu set the aspect instead.
            if (oneOf(value, {"0", "1"})) {
                keepCurrentResolution(session, value == "1");
                return true;
            }
        }
    }
    return false;
}

void answerLauncher(SessionDataBig& session) {
    // exchange returns the old value, so this is true once per session. The command line never
    // changes while the program runs, and without this each new start of the scene would follow
    // the same invitation again.
    const bool firstTime = !std::exchange(session.didInitialInvite, true);
    bool resolutionSet = false;
    if (!gc->consoleVersion) {
        gc->allowLevelEditor = true;
        if (firstTime) {
            followInvitation(GameController::commandLine);
        }
        resolutionSet = applyLauncherSettings(GameController::commandLine, session);
    } else if (firstTime) {
        gc->consoleFunctions->CheckIfInvitedToMatch();
    }
    // Lobby callbacks belong to the Steam path alone, so they are not registered on the other
    // platforms or with the old matchmaking.
    if (session.usingSteam && !gc->usingUWP && !gc->usingUWPFake && !gc->usingGDK && !gc->usingOldMatchmaking) {
        gc->steamGog->RegisterLobbyCallbacks();
    }
    if (!resolutionSet) {
        gc->menuGUI->SetResolutionAspect();
    }
}

// Clears what a finished run leaves on the panels. It is needed because going back to the menu
// keeps the scene, so nothing is rebuilt with its starting values.
void resetPanelsForTitle() {
    MainGUI& gui = *gc->mainGUI;
    gui.doingInitialCharacterSelect = false;
    gui.justClosedCharacterSelect = false;
    gui.setToolbarAlpha(1);
    gc->chatLog->ResetChatlog();
    for (int slot = 0; slot < PlayerControl::kPlayers; ++slot) {
        gc->playerControl->analogNewsUpdating(slot) = false;
    }
    gui.toolbar->setActive(true);
    // Unlike player 1's, the second player's MainGUI may be absent.
    if (gc->mainGUI2) {
        setActiveIfPresent(gc->mainGUI2->toolbar, true);
    }
    gc->minimap->CloseAllMarkersExceptFirst();
}

// Undoes the split screen: the main camera comes back on, the four split cameras go off, and the
// dividers and the blocker over the fourth view are hidden. The stored positions of the health bar
// and buff display are cleared so that those of the last run are not used again.
void returnToSingleView() {
    gc->splitScreen = false;
    CameraScript& camera = *gc->cameraScript;
    camera.originalHealthBarPos1 = {};
    camera.originalBuffDisplayPos1 = {};
    camera.node()->setActive(true);
    for (int number = 1; number <= kMaxPlayers; ++number) {
        gc->splitCameraOf(number)->node()->setActive(false);
    }
    for (const Ref<Image> image : {camera.dividerImage, camera.dividerImage2, camera.player4Blocker}) {
        if (image) {
            image->setEnabled(false);
        }
    }
    // The lighting starts afresh, from the setting as the options left it.
    camera.SetLighting();
}

void makeOpaque(Ref<Node> node) {
    if (const Ref<CanvasGroup> group = componentOf<CanvasGroup>(node)) {
        group->alpha = 1;
    }
}

void makeCoopPanelsOpaque() {
    makeOpaque(gc->coopMinimapSpot);
    // Starts at 2 because only the co-op copies are treated here; player 1's panels are left
    // alone.
    for (int number = 2; number <= kMaxPlayers; ++number) {
        makeOpaque(nodeOf(gc->nonClickableGUIOf(number)));
        if (const Ref<MainGUI> gui = gc->mainGUIOf(number)) {
            makeOpaque(gui->toolbar);
        }
    }
}

}  // namespace

// First half of the start-up, a routine because settings may arrive late. Settings come first,
// then the session records, then the unlocks, and Awake3 does the rest without waiting.
Routine GameController::Awake2() {
    // These platforms read the settings through a service that answers later.
    if (consoleVersion || usingUWP || usingGDK) {
        // Nothing to wait for when the session was loaded by an earlier scene, or in debug mode
        // and around the level editor.
        if (!sessionDataBig->loaded && !debugMode && !levelEditing && !wasLevelEditing) {
            co_await until([this] { return saveLoad->loadedSettings && saveLoad->loadedTechSettings; });
        }
        co_await nextFrame();
    }
    // Lowered again so that a later wait on them cannot be satisfied by this load.
    saveLoad->loadedSettings = false;
    saveLoad->loadedTechSettings = false;
    sessionDataBig->RealAwake();
    sessionData->RealAwake();

    if (!debugMode && doLoadUnlockData) {
        unlocks->LoadUnlockData(false);
        // The saved unlocks are loaded first and everything is opened on top of them, so these
        // modes do not depend on what the save holds.
        if (freeVersion || demoMode || unlockAtStart) {
            unlocks->UnlockEverything();
        }
    } else if (debugMode && doLoadUnlockDataDebug) {
        unlocks->LoadInitialUnlocks();
        unlocks->UnlockEverything();
    }
    Awake3();
}

// Second half of the start-up, run in one go. Order matters: language and level type are settled
// first, then controllers and lighting, which read them, then options, the title state and the
// network. RealStart comes last.
void GameController::Awake3() {
    SessionDataBig& session = *sessionDataBig;
    chooseLanguage(session);
    if (!session.nextLevelType.empty()) {
        levelType = session.nextLevelType;
        // "Attract" is left in the session on purpose while other types are used up here.
        // CreateMultPlayerAgent knows to ignore both the leftover and an empty value.
        if (levelType != "Attract") {
            session.nextLevelType.clear();
        }
    }
    SetControllersAndLighting();
    ChangeFont();
    if (!consoleVersion) {
        bwfMask = WordFilterMask::BadWords;
        bwfSources = wordFilterSources(session.gameLanguage);
    }

    if (debugMode) {
        freezeFramesDisabled = true;
    } else {
        copyOptions(session, *this);
    }
    Screen::vSync = false;
    didSetSoundEffectVol = true;

    if (debugMode && multiplayerMode) {
        makeNetworkManager();
    }
    if (inTitleState()) {
        menuGUI->titleScreen = true;
        PrepareTitleState();
        start(NewStuff2());
        CheckSavedRuns();
    }
    activateFourPlayerSlots(session);
    LinkNetworkManager();
    answerLauncher(session);

    nameDB->RealAwake();
    nameDB->setupNameDB = true;
    menuGUI->RealAwake();
    // Offline this machine plays the server's part. AddMultPlayerDetails relies on it to list
    // every player, so it must be set before WaitForRealStart makes player 1.
    if (!multiplayerMode) {
        serverPlayer = true;
    }
    // This routine waits before it makes a player, so RealStart, called right after it, finishes
    // first and the menus' scripts are linked by then.
    start(WaitForRealStart());
    RealStart();
}

// True when no run is under way: no session data taken over, no started game, and neither debug
// mode nor the level editor involved. The answer changes as soon as a game starts, so code that
// waits must ask before the wait if it means the earlier state.
bool GameController::inTitleState() const {
    return !sessionData->gotData && !debugMode && !sessionDataBig->startedGame && !levelEditing && !wasLevelEditing;
}

void GameController::SetControllersAndLighting() {
    SessionDataBig& session = *sessionDataBig;
    if (consoleVersion) {
        session.player1Controller = "Gamepad";
    }
    // On the title and in attract mode both seats count as pads, so either player's stick can work
    // the menu.
    if (inTitleState() || levelType == "Attract") {
        player1Joy = true;
        player2Joy = true;
    } else if (session.startedGame) {
        coopMode = session.coopMode;
        fourPlayerMode = session.fourPlayerMode;
        player1Joy = session.player1Controller != "Keyboard";
        player2Joy = session.player2Controller != "Keyboard";
    }

    // The first match wins: the level editor always gets "Full" and a keyboard player, a console
    // always "Med", and after that the player's setting counts. In debug mode a setting other than
    // "Med" or "None" leaves lightingType untouched.
    if (levelEditing) {
        player1Joy = false;
        lightingType = "Full";
    } else if (consoleVersion || session.lightingType == "Med") {
        lightingType = "Med";
    } else if (session.lightingType == "None") {
        lightingType = "None";
    } else if (!debugMode) {
        lightingType = "Full";
    }
}

void GameController::InstantiateNetworkManager() {
    if (!consoleVersion) {
        const Ref<NetworkManagerUWP> manager = findOrMake<NetworkManagerUWP>("NetworkManager");
        // getOrAdd keeps a manager found in the scene from getting a second copy of these
        // components.
        manager->node()->getOrAdd<NetworkManagerB>();
        manager->node()->getOrAdd<Matchmaking>();
        manager->RealAwake();
    }
}

// Prefers the shared static instance and falls back to the scene node by name. Both may be
// missing, so networkManagerUWP can stay null and is checked before StartNewLevel.
void GameController::LinkNetworkManager() {
    logInfo("GC Network Manager Setup");
    networkManagerUWP = NetworkManagerUWP::networkManagerUWP;
    if (!networkManagerUWP) {
        networkManagerUWP = componentOf<NetworkManagerUWP>(findNode("NetworkManager"));
    }
    networkManagerB = componentOf<NetworkManagerB>(nodeOf(networkManagerUWP));
    if (networkManagerUWP) {
        networkManagerUWP->StartNewLevel();
    }
}

void GameController::PrepareTitleState() {
    if (!findNode("NetworkManager")) {
        makeNetworkManager();
    }
    // Has to precede the input set-up below, which should find a playerAgent in place.
    CreateMainPlayerAgent();
    mainGUI->menuGUI = menuGUI;
    mainGUI->invInterface = componentOf<InvInterface>(findBelow(mainGUI->safLeftBottom, "Inventory"));
    playerControl->RealAwake();
    playerControl->RealStart();
    playerControl->start(playerControl->analogNEWSUpdate(0));
    // Player 2's stick steps the title's selection too. No floor is built behind our title, so its steps start here
    // rather than with a floor's players, and on the control, whose routines outlive the loader's on the way back.
    if (!coopMode) {
        playerControl->start(playerControl->analogNEWSUpdate(1));
    }
}

void GameController::CheckSavedRuns() {
    saveGame->IsValid(false, false);
    saveGame->IsValid(true, false);
    saveGame->IsValid(true, true);
}

/// Gives the menus a player to refer to while no level runs.
void GameController::CreateMainPlayerAgent() {
    if (!tempPlayerAgent) {
        const Ref<Node> node = instantiate(*spawnerMain->agentPrefab);
        const Ref<Agent> agent = node->get<Agent>();
        agent->dirtyObject = true;
        tempPlayerAgent = agent;
        playerAgent = agent;
        node->name = "TempPlayerAgent";
        Unregister(agent, false);
        agent->tr = node;
        node->setActive(false);
        agent->mainGUI = mainGUI;
        agent->inventory = node->get<InvDatabase>();
        agent->worldSpaceGUI = worldSpaceGUI;
    }
    playerAgent = tempPlayerAgent;
    playerAgent->steamID = QelvConfig::IntUserID();
}

/// Opens the main menu once it knows which saved runs it can offer.
Routine GameController::NewStuff2() {
    co_await nextFrame();
    co_await until([this] {
        return menuGUI->offlineSaveValid != MenuGUI::kSaveUnchecked &&
               menuGUI->onlineHostSaveValid != MenuGUI::kSaveUnchecked &&
               menuGUI->onlineClientSaveValid != MenuGUI::kSaveUnchecked;
    });
    menuGUI->OpenMainMenu();
    // No floor is built behind our title, so the read-this step of a title level's build comes here, once the menu
    // is open: on the phone it opens the cloud archives over the title.
    menuGUI->OpenReadThis();
}

// The return to the menu differs from the first start only in closing the yes-no screen, which may
// still be open from the question about quitting.
Routine GameController::NewStuff3() {
    co_await NewStuff2();
    menuGUI->CloseYesNoScreen();
}

// Waits for the object pools and then, for an offline run, makes player 1, which in turn binds the
// panels and awakens the level. realStartDone is false for as long as this is pending.
Routine GameController::WaitForRealStart() {
    realStartDone = false;
    if (didWaitForRealStart) {
        logError("ERROR: Already did WaitForRealStart");
        // Raised again before leaving, or whoever waits on it would be held up by a refused second
        // call.
        realStartDone = true;
        co_return;
    }
    didWaitForRealStart = true;
    // On the title the menu's own start makes player 1 when it hands the run over; a player may press it while the
    // pools are still coming in, and a second player 1 from here would build the floor again over the first.
    const bool cameUpOnTheTitle = inTitleState();
    if (debugMode && multiplayerMode) {
        menuGUI->SetResolution(640, 480, false);
    }
    co_await seconds(kPoolGraceTime);

    permanentStarter = PermanentStarter::permanentStarter;
    poolsScene = componentOf<PoolsScene>(findInScene("ObjectPool2"));
    // With loadPoolsScene set, "ObjectPool2" has to be in the scene, as poolsScene is read without
    // a check.
    if (loadPoolsScene) {
        co_await until([this] { return poolsScene->poolLoaded; });
    }
    realStartDone = true;

    // Online, the network adds the players.
    const bool startedGame = sessionDataBig->startedGame && !cameUpOnTheTitle;
    // Four cases need a player from here: a game started before this scene came up, debug mode,
    // the level editor, and a return from it.
    if (!multiplayerMode && (startedGame || debugMode || levelEditing || wasLevelEditing)) {
        const Ref<Node> node =
            instantiate(*spawnerMain->agentPrefab, {.position = kPlayerWaitingSpot, .rotation = kPlayerFacing});
        const Ref<Agent> agent = node->get<Agent>();
        agent->dirtyObject = true;
        agent->setAgentName("Playerr");
        // Number 1 matters: only that number makes CreateMultPlayerAgent go on to RealAwake and
        // AwakenObjects.
        CreateMultPlayerAgent(node, 1);
    }
}

void GameController::RealStart() {
    // The static records, where present, replace the linked ones, so the controller works with
    // those that hold the running session's data.
    if (SessionData::sessionData) {
        sessionData = SessionData::sessionData;
    }
    if (SessionDataBig::sessionDataBig) {
        sessionDataBig = SessionDataBig::sessionDataBig;
    }
    SetVersionText();
    SetDailyRunText();
    mainGUI->characterSelectScript = componentOf<CharacterSelect>(findInScene("CharacterSelectMenu"));
    mainGUI->characterCreationScript = componentOf<CharacterCreation>(findInScene("CharacterCreation"));
    // The scene must contain "CharacterSelectMenu", since the script found two lines above is used
    // directly.
    mainGUI->characterSelectScript->LoadCharacters();
}

// Repeats the title part of the start-up in a scene that stays loaded. What a fresh scene would
// bring by itself, such as closed panels, a single camera and a stopped loader, has to be restored
// by hand. The session must already read as the title state, or the menu is not opened from here.
void GameController::ReturnToMainMenu() {
    // The next run's player 1 goes through AwakenObjects again in this same scene.
    awakenedObjects = false;
    if (inTitleState()) {
        PrepareTitleState();
        start(NewStuff3());
        CheckSavedRuns();
    }
    // Ends whatever the loader still has going from the last level, so it cannot work on the
    // title.
    loadLevel->stopAllRoutines();
    // The loader stays for the next game, whose quit must be honoured.
    loadLevel->quittingToMainMenu = false;
    resetPanelsForTitle();
    returnToSingleView();
    makeCoopPanelsOpaque();
    LinkNetworkManager();
    if (const Ref<CanvasGroup> cover = componentOf<CanvasGroup>(findBelow(menuGUI->node(), "BlackScreen"))) {
        cover->alpha = 0;
        // An invisible panel still catches clicks, so transparency alone would leave the menu
        // beneath it dead.
        cover->blocksRaycasts = false;
    }
    start(WaitForRealStart());
    RealStart();

    // These two read differently on the title screen and in the pause menu.
    for (const char* name : {"SettingsButton", "ReadThisButton"}) {
        if (const Ref<MenuButtonHelper> button = componentOf<MenuButtonHelper>(findBelow(menuGUI->node(), name))) {
            button->SetupText();
        }
    }
    // Stops only routines the menu itself runs. NewStuff3 was started on this controller and still
    // opens the main menu afterwards.
    menuGUI->stopAllRoutines();
}

}  // namespace gorvanth
