// Hosting online. The host panel's start orders a room server for the player from the cloud room manager, which then
// joins it as a client. A game that serves a room itself, as a room server does, creates the relay room, waits for
// its server and its own client, and begins the game.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/widgets/input_field.h"
#include "level/content/campaign_data.h"
#include "level/content/chunk_pack_data.h"
#include "level/load_level.h"
#include "menus/lobby/lobby_panels.h"
#include "menus/menu_gui.h"
#include "net/heartbeat_instance.h"
#include "net/multi_play_manager.h"
#include "net/network_manager_b.h"
#include "net/network_server.h"
#include "net/room_server.h"
#include "platform/console_functions.h"
#include "platform/device_info.h"
#include "platform/gdk_functions.h"
#include "platform/qelv_config.h"
#include "platform/steam_gog.h"
#include "save/save_game.h"
#include "save/save_load.h"

namespace gorvanth {

namespace {

/// Lobby numbers of a room that this game creates: 0 to 9999998.
constexpr int kLobbyNumbers = 9'999'999;
/// What field 4 of a room's name holds for a room with a password.
constexpr std::string_view kPasswordMark = "x";

std::string fieldText(std::string_view name) {
    const Ref<InputField> field = componentOf<InputField>(findInScene(name));
    if (!field) {
        logWarning("There is no field {}", name);
        return "";
    }
    return field->text();
}

std::string challengeAt(int index) {
    return index < gc->challenges->size() ? (*gc->challenges)[index] : std::string();
}

/// Field 10 of the room's name: the campaign, or the chunk packs and whether they replace the built-in chunks.
std::string customContentField(const MenuGUI& menu) {
    const SessionDataBig& session = *gc->sessionDataBig;
    if (const Shared<CampaignData> campaign = session.multCampaignData) {
        return "Cmp#" + campaign->campaignName + "#" + std::to_string(campaign->versionNum) + "#";
    }
    if (session.multChunkPackData.empty()) {
        return "";
    }
    std::string text = std::string("Cpk#") + (menu.chunkPackModeMult ? "Y#" : "N#");
    List<std::string> packs;
    for (const Shared<ChunkPackData> pack : session.multChunkPackData) {
        if (pack) {
            packs.add(pack->chunkPackName + "#" + std::to_string(pack->versionNum));
        }
    }
    return text + join(packs, "#") + "#";
}

/// The room's name: eleven fields, each of the first ten followed by '^'. The password shows only as a mark. The
/// names are made safe as the host panel makes them: a room server has them from whoever ordered it, and a '^' in
/// them would move every field after it.
std::string roomName(const MenuGUI& menu, const std::string& gameName, const std::string& hostName,
                     const std::string& password, std::uint64_t lobby) {
    const int memoryClass = static_cast<int>(static_cast<float>(systemMemoryMB()) * 0.0009765625F);
    const List<std::string> fields = {QelvConfig::SafeName(gameName),
                                      QelvConfig::SafeName(hostName),
                                      std::to_string(lobby),
                                      std::to_string(memoryClass),
                                      password.empty() ? "" : std::string(kPasswordMark),
                                      std::to_string(gc->steamGog ? gc->steamGog->GetID() : 0),
                                      gc->floorNameNum,
                                      challengeAt(0),
                                      challengeAt(1),
                                      challengeAt(2)};
    return join(fields, "^") + "^" + customContentField(menu);
}

}  // namespace

Routine lobby::loadResumedMultGame(Ref<CanvasGroup> cover) {
    SessionDataBig& session = *gc->sessionDataBig;
    session.restoringGame = true;
    gc->saveGame->Load(false, true);
    HeartbeatInstance::setIsLoading(true);
    if (cover) {
        cover->blocksRaycasts = true;
    }
    session.generatingFloorText.clear();
    if (gc->consoleVersion || gc->usingUWP || gc->usingGDK) {
        co_await until([] { return gc->saveGame->loadedGame; });
    }
    gc->saveGame->loadedGame = false;
    if (cover) {
        cover->blocksRaycasts = false;
    }
    session.nextLevelType = "Normal";
    gc->sessionData->gotData = true;
    gc->loadLevel->IncreaseLevel();
}

void MenuGUI::PressedStartHostMatch1() {
    if (levelSettingHost == "ResumeSavedGame") {
        resumingMultGame = true;
    }
    const std::string gameName = fieldText("HostNameField");
    std::string hostPlayer = fieldText("HostPlayerNameField");
    if (isWhiteSpaceOnly(hostPlayer)) {
        hostPlayer = QelvConfig::userNick();
    }
    const std::string password = fieldText("HostPasswordField");
    MultiPlayManager::Instance()->OnCreateServer(gameName, hostPlayer, levelSettingHost, password, playerLimitSetting,
                                                 gc->sessionDataBig->pvp);
    currentConnectingType = "Host";
    SessionDataBig& session = *gc->sessionDataBig;
    session.multPlayerLimit = playerLimitSetting;
    session.multGameTitle = gameName;
    session.multPlayerName = hostPlayer;
    session.multPassword = password;
    lobby::keepPlayerName(hostPlayer);
}

Routine MenuGUI::PressedStartHostMatch2(std::string myHostPlayerName, std::string myHostName,
                                        std::string myHostPassword) {
    SessionDataBig& session = *gc->sessionDataBig;
    currentConnectingType = "Host";
    OpenConnecting();
    if (gc->logoAnimationOn) {
        gc->audioHandler->MusicFade();
        co_await until([] { return !gc->audioHandler->musicFadeCoroutine.running(); });
    }
    if (resumingMultGame) {
        co_await lobby::loadResumedMultGame(blackScreenCanvasGroup);
    }

    // Consoles, the store builds and the desktop's console builds host under the name their account gives the player.
    if (gc->consoleVersion) {
        if (gc->consoleFunctions) {
            myHostPlayerName = gc->consoleFunctions->GetUserName();
        }
    } else if (gc->usingUWP || gc->usingGDK) {
        const Ref<XboxServicesWrapper> account = gc->gdkFunctions ? gc->gdkFunctions->xboxSdk : nullptr;
        myHostPlayerName = account ? account->gamerTag : std::string();
    } else if (session.usingSteam && gc->steamGog) {
        myHostPlayerName = gc->steamGog->GetPersonaName();
    }
    session.multPlayerName = myHostPlayerName;
    session.multGameType = "Internet";
    session.passwordProtection = !myHostPassword.empty();

    NetworkManagerB& network = *gc->networkManagerB;
    // A room server serves the lobby number that its request names.
    network.myLobby =
        RoomServer::request ? RoomServer::request->lobbyCode : static_cast<std::uint64_t>(rng::range(0, kLobbyNumbers));
    const bool steamLobbies = session.usingSteam && !gc->usingUWP && !gc->usingGDK && !gc->usingOldMatchmaking;
    const std::string matchName = steamLobbies || gc->consoleVersion
                                      ? myHostName
                                      : roomName(*this, myHostName, myHostPlayerName, myHostPassword, network.myLobby);

    session.multInternetLevelSetting = levelSettingHost;
    session.multGameTitle = contains(myHostName, "Game ") ? std::string() : myHostName;
    session.multPassword = myHostPassword;
    session.multPlayerLimit = playerLimitSetting;
    gc->saveLoad->SaveSettings();

    startingGame = true;
    gc->multiplayerMode = true;
    if (gc->consoleVersion) {
        co_return;
    }
    if (!steamLobbies) {
        network.CreateMatch(matchName, myHostPlayerName, playerLimitSetting, myHostPassword);
    } else {
        network.CreateMatchSteam(matchName, myHostPlayerName, playerLimitSetting, myHostPassword);
    }
}

Routine MenuGUI::CheckForHostStarted() {
    logInfo("WAITING FOR SERVER ACTIVE");
    co_await until([] { return NetworkServer::active; });
    gc->mainTimeScale = gc->selectedTimeScale;
    logInfo("WAITING FOR FACILITOR");
    NetworkManagerB& network = *gc->networkManagerB;
    if (!network.usingNATTraversal) {
        BeginHostMatch();
        co_return;
    }
    co_await until([] { return gc->networkManagerB->checkedFacilitator; });
    network.checkedFacilitator = false;
    logInfo("STOP WAITING FOR FACILITATOR");
    BeginHostMatch();
}

void MenuGUI::BeginHostMatch() {
    CloseConnecting();
    CloseMultiplayerHost();
    CloseMultiplayerMenu();
    CloseGameStartMenu();
    CloseMainMenu();
    BeginHostMatch2();
}

}  // namespace gorvanth
