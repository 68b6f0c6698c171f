// The hand-over from the title menu to play: starting a new run for one to four players, taking up the saved run,
// resuming or ending the running one, the menu's fade-in and quitting the game.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "editor/level_editor.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "input/player_control.h"
#include "input/touch/mobile_controller_manager.h"
#include "level/content/campaign_data.h"
#include "level/content/chunk_pack_data.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "level/streaming/path_streaming.h"
#include "menus/characters/save_character_data.h"
#include "menus/menu_gui.h"
#include "menus/menu_gui_resume.h"
#include "menus/screens/pro_tip.h"
#include "menus/widgets/menu_button_helper.h"
#include "menus/widgets/non_clickable_gui.h"
#include "net/heartbeat_instance.h"
#include "net/network_manager_uwp.h"
#include "net/object_mult.h"
#include "platform/ro_zarudire.h"
#include "progression/unlocks.h"
#include "save/save_game.h"
#include "save/save_load.h"
#include "text/name_db.h"
#include "tutorial/cinematics.h"

namespace gorvanth {

namespace {

/// Below or above these, the screen is no shape for splitting it between players.
constexpr float kNarrowestSplitAspect = 1.7F;
// Both bounds count as fit in cantSplit. A 16:9 screen, about 1.78, lies between them; 16:10, at
// 1.6, is too narrow and 21:9, about 2.33, too wide.
constexpr float kWidestSplitAspect = 1.8F;
/// The black screen comes up at this many times the frame time, and goes down at the other.
constexpr float kFadeOutSpeed = 6;
// At 60 frames a second the fade out adds 6/60 = 0.1 of alpha a frame, so ten frames or so cover
// the screen, and the fade in takes 0.05 a frame and needs about twenty.
constexpr float kFadeInSpeed = 3;
// Passed where a number of players is expected. Being below 2 it passes the split-screen check,
// choosePlayerMode leaves the modes alone for it, and the comparisons with 3 seats do not match
// it.
constexpr int kRestoreSaved = -1;
constexpr Vec3 kFirstPlayerSpot{7, 1, 0};
constexpr float kFirstPlayerFacing = 270;
constexpr float kLoadingTotal = 8;
/// "……" in the loading text stands for this picture.
constexpr std::string_view kLoadingDots = "<sprite=\"ProTip\" name=\"e6\">";
// Ordered by seat: setDefaultCharacters reads the first four entries by index, so the list must
// not get shorter than that.
constexpr const char* kDefaultCharacters[] = {"Hobo", "Soldier", "Gangbanger", "Thief"};

void playOpenMenu() {
    gc->audioHandler->PlayMust(gc->playerAgent, "OpenMenu");
}

// The home-base starts call this even when the players still have to select a character, so the
// session has a name for each of the four seats in either case. In the offline start it must
// follow markStarted, which clears the first two names.
void setDefaultCharacters(SessionDataBig& session) {
    session.newCharacter = kDefaultCharacters[0];
    session.newCharacter2 = kDefaultCharacters[1];
    session.newCharacter3 = kDefaultCharacters[2];
    session.newCharacter4 = kDefaultCharacters[3];
}

// The starts that change the scene drop the old node with this. The offline start stays in its
// scene and goes on writing to gc->sessionData, so it does not call it.
void destroySessionData() {
    if (const Ref<Node> data = findInScene("SessionData")) {
        destroyNow(data);
    }
}

// The static reference goes first and the controller's own serves when it is unset. The static one
// is cleared even if no manager was found, because networkManagerExists goes by it.
void destroyNetworkManager() {
    const Ref<NetworkManagerUWP> manager =
        NetworkManagerUWP::networkManagerUWP ? NetworkManagerUWP::networkManagerUWP : gc->networkManagerUWP;
    if (manager) {
        destroyNow(manager->node());
    }
    NetworkManagerUWP::networkManagerUWP = {};
}

bool networkManagerExists() {
    return static_cast<bool>(NetworkManagerUWP::networkManagerUWP) || static_cast<bool>(findInScene("NetworkManager"));
}

// Picture and input change together here: a covering screen also catches the clicks, and an
// uncovered one lets them through to the menu again.
void blackScreenCovers(MenuGUI& menu, bool covers) {
    if (menu.blackScreenCanvasGroup) {
        menu.blackScreenCanvasGroup->alpha = covers ? 1.0F : 0.0F;
        menu.blackScreenCanvasGroup->blocksRaycasts = covers;
    }
}

// Catches the clicks but leaves the alpha as it is, so the menu cannot be pressed again while
// fadeToBlack still has to darken the screen from its present alpha.
void blocksInput(MenuGUI& menu) {
    if (menu.blackScreenCanvasGroup) {
        menu.blackScreenCanvasGroup->blocksRaycasts = true;
    }
}

/// Whether the camera modes ask for a split screen that this screen's shape cannot give.
bool cantSplit(const MenuGUI& menu, int numPlayers) {
    // One player needs no split, and neither does a restore, whose count is -1.
    // okWithNoSplitScreen lets a start through whatever the screen's shape.
    if (menu.okWithNoSplitScreen || numPlayers < 2) {
        return false;
    }
    const Ref<Camera> camera = Camera::main();
    // With no main camera the aspect becomes the lower bound, which passes the check below, so a
    // missing camera does not refuse a start.
    const float aspect = camera ? camera->aspect() : kNarrowestSplitAspect;
    if (aspect >= kNarrowestSplitAspect && aspect <= kWidestSplitAspect) {
        return false;
    }
    const SessionDataBig& session = *gc->sessionDataBig;
    // Two players have a setting of their own, in which both modes with a split count. Three and
    // four share the other setting, where "Split" alone does.
    if (numPlayers == 2) {
        return oneOf(session.splitScreenMode, {"FullAndSplit", "Split"});
    }
    return session.splitScreenModeFourPlayer == "Split";
}

/// Refuses the start with the question when the screen cannot be split. Nothing has changed yet.
bool refusedForSplitScreen(MenuGUI& menu, int numPlayers) {
    if (!cantSplit(menu, numPlayers)) {
        return false;
    }
    menu.yesNoType = "CantDoSplitScreen";
    menu.OpenYesNoScreen();
    return true;
}

// Sets the menu's modes from the count: 1 clears both, 2 gives co-op, 3 and 4 give the four-player
// mode. Three players are told from four by the session's threePlayer. A restore keeps the modes
// here, and setUpRestoredLevel takes the four-player one from the session.
void choosePlayerMode(MenuGUI& menu, int numPlayers) {
    if (numPlayers == kRestoreSaved) {
        return;
    }
    menu.coopMode = numPlayers == 2;
    menu.fourPlayerMode = numPlayers >= 3;
}

// Silent on a first start and until the tutorial has been finished.
void playStartSound(const MenuGUI& menu) {
    if (!menu.firstStartup && gc->sessionDataBig->finishedTutorial) {
        playOpenMenu();
    }
}

/// The characters that a campaign fixes, player by player. True when the last player taken is fixed.
bool chooseCampaignCharacters(const CampaignData& campaign, const MenuGUI& menu, int numPlayers) {
    SessionDataBig& session = *gc->sessionDataBig;
    // A campaign entry of "None" or "PlayerChooses" fixes no character and leaves that seat to its
    // player.
    const auto named = [](const std::string& name) { return !oneOf(name, {"None", "", "PlayerChooses"}); };
    // These arrays run in parallel, indexed by seat from 0. The names and data point into the
    // session, so what the loop writes through them is what the run will use.
    std::string* const names[] = {&session.newCharacter, &session.newCharacter2, &session.newCharacter3,
                                  &session.newCharacter4};
    const Shared<SaveCharacterData> customs[] = {campaign.customCharacterData, campaign.customCharacterData2,
                                                 campaign.customCharacterData3, campaign.customCharacterData4};
    Shared<SaveCharacterData>* const data[] = {&session.customData1, &session.customData2, &session.customData3,
                                               &session.customData4};
    const std::string* const fixedNames[] = {&campaign.character, &campaign.character2, &campaign.character3,
                                             &campaign.character4};
    // The menu's modes must be chosen before this. With three players coopMode is false and
    // fourPlayerMode true, so seats 1 to 3 are considered and the fourth is skipped, as numPlayers
    // is not above 3.
    const bool considered[] = {true, menu.coopMode || menu.fourPlayerMode, menu.fourPlayerMode,
                               menu.fourPlayerMode && numPlayers > 3};
    // Once set this stays set for the rest of the loop, so no seat after a choosing one can be
    // fixed.
    bool someoneChooses = false;
    bool lastFixed = false;
    for (int player = 0; player < kMaxPlayers; ++player) {
        if (!considered[player]) {
            continue;
        }
        // Player 1's custom character counts when anything of it is set; the others' whenever they are there.
        const bool custom = player == 0 ? customs[0] && customs[0]->isNotEmpty()
                                        : !someoneChooses && static_cast<bool>(customs[player]);
        // A custom character goes before a named one when the campaign gives a seat both.
        if (custom) {
            *names[player] = "Custom";
            *data[player] = customs[player];
        } else if (!someoneChooses && named(*fixedNames[player])) {
            *names[player] = *fixedNames[player];
        } else {
            // One choosing seat makes the whole party choose, so the names already given are
            // cleared too. For two players with "Thief" and then "PlayerChooses", seat 1 gets
            // Thief, seat 2 lands here, both names are cleared and the result is false, which
            // sends the run to the home base. Custom data set for an earlier seat is left to
            // markStarted to clear.
            someoneChooses = true;
            for (int earlier = 0; earlier <= player; ++earlier) {
                names[earlier]->clear();
            }
        }
        // As someoneChooses does not go back to false, a true value here means that every seat
        // considered so far is fixed, not just this one.
        lastFixed = !someoneChooses;
    }
    return lastFixed;
}

// The session's flags are set before a pack is added, so they hold even if adding fails halfway.
// Without onlyThese the exclusive flag keeps the value it had. The packs are appended to those
// that loadLevel already holds, and the chunk list is loaded once, after the last of them.
void takeChunkPacks(const List<Shared<ChunkPackData>>& packs, bool onlyThese) {
    SessionDataBig& session = *gc->sessionDataBig;
    session.useCustomLevelChunks = true;
    if (onlyThese) {
        session.useOnlyChunkPackChunks = true;
    }
    for (const Shared<ChunkPackData> pack : packs) {
        gc->loadLevel->chunkPacks.add(pack);
    }
    gc->loadLevel->LoadChunkListBasic();
}

/// What one start carries from its first frame to its last.
struct OfflineStart {
    // The start runs over several frames, and this reference is used after each wait, so the menu
    // has to outlive the routine that holds this struct.
    MenuGUI& menu;
    int numPlayers;
    // Copies of the names, taken at the beginning, because sendAnalytics runs at the very end,
    // when takeCampaign has already emptied the menu's campaign.
    std::string campaignName;
    std::string chunkPackName;
    // Set by takeCampaign and read by the later steps: it makes markStarted keep the session's
    // characters and sends the run straight to the first floor instead of the home base.
    bool usingCampaignCharacters = false;

    // Has to run before takeCampaign, which resets menu.curCampaignData. The session's multiplayer
    // campaign goes before the menu's, and of several chunk packs the first gives the name.
    void rememberForAnalytics() {
        const SessionDataBig& session = *gc->sessionDataBig;
        if (session.multCampaignData) {
            campaignName = session.multCampaignData->campaignName;
        } else if (menu.curCampaignData) {
            campaignName = menu.curCampaignData->campaignName;
        }
        if (menu.curChunkPackData && !menu.curChunkPackData->empty()) {
            chunkPackName = menu.curChunkPackData->first()->chunkPackName;
        }
    }

    void takeCampaign() {
        if (!menu.curCampaignData) {
            return;
        }
        // A shared reference of its own, since the menu's is reset at the end of this method.
        const Shared<CampaignData> campaign = menu.curCampaignData;
        gc->customLevel = true;
        gc->customCampaign = true;
        gc->loadLevel->customCampaign = campaign;
        usingCampaignCharacters = chooseCampaignCharacters(*campaign, menu, numPlayers);
        gc->usingCustomCampaignCharacters = usingCampaignCharacters;
        if (!campaign->chunkPackToCampaignList.empty()) {
            // A pack that cannot be taken in leaves the library as far as it got; the run starts with that.
            guarded("Error taking in the campaign's chunk packs: ",
                    [&] { takeChunkPacks(campaign->chunkPackToCampaignList, campaign->useOnlyChunkPacks); });
        }
        // The campaign is used up by this start: a later one finds none here unless the menu sets
        // it again.
        menu.curCampaignData = {};
    }

    void takeCustomChunks() const {
        // Both conditions are needed, so packs still held by the menu from an earlier choice do
        // not enter a run of another kind.
        if (contains(menu.charSelectType, "CustomChunks") && menu.curChunkPackData) {
            takeChunkPacks(*menu.curChunkPackData, menu.chunkPackMode);
        }
    }

    // Copies the choice from the menu to the session before the first wait of the start, and
    // blocks the menu at the same time, so a second press cannot begin another start during the
    // fade.
    void markStarted() const {
        SessionDataBig& session = *gc->sessionDataBig;
        session.startedGame = true;
        session.coopMode = menu.coopMode;
        session.fourPlayerMode = menu.fourPlayerMode;
        // A restored run, a daily run and a campaign with fixed characters bring their own
        // characters, which must survive. RestoreGame sets restoringGame before it starts the
        // routine, so the flag is already true here for a restore.
        if (!session.restoringGame && !session.dailyRun && !usingCampaignCharacters) {
            session.newCharacter.clear();
            session.newCharacter2.clear();
            session.customData1 = {};
            session.customData2 = {};
            session.customData3 = {};
            session.customData4 = {};
        }
        // fourPlayerMode is true for three players as well as four; this flag is what
        // showOtherSeats and seatPlayers use to leave out the fourth seat.
        if (numPlayers == 3) {
            session.threePlayer = true;
        }
        blocksInput(menu);
    }

    // The same text goes to the tip on the screen and into the session. setUpHomeBase empties the
    // session's copy, as no floor is generated under that wording there.
    void showGeneratingFloor() const {
        ProTip& tip = *gc->mainGUI->proTip;
        const std::string text = gc->nameDB->GetName("GeneratingFloor", "Interface");
        tip.setText(text);
        gc->sessionDataBig->generatingFloorText = text;
        tip.SetActualText();
    }

    void setUpRestoredLevel() const {
        SessionDataBig& session = *gc->sessionDataBig;
        // The flag has served its purpose once the load is known to have worked. Reset, it makes
        // the wait of a later restore last until that restore's own load is done.
        gc->saveGame->loadedGame = false;
        // The chunk list has to be in place before IncreaseLevel moves on to the next level.
        if (session.useCustomLevelChunks) {
            gc->loadLevel->LoadChunkListBasic();
        }
        session.nextLevelType = "Normal";
        gc->sessionData->gotData = true;
        // choosePlayerMode skipped the restore, so the menu takes the mode from the loaded session
        // here. seatPlayers and the split screen in handOver read the menu's value.
        menu.fourPlayerMode = session.fourPlayerMode;
        gc->loadLevel->IncreaseLevel();
        showGeneratingFloor();
    }

    // For runs whose characters are already settled, a daily run or a campaign that fixes them:
    // the home base is passed over and all three level counters begin at 1.
    void setUpFirstFloor() const {
        SessionDataBig& session = *gc->sessionDataBig;
        session.nextLevelType = "Normal";
        gc->levelType = "Normal";
        session.curLevel = 1;
        logInfo("CURLEVEL_18: {}", session.curLevel);
        session.curLevelEndless = 1;
        session.curLevelActual = 1;
        gc->saveGame->Invalidate(false);
        showGeneratingFloor();
    }

    // Home base and tutorial share this set-up with the level at 0. For the tutorial levelType
    // still reads "HomeBase", and nextLevelType is what tells the two apart.
    void setUpHomeBase() const {
        SessionDataBig& session = *gc->sessionDataBig;
        ProTip& tip = *gc->mainGUI->proTip;
        gc->levelType = "HomeBase";
        session.curLevel = 0;
        session.curLevelActual = 0;
        session.nextLevelType = "HomeBase";
        if (menu.charSelectType == "Tutorial") {
            session.mustSelectCharacter = false;
            session.nextLevelType = "Tutorial";
            if (!(gc->phoneVersion && gc->chineseVersion)) {
                tip.setText("");
            }
        } else {
            // A charSelectType that contains "HomeBase" lets the player walk in without selecting;
            // any other asks for a character there. seatPlayers reads this flag to decide whether
            // the seats are taken at once.
            session.mustSelectCharacter = !contains(menu.charSelectType, "HomeBase");
            tip.setText(replaceAll(gc->nameDB->GetName("Loading", "Interface"), "……", kLoadingDots));
        }
        setDefaultCharacters(session);
        gc->saveGame->Invalidate(false);
        session.generatingFloorText.clear();
    }

    // The daily run has one screen of its own to close. Otherwise the campaign, chunk pack and
    // custom content menus are closed just when they are open, as a start can come from any of
    // them.
    void closePanels() const {
        if (gc->sessionDataBig->dailyRun) {
            menu.CloseDailyRunScreen();
        } else {
            menu.CloseCharSelect();
            if (menu.campaignMenu && menu.campaignMenu->activeSelf()) {
                menu.CloseCampaignMenu();
            }
            if (menu.chunkPackMenu && menu.chunkPackMenu->activeSelf()) {
                menu.CloseChunkPackMenu();
            }
            if (menu.customContentMenu && menu.customContentMenu->activeSelf()) {
                menu.CloseCustomContentMenu();
            }
        }
        menu.CloseGameStartMenu();
        menu.CloseMainMenu();
        menu.onMenu = false;
        menu.onMenuReal = false;
        if (gc->nuggetDisplay) {
            if (const Ref<CanvasGroup> group = gc->nuggetDisplay->node()->get<CanvasGroup>()) {
                group->alpha = 1;
            }
        }
        // handOver needs to know whether the start came from the title, so it reads this flag
        // before it calls closePanels.
        menu.titleScreen = false;
    }

    /// The title hides the other seats' HUD behind itself, and the menu closes before the run's player modes are
    /// taken up, so that closing it brings back only player 1's: the run's other seats, a taken-up run's too, get
    /// theirs back here.
    void showOtherSeats() const {
        const SessionDataBig& session = *gc->sessionDataBig;
        // The session's modes are used, not the menu's, so a restored run counts its own seats.
        // Four-player mode with threePlayer gives 3, without it 4; co-op gives 2, and a single
        // player gives 1, for which the loop does nothing.
        const int seats = session.fourPlayerMode ? (session.threePlayer ? 3 : 4) : (session.coopMode ? 2 : 1);
        for (int number = 2; number <= seats; ++number) {
            const Ref<NonClickableGUI> hud = gc->nonClickableGUIOf(number);
            if (const Ref<CanvasGroup> group = hud ? hud->node()->get<CanvasGroup>() : Ref<CanvasGroup>()) {
                group->alpha = 1;
            }
        }
    }

    void seatPlayers() const {
        const SessionDataBig& session = *gc->sessionDataBig;
        // The home base when nobody has to select a character, outside the alphas and demo modes.
        const bool homeBaseFree =
            gc->levelType == "HomeBase" && !session.mustSelectCharacter && !gc->alphasMode && !gc->demoMode;
        // Seats are marked active here when no selection is going to do it: in a restored run, or
        // in a home base entered freely. Three players give true, true, true, false, and four give
        // true for all.
        if (menu.fourPlayerMode && (session.restoringGame || homeBaseFree)) {
            for (int slot = 0; slot < 3; ++slot) {
                gc->sessionData->fourPlayerActive[slot] = true;
            }
            gc->sessionData->fourPlayerActive[3] = !session.threePlayer;
        }
    }

    // The tip's node is switched on and its total and amount are reset before IncreaseLoadAmount
    // counts the first step, so nothing of an earlier loading is left in the count.
    void showLoading() const {
        ProTip& tip = *gc->mainGUI->proTip;
        tip.node()->setActive(true);
        tip.loadTotal = kLoadingTotal;
        tip.loadAmount = 1;
        logInfo("25%");
        tip.IncreaseLoadAmount();
    }

    // Runs last, when the level type and counters are settled: the menu closes, the seats and the
    // loading display are set, and then the first player's agent is made. A restore that failed
    // has to turn back before this, because closing the title is not undone.
    void handOver() const {
        SessionDataBig& session = *gc->sessionDataBig;
        session.player2Controller = "Gamepad";
        session.ResetCharacterLooks();
        destroyNetworkManager();
        gc->saveLoad->SaveSettings();
        // Read now, because closePanels sets titleScreen to false.
        const bool fromTitle = menu.titleScreen;
        closePanels();
        if (fromTitle) {
            showOtherSeats();
        }
        seatPlayers();
        showLoading();
        enableResume(menu);
        gc->SetControllersAndLighting();
        logInfo("CURLEVEL_2: {}", session.curLevel);
        logInfo("STARTING GAME");
        session.startedFirstGame = true;
        relabelPauseEntries(menu);
        // The demo and the editor, along with a run tried out from it, go without the nugget slot
        // and the mutator list.
        if (!gc->demoMode && !gc->levelEditing && !gc->wasLevelEditing) {
            setActiveIfPresent(menu.nuggetSlot, true);
            setActiveIfPresent(menu.mutatorList ? menu.mutatorList->node() : Ref<Node>(), true);
        }
        gc->SetVersionText();
        if ((menu.coopMode || menu.fourPlayerMode) && !gc->debugMode) {
            menu.SetSplitScreen(true);
        }
        // True while the first agent is created and until the next frame, when
        // PressedStartOfflineButton2 clears it. It must be set before the agent is instantiated,
        // so that code run by the creation already sees it.
        gc->offlineGameStarting = true;
        const Ref<Node> agent =
            instantiate(*gc->spawnerMain->agentPrefab, {.position = kFirstPlayerSpot, .rotation = kFirstPlayerFacing});
        gc->CreateMultPlayerAgent(agent, 1);
        // Started on the controller and not on the menu, which closePanels has just closed: the
        // step that lifts the black screen must not depend on the menu staying active.
        gc->start(menu.PressedStartOfflineButton2());
        sendAnalytics(agent);
    }

    // Multiplay and battle are not reported from here. The campaign and pack names may be blank
    // when the run has neither, and the character is reported just when the new node carries an
    // agent.
    void sendAnalytics(Ref<Node> agent) const {
        const ROZarudire::GameState mode = ROZarudire::GetCurrentGameMode();
        if (mode == ROZarudire::GameState::Multiplay || mode == ROZarudire::GameState::Battle) {
            return;
        }
        ROZarudire::LogCustomEvent_GameStart(campaignName, chunkPackName, mode);
        if (const Ref<Agent> dummy = agent ? agent->get<Agent>() : Ref<Agent>()) {
            ROZarudire::LogCustomEvent_PlayerSelectCharacter(dummy->agentName());
        }
    }
};

// The exhibition start ignores the chosen number of players apart from co-op in a session already
// started, and runs in four-player mode with a gamepad for player 1.
void startDemoRun(MenuGUI& menu) {
    GameController& game = *gc;
    SessionDataBig& session = *game.sessionDataBig;
    // Has to be tested before startedGame is set further down, or a fresh session would look like
    // a running one and keep its old modes.
    if (session.startedGame) {
        session.coopMode = menu.coopMode;
    } else {
        session.coopMode = false;
        session.threePlayer = false;
    }
    session.fourPlayerMode = true;
    session.player1Controller = "Gamepad";
    session.startedGame = true;
    session.nextLevelType = "HomeBase";
    blackScreenCovers(menu, true);
    destroySessionData();
    session.curLevel = 0;
    logInfo("CURLEVEL_4: {}", session.curLevel);
    session.curLevelEndless = 0;
    session.curLevelActual = 0;
    // The first start of a session leads to the "Attract" level; the flag then sends the later
    // ones to the home base.
    if (!session.passedAttract) {
        session.player1Controller = "Gamepad";
        session.player2Controller = "Gamepad";
        session.nextLevelType = "Attract";
        session.passedAttract = true;
    }
    game.mainGUI->proTip = componentOf<ProTip>(findBelow(game.mainGUI->node(), "ProTip"));
    // From the attract level the game restarts directly. From elsewhere the tip's level-end
    // routine takes over the change.
    if (game.levelType == "Attract") {
        game.loadLevel->RestartGame(1);
        return;
    }
    game.start(game.mainGUI->proTip->SetProTipLevelEnd());
}

void changeSceneForStart() {
    GameController& game = *gc;
    const bool daily = game.sessionDataBig->dailyRun;
    // The manager goes before the scene changes. A daily run that had one leaves through the tip's
    // level-end routine and returns, so BetweenLevels is not loaded on top of it; without a
    // manager a daily run loads the scene like the rest.
    if (networkManagerExists()) {
        destroyNetworkManager();
        if (daily) {
            const Ref<ProTip> tip = componentOf<ProTip>(findBelow(game.mainGUI->node(), "ProTip"));
            game.start(tip->SetProTipLevelEnd());
            return;
        }
    }
    game.loadLevel->LoadScene("BetweenLevels");
}

Routine fadeToBlack(Ref<MenuGUI> menu) {
    // FadeIn2 writes the same alpha every frame, so it has to stop first or the two would pull
    // against each other.
    if (menu->fadeInCoroutine) {
        menu->fadeInCoroutine.stop();
    }
    gc->audioHandler->MusicFade();
    const Ref<CanvasGroup> black = menu->blackScreenCanvasGroup;
    // Begins at the present alpha, so a screen that is half dark needs half the time. The last
    // step may overshoot 1, as from 0.95 to 1.05, which is why the alpha is clamped.
    float fadeTime = black->alpha;
    while (fadeTime < 1) {
        fadeTime += kFadeOutSpeed * Time::deltaTime();
        black->alpha = clamp(fadeTime, 0.0F, 1.0F);
        co_await nextFrame();
    }
    black->alpha = 1;
    // The screen is usually black before the music is silent. The set-up that follows waits for
    // both, and then for one more frame.
    co_await until([] { return !gc->audioHandler->musicFadeCoroutine.running(); });
    co_await nextFrame();
}

/// The saved run could not be read, from its file or its backup: nothing of it is started, and the title says so, with
/// the music that the fade to black took away playing again.
void undoUnreadableRestore(MenuGUI& menu, bool titleMusic) {
    SessionDataBig& session = *gc->sessionDataBig;
    logWarning("The saved run could not be read; the title stays");
    // Takes back the two flags that RestoreGame and markStarted set, so the title does not look
    // like a started or restoring game to a later start.
    session.restoringGame = false;
    session.startedGame = false;
    blackScreenCovers(menu, false);
    menu.offlineSaveValid = MenuGUI::kSaveMissing;
    // With this false PressedReturnToGame no longer tries the restore, and the button is greyed to
    // match.
    menu.canResumeSavedGame = false;
    if (const Ref<Button> button = componentOf<Button>(menu.resumeGame)) {
        button->interactable = false;
    }
    if (const Ref<Label> text = componentOf<Label>(findBelow(menu.resumeGame, "Text"))) {
        text->color.a = 0.5F;
    }
    menu.notificationType = "SavedRunUnreadable";
    menu.OpenNotification();
    // The music comes back only if it was playing before the fade, so a title that was silent
    // stays silent.
    if (titleMusic && !gc->musicPlayer->isPlaying()) {
        gc->audioHandler->MusicPlay();
    }
}

}  // namespace

// Starting

void MenuGUI::PressedStartGame(int numPlayers) {
    GameController& game = *gc;
    // The offline routine plays the sound, asks about the split screen and chooses the mode
    // itself. Leaving here keeps those steps from happening twice.
    if (game.noSceneChangeMainMenu) {
        start(PressedStartOfflineButton(numPlayers), "PressedStartOfflineButton");
        return;
    }
    playStartSound(*this);
    // Must come before the modes and the session are written, since a refusal simply returns and
    // the question can be answered with no.
    if (refusedForSplitScreen(*this, numPlayers)) {
        return;
    }
    choosePlayerMode(*this, numPlayers);
    SessionDataBig& session = *game.sessionDataBig;
    if (game.demoMode) {
        startDemoRun(*this);
        return;
    }
    // In debug mode a lone keyboard player starts in the scene as it stands: the existing agent is
    // turned into the chosen character and the menu closes, with no level change.
    if (game.debugMode && !session.startedGame && numPlayers == 1 && player1Controller == "Keyboard") {
        game.playerControl->pressedMenu[0] = true;
        session.startedGame = true;
        session.player1Controller = player1Controller;
        session.player2Controller = player2Controller;
        game.spawnerMain->TransformAgent(game.playerAgent, newCharacter);
        CloseCharSelect();
        CloseMainMenu();
        return;
    }
    session.startedGame = true;
    session.coopMode = coopMode;
    session.fourPlayerMode = fourPlayerMode;
    if (numPlayers == 3) {
        session.threePlayer = true;
    }
    // A daily run goes straight to floor 1. Other starts go through the home base or the tutorial
    // and get default characters.
    if (session.dailyRun) {
        session.nextLevelType = "Normal";
        session.curLevel = 1;
        logInfo("CURLEVEL_18: {}", session.curLevel);
        session.curLevelEndless = 1;
        session.curLevelActual = 1;
    } else {
        session.nextLevelType = "HomeBase";
        if (charSelectType == "Tutorial") {
            session.mustSelectCharacter = false;
            session.nextLevelType = "Tutorial";
        } else {
            session.mustSelectCharacter = !contains(charSelectType, "HomeBase");
        }
        setDefaultCharacters(session);
    }
    session.player2Controller = "Gamepad";
    // Covered before the session's node is destroyed and the scene changes, so neither is seen.
    blackScreenCovers(*this, true);
    HeartbeatInstance::setIsLoading(true);
    destroySessionData();
    session.generatingFloorText.clear();
    session.ResetCharacterLooks();
    game.saveGame->Invalidate(false);
    changeSceneForStart();
}

Routine MenuGUI::PressedStartOfflineButton(int numPlayers) {
    playStartSound(*this);
    if (refusedForSplitScreen(*this, numPlayers)) {
        co_return;
    }
    choosePlayerMode(*this, numPlayers);
    // Lives in the routine's own frame and so keeps its values over the waits below. The calls
    // have an order: the names are read before takeCampaign empties them, and markStarted needs to
    // know whether the campaign fixed the characters.
    OfflineStart run{.menu = *this, .numPlayers = numPlayers};
    run.rememberForAnalytics();
    run.takeCampaign();
    run.takeCustomChunks();
    run.markStarted();
    // Noted before the fade, which takes the music away; undoUnreadableRestore needs to know
    // whether to bring it back.
    const bool titleMusic = gc->musicPlayer && gc->musicPlayer->isPlaying();
    // Without the logo animation, or on the way to the tutorial, the screen turns black at once.
    // The frame's wait lets it be shown before the set-up takes up the next one.
    if (!gc->logoAnimationOn || charSelectType == "Tutorial") {
        blackScreenCovers(*this, true);
        co_await nextFrame();
    } else {
        co_await fadeToBlack(Ref<MenuGUI>(this));
    }

    gc->pathStreaming->SetAstarGraphs(false);
    SessionDataBig& session = *gc->sessionDataBig;
    if (numPlayers == kRestoreSaved) {
        session.restoringGame = true;
        gc->saveGame->Load(false, false);
        // On these platforms the load may finish after the call has returned, so the routine waits
        // for its flag. Elsewhere the flag is tested straight away.
        if (gc->consoleVersion || gc->usingUWP || gc->usingGDK) {
            co_await until([] { return gc->saveGame->loadedGame; });
        }
        // Tested before setUpRestoredLevel resets the flag, and while the title is still open
        // under the black, so undoing the start just has to uncover it.
        if (!gc->saveGame->loadedGame) {
            undoUnreadableRestore(*this, titleMusic);
            co_return;
        }
        run.setUpRestoredLevel();
    } else if (run.usingCampaignCharacters || session.dailyRun) {
        run.setUpFirstFloor();
    } else {
        run.setUpHomeBase();
    }
    run.handOver();
}

Routine MenuGUI::PressedStartOfflineButton2() {
    co_await nextFrame();
    // One frame after the agent was made, the starting flag falls and the black cover is lifted,
    // which also lets clicks through again.
    gc->offlineGameStarting = false;
    blackScreenCovers(*this, false);
}

// Restoring

/// A saved run has come in, as from the cloud: the resume button takes it up.
void MenuGUI::WakeUPButtonReturnGame() {
    // PressedReturnToGame reads this on the title: without it the button would close the menu
    // instead of restoring the run.
    canResumeSavedGame = true;
    enableResume(*this);
}

void MenuGUI::RestoreGame() {
    // Set before the routine starts, because its markStarted step would otherwise clear the
    // characters of the run.
    gc->sessionDataBig->restoringGame = true;
    physics::setAutoStep(false);
    if (gc->noSceneChangeMainMenu) {
        start(PressedStartOfflineButton(kRestoreSaved), "PressedStartOfflineButton");
        return;
    }
    RestoreGameM();
}

void MenuGUI::RestoreGameM() {
    // The restore that changes the scene: the load is begun here and RestoreGame2 goes on from it,
    // under the black screen, once the data is there.
    gc->saveGame->Load(false, false);
    blackScreenCovers(*this, true);
    HeartbeatInstance::setIsLoading(true);
    gc->sessionDataBig->generatingFloorText.clear();
    start(RestoreGame2(), "RestoreGame2");
}

Routine MenuGUI::RestoreGame2() {
    if (gc->consoleVersion || gc->usingUWP || gc->usingGDK) {
        co_await until([] { return gc->saveGame->loadedGame; });
    }
    // Reset after the wait, so that the next restore does not pass its own wait on this one's
    // result.
    gc->saveGame->loadedGame = false;
    SessionDataBig& session = *gc->sessionDataBig;
    session.nextLevelType = "Normal";
    gc->sessionData->gotData = true;
    gc->loadLevel->IncreaseLevel();
    session.startedGame = true;
    destroyNetworkManager();
    const Ref<ProTip> tip = componentOf<ProTip>(findBelow(gc->mainGUI->node(), "ProTip"));
    gc->start(tip->SetProTipLevelEnd());
}

// Resuming, ending and quitting

void MenuGUI::PressedReturnToGame() {
    playOpenMenu();
    // One button with two uses: on the title it takes up the saved run, if there is one, and in a
    // running game it closes the pause menu.
    if (titleScreen && canResumeSavedGame) {
        RestoreGame();
    } else {
        CloseMainMenu();
    }
}

void MenuGUI::PressedRestartGame() {
    playOpenMenu();
    GameController& game = *gc;
    // Stores the kind of question before the screen opens, as the answer is handled by that type.
    const auto ask = [this](std::string type) {
        yesNoType = std::move(type);
        OpenYesNoScreen();
    };
    // The first case that fits wins, so the order matters: the title and the demo come before the
    // level types, and the question about ending the run is left for when nothing else applies.
    if (titleScreen) {
        PressedGameStartMenu();
    } else if (game.demoMode) {
        PressedReturnToGame();
    } else if (game.levelType == "HomeBase") {
        CloseMainMenu();
    } else if (game.levelType == "Tutorial") {
        // The tutorial counts as finished, and is saved as such, as soon as this entry is pressed,
        // before the question is answered.
        if (!game.sessionDataBig->finishedTutorial) {
            game.sessionDataBig->finishedTutorial = true;
            game.unlocks->SaveUnlockData(true);
        }
        ask("SkipTutorialPrompt");
    } else if (game.cinematic && game.cinematics->currentCinematic == "Ending") {
        ask("SkipEndingPrompt");
    } else if (endedGame) {
        return;
    } else if (game.wasLevelEditing) {
        // A run tried out from the editor goes back to it without a question, after the menu has
        // closed.
        CloseMainMenu();
        game.levelEditor->ReturnToLevelEditor();
    } else if (game.mainGUI->openedCharacterSelect ||
               (game.mainGUI->questNotification && game.mainGUI->questNotification->gameIsOver) || game.finishedLevel ||
               game.levelEditing) {
        return;
    } else {
        ask("EndGame");
    }
}

void MenuGUI::FadeIn() {
    // The handle is kept so that fadeToBlack can stop this fade and DelayOpenArchivesManage can
    // wait for its end.
    fadeInCoroutine = start(FadeIn2(), "FadeIn2");
}

Routine MenuGUI::FadeIn2() {
    if (!gc->logoAnimationOn || !blackScreenCanvasGroup) {
        co_return;
    }
    CanvasGroup& black = *blackScreenCanvasGroup;
    black.alpha = 1;
    while (black.alpha > 0) {
        // The clamp makes the last step land on exactly 0: from 0.03 a step of 0.05 gives 0 and
        // not -0.02, and the loop ends.
        black.alpha = clamp(black.alpha - kFadeInSpeed * Time::deltaTime(), 0.0F, 1.0F);
        co_await nextFrame();
    }
    black.alpha = 0;
}

namespace {

/// The question of the quit, in the words that fit where the player is; the quit keeps what its question says.
std::string quitQuestion(const MenuGUI& menu) {
    const GameController& game = *gc;
    // The home base, like the title, holds no run: the plain question, with nothing said of a run, and nothing saved.
    if (menu.titleScreen || game.levelType == "HomeBase") {
        return "QuitGameDemo";
    }
    // The tutorial and the editor's levels are not kept, and the question says so.
    if (game.levelType == "Tutorial" || game.levelEditing || game.wasLevelEditing) {
        return "QuitGameNoSave";
    }
    // A guest in another player's game gets its own wording; a host and a single player share the
    // plain one.
    return game.multiplayerMode && !game.serverPlayer ? "QuitGameClient" : "QuitGame";
}

}  // namespace

/// The desktop's quit asks first; the phone has no quit of its own.
void MenuGUI::PressedQuitGame() {
    if (gc->phoneVersion) {
        return;
    }
    playOpenMenu();
    yesNoType = quitQuestion(*this);
    OpenYesNoScreen();
}

void MenuGUI::QuitGameUnasked() {
    GameController& game = *gc;
    // QuitGame decides by yesNoType whether a guest's run is saved, so the type has to be set even
    // though no question is shown.
    yesNoType = quitQuestion(*this);
    game.start(QuitGame(), "QuitGame");
}

Routine MenuGUI::QuitGame() {
    GameController& game = *gc;
    if (game.multiplayerMode && game.serverPlayer) {
        // A host still building its first floor may have no player of its own to speak through yet.
        if (game.playerAgent && game.playerAgent->objectMult) {
            game.playerAgent->objectMult->RpcServerQuit();
        }
        // The frame gives the message to the guests time to go out before the application quits.
        co_await nextFrame();
    } else if (game.multiplayerMode) {
        // A guest says that it leaves, as its quit to the main menu does, so that the host lets its seat go and every
        // other player sees it leave at once rather than standing still until the host gives up on it. The frame's end
        // sends it, even when the game quits at once.
        if (game.playerAgent && game.playerAgent->objectMult) {
            game.playerAgent->objectMult->QuitToMainMenu();
        }
        // The type carries the promise made to the player: after "QuitGameDemo" or
        // "QuitGameNoSave" nothing is stored. Nor is anything saved before loading is complete,
        // when the run's state is not all there yet.
        if (oneOf(yesNoType, {"QuitGame", "QuitGameClient"}) && game.loadComplete) {
            // Store puts the player's state into the session data first, so that the save that
            // follows contains it.
            game.sessionData->Store(game.playerAgent->playerColor(), {}, false);
            game.saveGame->Save();
            co_await nextFrame();
        }
    }
    logInfo("Application Quit");
    requestQuit();
}

}  // namespace gorvanth
