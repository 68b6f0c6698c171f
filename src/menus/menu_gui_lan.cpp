// From the menus into an online game: the begin step of a hosted game, the LAN host's start, and a client's wait for
// its connection and its switch into the game.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "hud/main_gui.h"
#include "level/content/campaign_data.h"
#include "level/content/chunk_pack_data.h"
#include "level/load_level.h"
#include "level/streaming/path_streaming.h"
#include "menus/lobby/lobby_panels.h"
#include "menus/menu_gui.h"
#include "menus/menu_gui_resume.h"
#include "menus/screens/pro_tip.h"
#include "menus/widgets/menu_button_helper.h"
#include "menus/widgets/non_clickable_gui.h"
#include "net/heartbeat_instance.h"
#include "net/network_client.h"
#include "net/network_manager_b.h"
#include "net/network_manager_uwp.h"
#include "net/network_server.h"
#include "save/save_game.h"
#include "save/save_load.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

// Rich-text sprite tag that loadingText puts in place of the "……" in a localized name, so the
// loading line shows a sprite for its dots.
constexpr std::string_view kLoadingDots = "<sprite=\"ProTip\" name=\"e6\">";
constexpr int kLoadingTotal = 8;
/// How fast the cover darkens, in alpha a second.
constexpr float kCoverFadeSpeed = 6;
/// How long a LAN client waits for its server, in seconds of real time.
constexpr float kLanConnectTime = 5;
/// The longest player name that the LAN panels take, in UTF-16 units.
constexpr int kLongestLanName = 20;
/// A UDP port is sixteen bits.
constexpr int kHighestPort = 65535;

/// A port typed past the highest one, which the network would refuse; the field takes digits only.
bool beyondEveryPort(const std::string& port) {
    // A text that parseInt cannot read counts as out of range too, and so does an empty one.
    // Callers that want to tell a blank port apart must test for it first. 65535 passes, 65536
    // does not.
    const std::optional<int> number = parseInt(port);
    return !number || *number > kHighestPort;
}

void playSound(std::string_view name) {
    gc->audioHandler->PlayMust(gc->playerAgent, std::string(name));
}

// Refuses a press with a sound and a notice. The type is set before the notification opens, the
// same order that the connection timeout and the quit reasons use.
void notify(MenuGUI& menu, std::string type) {
    playSound("CantDo");
    menu.notificationType = std::move(type);
    menu.OpenNotification();
}

/// A name's length as the panels count it: in UTF-16 units.
int utf16Length(std::string_view text) {
    int units = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // Bytes of the form 10xxxxxx continue a UTF-8 character and add nothing. A lead byte from
        // 0xF0 up starts a character that needs a surrogate pair, so it counts as two. "é" (C3 A9)
        // gives 1 and a four-byte emoji gives 2, so eleven such emoji are 22 units and too long
        // for a LAN name.
        if ((byte & 0xC0U) != 0x80U) {
            units += byte >= 0xF0U ? 2 : 1;
        }
    }
    return units;
}

/// What the player typed into the panel's field of that name; empty when the panel has none.
std::string fieldText(std::string_view name) {
    const Ref<InputField> field = componentOf<InputField>(findInScene(name));
    if (!field) {
        logWarning("There is no field {}", name);
        // An absent field reads as blank, so the form checks answer with their blank notice and no
        // join or host starts on it.
        return "";
    }
    return field->text();
}

std::string loadingText(std::string_view key) {
    return replaceAll(gc->nameDB->GetName(key, "Interface"), "……", kLoadingDots);
}

// Opening the main menu set this alpha to 0; the begin steps of host and client bring the display
// back.
void showNuggets() {
    if (gc->nuggetDisplay) {
        if (const Ref<CanvasGroup> group = gc->nuggetDisplay->node()->get<CanvasGroup>()) {
            group->alpha = 1;
        }
    }
}

void showNuggetsAndChallenges(MenuGUI& menu) {
    // The title hides the nugget slot and the mutator list, so a game begun from it has to show
    // them again. In demo mode they stay as they are.
    if (!gc->demoMode) {
        setActiveIfPresent(menu.nuggetSlot, true);
        setActiveIfPresent(menu.mutatorList ? menu.mutatorList->node() : Ref<Node>(), true);
    }
}

void showLoadingTip(std::string_view key, bool noPercentage, bool startingClient) {
    ProTip& tip = *gc->mainGUI->proTip;
    // On the screen: the title left the panel hidden, and the black of the start would otherwise stand alone.
    tip.ShowForTheStart();
    tip.noPercentage = noPercentage;
    const std::string text = loadingText(key);
    tip.setText(text);
    // The session keeps the same text that the tip shows.
    gc->sessionDataBig->generatingFloorText = text;
    tip.loadTotal = kLoadingTotal;
    tip.loadAmount = 1;
    // The flag is sticky: a call that passes false leaves a true from before in place.
    tip.startingClient = startingClient || tip.startingClient;
    tip.IncreaseLoadAmount();
    tip.SetupEscText();
}

/// Resets every player slot's choice for the coming game.
void freeAllSlots() {
    NetworkManagerB& session = *gc->networkManagerB;
    for (std::string& character : session.nextCharacter.items()) {
        character.clear();
    }
    for (int slot = 0; slot < session.nextCharacterSuperSpecial.size(); ++slot) {
        session.nextCharacterSuperSpecial[slot] = false;
    }
    for (int slot = 0; slot < session.colorsAvailable.size(); ++slot) {
        session.colorsAvailable[slot] = true;
    }
}

// Drops what the previous run left in the session. A joining client does this each time, a host
// only when it is not restoring a saved game, whose data would be lost here.
void clearRun() {
    SessionData& data = *gc->sessionData;
    data.ClearData();
    data.ClearNPCData();
    data.gotData = false;
    data.usedChunks.clear();
}

void clearCustomCharacters(SessionDataBig& session) {
    session.setCustomData1(nullptr);
    session.customData2 = nullptr;
    session.customData3 = nullptr;
    session.customData4 = nullptr;
}

void addChunkPacks(const List<Shared<ChunkPackData>>& packs) {
    // Every pack is added before the one load of the chunk list that follows. Packs that the level
    // loader already holds are not removed here.
    for (const Shared<ChunkPackData> pack : packs) {
        gc->loadLevel->chunkPacks.add(pack);
    }
    guarded("Error loading the chunk packs: ", [] { gc->loadLevel->LoadChunkListBasic(); });
}

/// The host's campaign or chunk packs, which its guests must have too.
void takeHostedContent(MenuGUI& menu) {
    SessionDataBig& session = *gc->sessionDataBig;
    // A campaign wins over separately chosen chunk packs, which are cleared at the end of this
    // branch. The packs count only when there is no campaign.
    if (const Shared<CampaignData> campaign = session.multCampaignData) {
        gc->customLevel = true;
        gc->customCampaign = true;
        gc->loadLevel->customCampaign = campaign;
        // Three cases decide the host's character. Custom character data gives "Custom"; a
        // campaign that names none, or "PlayerChooses", empties the choice; any other name is
        // taken as it stands. Each case writes both newCharacter and slot 0, which must agree, and
        // leaves both alone while a saved game is restored, so the saved character survives.
        if (campaign->customCharacterData) {
            if (!session.restoringGame) {
                session.newCharacter = "Custom";
                gc->networkManagerB->nextCharacter[0] = "Custom";
                session.setCustomData1(campaign->customCharacterData);
            }
            gc->usingCustomCampaignCharacters = true;
        } else if (oneOf(campaign->character, {"None", "", "PlayerChooses"})) {
            if (!session.restoringGame) {
                session.newCharacter.clear();
                gc->networkManagerB->nextCharacter[0].clear();
            }
            gc->usingCustomCampaignCharacters = false;
        } else {
            if (!session.restoringGame) {
                session.newCharacter = campaign->character;
                gc->networkManagerB->nextCharacter[0] = campaign->character;
            }
            gc->usingCustomCampaignCharacters = true;
        }
        // These are the packs that belong to the campaign itself, not the ones chosen on their
        // own. useOnlyChunkPacks can only switch the session's flag on; a false leaves it
        // unchanged.
        if (!campaign->chunkPackToCampaignList.empty()) {
            session.useCustomLevelChunks = true;
            if (campaign->useOnlyChunkPacks) {
                session.useOnlyChunkPackChunks = true;
            }
            addChunkPacks(campaign->chunkPackToCampaignList);
        }
        session.multChunkPackData.clear();
    } else if (!session.multChunkPackData.empty()) {
        session.useCustomLevelChunks = true;
        if (menu.chunkPackModeMult) {
            session.useOnlyChunkPackChunks = true;
        }
        addChunkPacks(session.multChunkPackData);
        session.multCampaignData = nullptr;
    } else {
        session.multCampaignData = nullptr;
        session.multChunkPackData.clear();
    }
}

/// The floor that a hosted game begins on, as the host panel or the LAN panel chose it.
void takeStartLevel(const std::string& setting) {
    SessionDataBig& session = *gc->sessionDataBig;
    if (setting == "HomeBase") {
        gc->levelType = "HomeBase";
        session.curLevel = 0;
        session.curLevelActual = 0;
        return;
    }
    // FloorN starts at level 3 * (N - 1) + 1, so "Floor3" gives curLevel and curLevelEndless 7,
    // while curLevelActual stays 1. A setting that is not in the table, such as "ResumeSavedGame",
    // changes nothing, and the levels set earlier by a new or restored game stand.
    const List<std::pair<std::string, int>> floors = {{"Floor2", 4}, {"Floor3", 7}, {"Floor4", 10}, {"Floor5", 13}};
    for (const auto& [name, level] : floors) {
        if (setting == name) {
            session.curLevel = level;
            session.curLevelEndless = level;
            session.curLevelActual = 1;
            session.comingFromElevator = true;
        }
    }
}

}  // namespace

// Turns the menu state into a running hosted game. The callers close the panels first and must
// have set multGameType, because it decides which panel's level setting is read. The order inside
// matters: reset the run, free the slots, take the hosted content, then choose the floor, since
// each later step writes over what an earlier one reset.
void MenuGUI::BeginHostMatch2() {
    SessionDataBig& session = *gc->sessionDataBig;
    // Clearing onMenu is what ends the loop of PauseCoroutine; CloseMainMenu itself clears only
    // onMenuReal.
    onMenu = false;
    onMenuReal = false;
    titleScreen = false;
    showNuggets();
    gc->multiplayerMode = true;
    session.multiplayerMode = true;
    gc->pathStreaming->SetAstarGraphs(false);

    const std::string& startLevel = session.multGameType == "LAN" ? levelSettingLAN : levelSettingHost;
    showLoadingTip("StartingGame", startLevel == "HomeBase", false);
    enableResume(*this);
    // A restored game keeps its levels, characters and run data. A new one starts from level 1,
    // and takeStartLevel may raise that afterwards.
    if (!session.restoringGame) {
        clearRun();
        session.curLevel = 1;
        session.curLevelEndless = 1;
        session.curLevelActual = 1;
        gc->saveGame->Invalidate(true);
        session.newCharacter.clear();
        session.newCharacter2.clear();
        clearCustomCharacters(session);
    }
    // Must come before takeHostedContent, which may write the campaign's character into slot 0;
    // the other way round that choice would be wiped.
    freeAllSlots();
    takeHostedContent(*this);
    session.startedGame = true;
    gc->SetControllersAndLighting();
    takeStartLevel(startLevel);

    session.coopMode = coopMode;
    session.fourPlayerMode = fourPlayerMode;
    logInfo("STARTING MATCH ");
    if (gc->networkManagerUWP) {
        gc->networkManagerUWP->node()->setActive(true);
    }
    session.startedFirstGame = true;
    relabelPauseEntries(*this);
    showNuggetsAndChallenges(*this);
    gc->SetVersionText();
    gc->start(BeginHostMatch3());
}

Routine MenuGUI::BeginHostMatch3() {
    // The flag is set a frame after the begin step. PressedStartLANHostButton2 calls StartHost
    // within the frame of that step, so the flag follows the call.
    co_await nextFrame();
    gc->networkManagerB->canAddPlayer = true;
}

// Answers whether the form can be used, and also notes in resumingMultGame that a saved game was
// chosen. A refusal takes that note back, so a failed press leaves no resume pending.
bool MenuGUI::LANHostFormAccepted(const std::string& name, const std::string& port) {
    if (levelSettingLAN == "ResumeSavedGame") {
        resumingMultGame = true;
    }
    const int length = utf16Length(name);
    if (length >= 1 && length <= kLongestLanName && !port.empty() && !beyondEveryPort(port)) {
        playSound("OpenMenu");
        return true;
    }
    // One notice for each press, by the first fault in this order: a name of 21 units with an
    // empty port reports "PlayerNameTooLong". The empty port is tested before the last case
    // because it fails the range check as well.
    notify(*this, length == 0                ? "PlayerNameBlank"
                  : length > kLongestLanName ? "PlayerNameTooLong"
                  : port.empty()             ? "PortBlank"
                                             : "PortOutOfRange");
    resumingMultGame = false;
    return false;
}

void MenuGUI::PressedStartLANHostButton() {
    if (lobby::waitForNameChecks(*this, &MenuGUI::PressedStartLANHostButton, multiplayerLAN)) {
        return;
    }
    StartLANHost(fieldText("LANPlayerNameField"), fieldText("LANHostPortField"));
}

void MenuGUI::StartLANHost(std::string name, std::string port) {
    if (LANHostFormAccepted(name, port)) {
        gc->sessionDataBig->startedLanJoin.reset();
        // The menu closes on the way; the controller carries the start.
        gc->start(PressedStartLANHostButton2(std::move(name), std::move(port)), "PressedStartLANHostButton2");
    }
}

// The name and port are taken by value because the routine runs on over several frames, after the
// caller's strings are gone.
Routine MenuGUI::PressedStartLANHostButton2(std::string myHostPlayerName, std::string myHostPort) {
    SessionDataBig& session = *gc->sessionDataBig;
    const Ref<CanvasGroup> cover = blackScreenCanvasGroup;
    if (gc->logoAnimationOn && cover) {
        HeartbeatInstance::setIsLoading(true);
        cover->blocksRaycasts = true;
        session.generatingFloorText.clear();
        // A fade that is still running would write the same alpha as the loop below.
        if (fadeInCoroutine) {
            fadeInCoroutine.stop();
        }
        gc->audioHandler->MusicFade();
        float alpha = cover->alpha;
        while (alpha < 1) {
            // At 60 frames a second each step adds 6 / 60 = 0.1, so a clear cover turns black in
            // about ten frames. The clamp ends the fade at exactly 1, which also ends the loop.
            alpha = clamp(alpha + kCoverFadeSpeed * Time::deltaTime(), 0.0F, 1.0F);
            cover->alpha = alpha;
            co_await nextFrame();
        }
        co_await until([] { return !gc->audioHandler->musicFadeCoroutine.running(); });
        cover->blocksRaycasts = false;
    } else if (cover) {
        cover->alpha = 1;
    }

    // The saved game is loaded once the cover is black and before BeginLANHostMatch, whose begin
    // step asks whether a game is being restored.
    if (resumingMultGame) {
        co_await lobby::loadResumedMultGame(cover);
    }

    session.multPlayerName = myHostPlayerName;
    session.multLANPlayerName = myHostPlayerName;
    // Has to be set before BeginLANHostMatch: with another type, BeginHostMatch2 would read
    // levelSettingHost in place of levelSettingLAN.
    session.multGameType = "LAN";
    session.passwordProtection = true;
    session.multLANLevelSetting = levelSettingLAN;
    session.multHostPort = myHostPort;
    gc->saveLoad->SaveSettings();
    BeginLANHostMatch();

    // The port that the player typed is the one the game listens on.
    if (gc->networkManagerUWP) {
        gc->networkManagerUWP->networkPort = parseInt(myHostPort).value_or(gc->networkManagerUWP->networkPort);
    }
    if (!gc->networkManagerB->StartHost()) {
        // Another program holds the port, or the system gives none. The game begun for it goes again the way a lost
        // game goes, with its floor, slots and cover, and the player is back at the LAN panel, told why.
        gc->loadLevel->QuitToMainMenu("LANHostPortTaken");
        co_return;
    }
    // Reached only when the host has started. After a failure the routine has already returned,
    // with the cover left black for the way back to the title.
    if (cover) {
        cover->alpha = 0;
    }
}

void MenuGUI::BeginLANHostMatch() {
    CloseMultiplayerLAN();
    CloseMultiplayerMenu();
    CloseGameStartMenu();
    CloseMainMenu();
    BeginHostMatch2();
}

Routine MenuGUI::CheckForInternetConnect() {
    logInfo("WAITING FOR CLIENT CONNECT");
    // This wait has no time limit of its own, unlike the one in CheckForLANConnect.
    co_await until([] { return NetworkClient::active && NetworkClient::isConnected; });
    gc->mainTimeScale = gc->selectedTimeScale;
    if (!gc->networkManagerB->usingNATTraversal) {
        BeginJoinMatch();
        co_return;
    }
    // With NAT traversal, being connected is not enough; the facilitator check must be done too.
    // The flag is cleared once used, so that the next join waits for a check of its own.
    co_await until([] { return gc->networkManagerB->checkedFacilitator; });
    gc->networkManagerB->checkedFacilitator = false;
    BeginJoinMatch();
}

void MenuGUI::BeginJoinMatch() {
    CloseConnecting();
    CloseMultiplayerJoin();
    CloseMultiplayerMenu();
    CloseGameStartMenu();
    CloseMainMenu();
    BeginJoinMatch2();
}

void MenuGUI::BeginLANJoinMatch() {
    CloseConnecting();
    CloseMultiplayerLAN();
    CloseMultiplayerMenu();
    CloseGameStartMenu();
    CloseMainMenu();
    BeginJoinMatch2();
}

// The client's counterpart of BeginHostMatch2, shared by internet and LAN joins. It picks no floor
// or content: the levels go to 1, and any campaign or chunk packs chosen for hosting are dropped.
void MenuGUI::BeginJoinMatch2() {
    SessionDataBig& session = *gc->sessionDataBig;
    gc->audioHandler->MusicStop();
    onMenu = false;
    onMenuReal = false;
    showNuggets();
    titleScreen = false;
    gc->multiplayerMode = true;
    session.multiplayerMode = true;
    gc->pathStreaming->SetAstarGraphs(true);
    showLoadingTip("WaitingForHost", false, true);
    enableResume(*this);

    clearRun();
    // With a valid client save the character is to be restored from it. Otherwise a new client
    // save is created, which must not happen over a valid one.
    gc->clientRestoringCharacter = onlineClientSaveValid == kSaveValid;
    if (!gc->clientRestoringCharacter) {
        gc->saveGame->CreateSavedGameClient();
    }
    session.multCampaignData = nullptr;
    session.multChunkPackData.clear();
    session.curLevel = 1;
    session.curLevelEndless = 1;
    session.curLevelActual = 1;
    session.startedGame = true;
    gc->SetControllersAndLighting();
    session.coopMode = coopMode;
    session.fourPlayerMode = fourPlayerMode;
    session.newCharacter.clear();
    session.newCharacter2.clear();
    clearCustomCharacters(session);
    freeAllSlots();
    if (gc->networkManagerUWP) {
        gc->networkManagerUWP->node()->setActive(true);
    }
    session.startedFirstGame = true;
    gc->serverPlayer = false;
    relabelPauseEntries(*this);
    showNuggetsAndChallenges(*this);
    gc->SetVersionText();
}

void MenuGUI::PressedStartLANClientButton() {
    if (lobby::waitForNameChecks(*this, &MenuGUI::PressedStartLANClientButton, multiplayerLAN)) {
        return;
    }
    // Set when a LAN host refused a join for its password. The press then stops at the password
    // prompt, and SubmitLanPassword carries the join on.
    if (lanPasswordWanted) {
        OpenPasswordEntry();
        // A LAN game's password is whatever its host typed, letters too.
        if (const Ref<InputField> field = componentOf<InputField>(findBelow(passwordEntry, "PasswordEntryField"))) {
            field->contentType = ContentType::Any;
        }
        return;
    }
    // A join that asked for no password sends none: one typed for another game is not this host's to read.
    gc->xID.clear();
    StartLANClient(fieldText("LANPlayerNameField"), fieldText("LANClientPortField"),
                   fieldText("LANClientAddressField"));
}

void MenuGUI::SubmitLanPassword(std::string entry) {
    gc->xID = std::move(entry);
    // One entry serves one join. The next press of the button asks for no password unless another
    // refusal sets the flag again.
    lanPasswordWanted = false;
    ClosePasswordEntry();
    StartLANClient(fieldText("LANPlayerNameField"), fieldText("LANClientPortField"),
                   fieldText("LANClientAddressField"));
}

void MenuGUI::StartLANClient(std::string name, std::string port, std::string address) {
    // The checks run in the order name, port, address, and the first that fails gives its notice
    // and ends the join. Nothing is stored in the session or saved to the settings until all have
    // passed.
    const int length = utf16Length(name);
    if (length > kLongestLanName) {
        notify(*this, "PlayerNameTooLong");
        return;
    }
    if (length == 0) {
        notify(*this, "PlayerNameBlank");
        return;
    }
    if (port.empty()) {
        notify(*this, "PortBlank");
        return;
    }
    if (beyondEveryPort(port)) {
        notify(*this, "PortOutOfRange");
        return;
    }
    if (address.empty()) {
        notify(*this, "IPAddressBlank");
        return;
    }
    playSound("OpenMenu");
    SessionDataBig& session = *gc->sessionDataBig;
    session.startedLanJoin.reset();
    session.multPlayerName = name;
    session.multGameType = "LAN";
    session.passwordProtection = true;
    session.multLANPlayerName = name;
    session.multIPAddress = address;
    session.multClientPort = port;
    gc->saveLoad->SaveSettings();

    currentConnectingType = "Client";
    OpenConnecting();
    // Started on the controller, not on the menu, because a successful wait closes the menu while
    // this routine is still running.
    checkForLANConnectCoroutine = gc->start(CheckForLANConnect(), "CheckForLANConnect");
    // The client connects where the player said the server is.
    if (gc->networkManagerUWP) {
        gc->networkManagerUWP->networkAddress = address;
        gc->networkManagerUWP->networkPort = parseInt(port).value_or(0);
    }
    // Comes last, since the address and port above must be in place before the client connects.
    gc->networkManagerB->StartClient();
}

Routine MenuGUI::CheckForLANConnect() {
    // Real time, so a paused or slowed game does not stretch the wait. Started at 100 seconds, it
    // gives up in the first frame after 105.
    const float deadline = Time::realTime() + kLanConnectTime;
    while (true) {
        // The deadline is tested before the connection, so a link first seen in a frame past it
        // counts as too late.
        if (Time::realTime() > deadline) {
            setActiveIfPresent(connecting, false);
            lobby::showTitleAgain(*this);
            notificationType = "WaitLanLone";
            OpenNotification();
            co_return;
        }
        if (NetworkClient::active && NetworkClient::isConnected) {
            BeginLANJoinMatch();
            co_return;
        }
        co_await nextFrame();
    }
}

}  // namespace gorvanth
