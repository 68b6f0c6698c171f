// The network manager's relay rooms: creating a room and serving it, joining a listed room, listing the rooms for
// the browser, and the properties that describe a created room.
#include "app/start.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/ui/label.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "net/network_manager_b.h"
#include "net/network_manager_uwp.h"
#include "net/network_match.h"
#include "net/relay_transport.h"
#include "net/room_server.h"
#include "platform/console_functions.h"
#include "platform/device_info.h"
#include "platform/platform_texts.h"
#include "platform/ro_zarudire.h"
#include "platform/steam_gog.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

/// A single-precision number as the general format writes it: at most seven significant digits.
std::string generalFormat(float value) {
    // Trailing zeros are dropped as well: 8.0 becomes "8", and 15.9091796875 becomes "15.90918".
    return fmt::format("{:.7g}", value);
}

// Past the end of the list the answer is an empty string, so SetLobbyFloorData can write all three
// mutators whatever the count. With two challenges, "mutator3" is set to empty and an earlier
// value does not linger.
std::string challengeAt(int index) {
    return index < gc->challenges->size() ? (*gc->challenges)[index] : std::string();
}

/// The store's lobbies near enough by the player's region setting; the answer comes through OnGetLobbiesList.
void listStoreLobbies(MenuGUI& menu) {
    if (!gc->steamGog || !gc->steamGog->Initialized()) {
        if (menu.gameBrowserMessage) {
            menu.gameBrowserMessage->text = gc->nameDB->GetName("NotLoggedIntoSteam", "Interface");
        }
        return;
    }
    const std::string& region = gc->sessionDataBig->regionSetting;
    // The filter has to be in place before RequestLobbyList sends the query. With Galaxy, or with
    // a region other than these three, the request goes out without a distance filter from here.
    if (!gc->usingGalaxy && oneOf(region, {"Far", "Worldwide", "Close"})) {
        gc->steamGog->AddRequestLobbyListDistanceFilter(region);
    }
    gc->steamGog->RequestLobbyList();
}

}  // namespace

// Creates the component on first use and returns the same one afterwards. In debug mode none is
// created, so the result can be null and callers have to check it before use.
Ref<NetworkMatch> NetworkManagerUWP::MatchMaker() {
    if (!matchMaker && !gc->debugMode) {
        matchMaker = node()->add<NetworkMatch>();
    }
    return matchMaker;
}

void NetworkManagerUWP::CreateMatch(std::string matchName, std::string hostPlayerName, int matchSize,
                                    std::string matchPassword) {
    nmB->savedMatchName = matchName;
    nmB->savedHostPlayerName = std::move(hostPlayerName);
    nmB->savedMatchSize = matchSize;
    nmB->savedMatchPassword = matchPassword;
    // Without NAT traversal the call ends with the values saved: no room is requested and the
    // game's mode stays as it was.
    if (!nmB->usingNATTraversal) {
        return;
    }
    gc->mainTimeScale = gc->selectedTimeScale;
    gc->multiplayerMode = true;
    const Ref<NetworkMatch> shim = MatchMaker();
    if (!shim) {
        return;
    }
    // Worked out before the call below, because matchPassword is moved from in the same argument
    // list and the order in which arguments are evaluated is not fixed.
    const bool isPublic = matchPassword.empty();
    // The size is raised to at least 0 before the cast; a negative one would wrap to a huge
    // unsigned number, -1 to 4294967295 with 32 bits. The answer comes only after a web request,
    // so the callback tests its reference to this manager before using it.
    shim->CreateMatch(
        std::move(matchName), static_cast<unsigned>(std::max(matchSize, 0)), isPublic, std::move(matchPassword), "", "",
        0, 0, [self = Ref<NetworkManagerUWP>(this)](bool success, std::string info, std::optional<MatchInfo> match) {
            if (self) {
                self->OnMatchCreate(success, std::move(info), match);
            }
        });
}

void NetworkManagerUWP::CreateMatchSteam(std::string matchName, std::string hostPlayerName, int matchSize,
                                         std::string matchPassword) {
    nmB->savedMatchName = matchName;
    nmB->savedHostPlayerName = std::move(hostPlayerName);
    nmB->savedMatchSize = matchSize;
    nmB->savedMatchPassword = std::move(matchPassword);
    const Ref<NetworkMatch> shim = MatchMaker();
    if (!shim) {
        return;
    }
    // The room is requested as public and with an empty password, even if the player set one. The
    // password stays in nmB, from where CreatedRelayLobby marks the room as locked.
    shim->CreateMatch(
        std::move(matchName), static_cast<unsigned>(std::max(matchSize, 0)), true, "", "", "", 0, 0,
        [self = Ref<NetworkManagerUWP>(this)](bool success, std::string info, std::optional<MatchInfo> match) {
            if (self) {
                self->OnMatchCreate(success, std::move(info), match);
            }
        });
}

void NetworkManagerUWP::OnMatchCreate(bool success, std::string extendedInfo, std::optional<MatchInfo> matchInfo) {
    logInfo("OnMatchCreate: {}", extendedInfo);
    if (!success) {
        logError("Create match failed: {}", extendedInfo);
        gc->menuGUI->CreateMatchFailed(extendedInfo);
        return;
    }
    logInfo("Create match succeeded");
    // From here on OnMatchJoined refuses to start a client, so a late answer to a join cannot
    // disturb the hosted match.
    nmB->matchCreated = true;
    currentCreatedMatchInfo = matchInfo;
    // The platform's own lobby is requested beside the relay room. For the store, its id arrives
    // through OnLobbyCreated or OnLobbyCreatedGog.
    if (gc->consoleVersion) {
        gc->consoleFunctions->CreateLobby(nmB->savedMatchSize);
    } else if (gc->sessionDataBig->usingSteam && !gc->usingOldMatchmaking) {
        gc->steamGog->CreateLobby(nmB->savedMatchSize);
    }
    MenuGUI& menu = *gc->menuGUI;
    // On the controller, which stays active while the menus close.
    menu.checkForHostStartedCoroutine = gc->start(menu.CheckForHostStarted(), "CheckForHostStarted");
    // The routine and its name go into two parallel lists, so an entry must be added to both or to
    // neither for the positions to keep matching.
    myCoroutineList.add(menu.checkForHostStartedCoroutine);
    myCoroutineNames.add("CheckForHostStarted");
    CreatedRelayLobby();
    // The room holds as many players as it was created for.
    maxConnections = std::max(nmB->savedMatchSize, 1);
    if (!nmB->StartHost()) {
        // Nothing listens for the room's players, so the room is not kept listed. A room server ends, failing, as
        // a started host that cannot go on does; a player's own game goes back to the menus as after a lost link.
        if (RoomServer::request) {
            giveUpStart("the room's server could not start");
        } else {
            gc->loadLevel->QuitToMainMenu("Disconnected");
        }
        return;
    }
    // Reached only once the host is running. The routine runs on the NetworkMatch component that
    // delivered this answer, and it needs the room's uuid, so nothing is started without room
    // data.
    if (RelayTransport::roomData) {
        matchMaker->start(RelayTransport::KeepRoomListed(RelayTransport::roomData->uuid));
    }
    // The game never runs inside an editor of the engine, so the events always go.
    ROZarudire::LogCustomEvent("21fadeofgorvanth212", {});
    ROZarudire::LogCustomEvent("522fadeofgorvanth252", {});
}

void NetworkManagerUWP::JoinMatch(RelayRoom room, std::string xID) {
    logInfo("JoinMatch, usingNAT ?? = {}", nmB->usingNATTraversal ? "True" : "False");
    gc->xID = std::move(xID);
    if (nmB->usingNATTraversal) {
        gc->mainTimeScale = gc->selectedTimeScale;
        gc->multiplayerMode = true;
    }
    const Ref<NetworkMatch> shim = MatchMaker();
    if (!shim) {
        return;
    }
    // NetworkMatch looks the room up by its uuid and, on success, hands its data to RelayTransport
    // before it answers. OnMatchJoined can therefore start the client straight away.
    shim->JoinMatch(room.uuid, [self = Ref<NetworkManagerUWP>(this)](bool success, std::string info,
                                                                     std::optional<MatchInfo> match) {
        if (self) {
            self->OnMatchJoined(success, std::move(info), match);
        }
    });
}

void NetworkManagerUWP::OnMatchJoined(bool success, std::string extendedInfo, std::optional<MatchInfo> /*matchInfo*/) {
    if (!success) {
        logWarning("Join match failed {}", extendedInfo);
        gc->menuGUI->JoinMatchFailed(extendedInfo);
        return;
    }
    logInfo("Join match succeeded");
    // A player who already hosts a match does not become a client as well; the answer is dropped
    // without a message in the menu.
    if (nmB->matchCreated) {
        logWarning("Match already set up, aborting...");
        return;
    }
    StartClient();
    ROZarudire::LogCustomEvent("21fadeofgorvanth212", {});
}

void NetworkManagerUWP::ListMatches() {
    if (!node()) {
        return;
    }
    // Unlike MatchMaker, this finds or adds the component in debug mode too, so rooms can be
    // listed there.
    const Ref<NetworkMatch> shim = node()->getOrAdd<NetworkMatch>();
    logInfo("ListMatches");
    // One source answers each request: the console's lobbies first, then the store's when NAT
    // traversal is off, and otherwise the relay's rooms.
    if (gc->consoleVersion) {
        gc->consoleFunctions->RequestLobbyList(gc->sessionDataBig->regionSetting);
        return;
    }
    MenuGUI& menu = *gc->menuGUI;
    if (!nmB->usingNATTraversal) {
        listStoreLobbies(menu);
        return;
    }
    // The start is counted in rooms, not pages: page 0 starts at 0 and page 2 at twice kPageSize.
    // After a quick join, NetworkMatch asks for available public rooms instead and uses neither
    // the start nor the title filter in that request.
    shim->ListMatches(menu.currentPage * NetworkMatch::kPageSize, NetworkMatch::kPageSize, menu.multFilterSpecificTitle,
                      gc->sessionDataBig->multFilter == "MatchRuleNoPass", menu.pressedQuickJoin,
                      [self = Ref<NetworkManagerUWP>(this)](std::optional<List<RelayRoom>> rooms) {
                          if (self) {
                              self->OnRelayMatchList(std::move(rooms));
                          }
                      });
}

void NetworkManagerUWP::OnRelayMatchList(std::optional<List<RelayRoom>> rooms) {
    // An absent list means that the lobby could not be read. An empty one is a valid answer and
    // goes to the menu like any other.
    if (rooms) {
        gc->menuGUI->ListRelayMatches(*rooms);
    } else {
        logError("List match failed: ");
        gc->menuGUI->ListMatchesFailed(platformNotice("RoomListUnavailable", "短时间内无法查询房间列表，请手动刷新。"),
                                       false);
    }
    // Cleared after either outcome, and only after the menu was told, so the menu can still see
    // the flag during its call while the next listing is an ordinary one.
    gc->menuGUI->pressedQuickJoin = false;
}

void NetworkManagerUWP::SetLobbyData(std::string myKey, std::string myVal) {
    // The first match wins, so an active relay takes the property even on a console or with a
    // store lobby open. If no branch applies, the value is dropped silently.
    if (RelayTransport::isActive()) {
        RelayTransport::SetRoomProperty(std::move(myKey), std::move(myVal));
    } else if (gc->consoleVersion) {
        gc->consoleFunctions->SetLobbyData(std::move(myKey), std::move(myVal));
    } else if (gc->sessionDataBig->usingSteam && !gc->usingOldMatchmaking) {
        // The id must already be in nmB->myLobby, which the lobby callbacks fill in.
        gc->steamGog->SetLobbyData(nmB->myLobby, std::move(myKey), std::move(myVal));
    }
}

void NetworkManagerUWP::CreatedRelayLobby() {
    const NetworkManagerB& session = *nmB;
    SetLobbyData("ping", gc->sessionDataBig->fakePing);
    SetLobbyData("name", session.savedMatchName);
    SetLobbyData("hostName", session.savedHostPlayerName);
    SetLobbyData("version", gc->version);
    // Only the host is present at creation; SetStoreLobbyPlayerCount later replaces this with the
    // real count.
    SetLobbyData("curPlayers", "1");
    SetLobbyData("maxPlayers", std::to_string(session.savedMatchSize));
    // The factor is 1/1024, which turns megabytes into gigabytes: 8192 gives "8", and 16291 gives
    // "15.90918".
    SetLobbyData("memorySize", generalFormat(static_cast<float>(systemMemoryMB()) * 0.0009765625F));
    std::string password = session.savedMatchPassword;
    // Outside consoles the browser needs to know only that a password exists, so any text becomes
    // "x". An empty one stays empty, which marks an open room.
    if (!gc->consoleVersion && !password.empty()) {
        password = "x";
    }
    SetLobbyData("password", password);
    SetLobbyFloorData();
    // Written only when there is something to tell, so a room without custom content does not get
    // the property here.
    if (const std::string content = CustomContentText(); !content.empty()) {
        SetLobbyData("customContent", content);
    }
}

void NetworkManagerUWP::SetLobbyFloorData() {
    SetLobbyData("levelName", gc->floorNameNum);
    SetLobbyData("mutator1", challengeAt(0));
    SetLobbyData("mutator2", challengeAt(1));
    SetLobbyData("mutator3", challengeAt(2));
}

void NetworkManagerUWP::SetStoreLobbyPlayerCount() {
    // Decides only whether a count is sent; SetLobbyData still picks the receiver, which is the
    // relay room while the relay is active.
    if (gc->sessionDataBig->usingSteam || gc->consoleVersion) {
        SetLobbyData("curPlayers", std::to_string(FindNumPlayers()));
    }
}

}  // namespace gorvanth
