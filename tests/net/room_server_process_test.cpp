// A room server that the stand-in services start, the real game in a process of its own, with a player in this
// process who ordered the room and joined it.
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>

#include "agents/agent.h"
#include "app/start.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/io/files.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/input_field.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "hud/widgets/chatlog.h"
#include "hud/widgets/clock.h"
#include "hud/widgets/minimap.h"
#include "input/touch/mobile_controller_manager.h"
#include "level/elevator.h"
#include "level/exit_point.h"
#include "level/level_feelings.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "net/game_listing.h"
#include "net/lobby_client.h"
#include "net/multi_play_manager.h"
#include "net/multiplayer_agents_gui.h"
#include "net/network_client.h"
#include "net/network_manager_b.h"
#include "net/object_mult.h"
#include "net/room_server.h"
#include "platform/deployment_settings.h"
#include "platform/qelv_config.h"
#include "platform/qn/qn_client_local.h"
#include "platform/services_link.h"
#include "progression/skill_points.h"
#include "support/game_processes.h"
#include "support/game_test.h"
#include "support/logged_errors.h"
#include "support/services_process.h"
#include "support/services_test.h"
#include "support/wall_clock.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

class RoomServerProcess : public ServicesTest {
protected:
    std::string serverLog() const {
        const std::string rooms = services->folder() + "/rooms";
        return readFile(rooms + "/" + listFolders(rooms).first() + "/gorvanth.log");
    }

    /// The player count of the room of that title as the lobby lists it; -1 when it lists none.
    static int listedPlayers(std::string_view title) {
        const Shared<HttpExchange> exchange =
            Http::send(lobby::request("GET", "/lobby/api/rooms?" + lobby::listQuery(0, 50, "Ready", title)));
        if (!runFramesUntil([&] { return exchange->finished(); })) {
            return -1;
        }
        const std::optional<lobby::RoomPage> page = lobby::readRooms(exchange->response.body);
        for (const RelayRoom& room : page ? page->rooms : List<RelayRoom>()) {
            if (room.name.starts_with(std::string(title) + "^")) {
                return static_cast<int>(room.playerCount);
            }
        }
        return -1;
    }

    /// Starts the stand-in services and, from the title, orders the room "Den" as "Ann", logged in to the platform on
    /// the phone; returns once this player is the room server's verified guest and the room's character select is open.
    void orderTheRoom(Edition edition = Edition::Desktop, const std::string& password = "",
                      const std::string& startAt = "NewGame") {
        ASSERT_NO_FATAL_FAILURE(orderTheRoomAndJoin(edition, password, startAt));
        ASSERT_TRUE(runFramesUntil([] { return gc->mainGUI->openedCharacterSelect; }, wallClockLimit(40s)));
    }

    /// The same up to this player's join, where a room that starts in the home base opens no character select.
    void orderTheRoomAndJoin(Edition edition, const std::string& password, const std::string& startAt) {
        useServices();
        startOnTitle({.edition = edition});
        if (edition == Edition::Phone) {
            logInToPlatform();
        }
        MultiPlayManager::Instance()->OnCreateServer("Den", "Ann", startAt, password, 4, false);
        ASSERT_TRUE(runFramesUntil([] { return gc->networkManagerB->clientVerified; }, wallClockLimit(45s)));
    }

    /// The same, and accepts the character the select opened on, until the room's floor is playable.
    /// A desktop guest named Bo, in a process of its own, joins the room through the services.
    void startBo(GameProcesses& games, const List<std::string>& more = {}, const std::string& name = "Bo") const {
        List<std::string> options = {
            "--join-room", "Den",   "--services",  services->address(), "--settings",    services->settingsFile(),
            "--frames",    "20000", "--character", "Soldier",           "--player-name", "Bo",
            "--log-level", "info"};
        for (const std::string& option : more) {
            options.add(option);
        }
        games.startGuest(name, options);
    }

    /// Bo's player in this game once the room's server has let it in, named and proven; null when it did not come.
    static Ref<Agent> waitForBo(GameProcesses& games) {
        Ref<Agent> bo;
        runFramesUntil(
            [&] {
                for (const Ref<Agent> player : gc->playerAgentList) {
                    bo = player && player->playerUniqueID() == "Bo" && player->steamID != 0 ? player : bo;
                }
                return bo && contains(games.log("Bo"), "TargetPlayerReady");
            },
            wallClockLimit(90s));
        return bo;
    }

    void playInTheRoom(Edition edition = Edition::Desktop, const std::string& password = "") {
        ASSERT_NO_FATAL_FAILURE(orderTheRoom(edition, password));
        acceptCharacterSelect();
        ASSERT_TRUE(runFramesUntil(levelIsPlayable, wallClockLimit(40s))) << serverLog();
    }
};

TEST_F(RoomServerProcess, TheServersOwnPlayerIsNeitherSeenNorInPlayOnTheFloorOfItsGuest) {
    // Nobody sits at the server's player, yet its floor does not wait for that player's choice of character.
    ASSERT_NO_FATAL_FAILURE(playInTheRoom(Edition::Phone));
    runFor(3s);

    Ref<Agent> server;
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player && player->steamID == RoomServer::kServerUserId) {
            server = player;
        }
    }
    ASSERT_TRUE(server) << "the server's player is known by its user id";
    EXPECT_EQ(server->playerColor(), 1);
    EXPECT_TRUE(RoomServer::IsServerPlayer(*server));
    EXPECT_TRUE(server->disappeared());
    EXPECT_TRUE(server->invisible);
    EXPECT_FALSE(server->agentSpriteContainer->activeSelf()) << "its body is not drawn";
    EXPECT_FALSE(server->dead());
    EXPECT_FALSE(gc->playerAgent->disappeared()) << "the guest itself plays";
    EXPECT_TRUE(gc->playerAgent->agentSpriteContainer->activeSelf());
    // Nor does either map mark where it hides, under the owner's name.
    for (const Ref<Minimap> map : {gc->minimap, gc->minimapBig}) {
        EXPECT_FALSE(map->playerMarkers[server->playerColor() - 1]->node()->activeSelf());
        EXPECT_TRUE(map->playerMarkers[gc->playerAgent->playerColor() - 1]->node()->activeSelf());
    }
    // A guest who has left by the exit watches whoever still plays, by the exit's hand-over and by the touch
    // controls' switch: with nobody else in play, itself, never the place where the server's player hides.
    EXPECT_TRUE(gc->exitPoint->checkAllAgentsHaveLeft(gc->playerAgent));
    gc->playerAgent->finishedLevel = true;
    gc->exitPoint->SwitchCameraMult(gc->playerAgent);
    EXPECT_EQ(gc->cameraScript->playerAgent, gc->playerAgent);
    MobileControllerManager::Instance()->SwitchCameraMult();
    EXPECT_EQ(gc->cameraScript->playerAgent, gc->playerAgent);
    // Nor does the server's player count among those who play: once the guest has finished, everyone has, and its
    // view comes back to itself as its statistics panel opens; once the guest is down, nobody plays for a banner.
    gc->cameraScript->playerAgent = server;
    gc->mainGUI->start(gc->mainGUI->ShowStatsScreenDelayed(), "ShowStatsScreenDelayed");
    runFrames(2);
    EXPECT_EQ(gc->cameraScript->playerAgent, gc->playerAgent);
    const Ref<QuestNotification> banners = gc->mainGUI->questNotification;
    ASSERT_TRUE(banners);
    EXPECT_TRUE(banners->CanDisplayNotification());
    gc->playerAgent->setDead(true);
    EXPECT_FALSE(banners->CanDisplayNotification()) << "the server's player is alive, but nobody plays it";
    gc->playerAgent->setDead(false);
}

// The home base's people and things are each peer's own, which the network never spawns: the room's server tells
// nobody of their health, its markers over them ask for no network identity, and a guest's elevators take up their
// places at once, as the server's do, without waiting for a word from the server that never comes.
TEST_F(RoomServerProcess, AHomeBaseRoomSendsNothingAboutTheHomeBasesOwnPeopleAndThings) {
    const LoggedLines annsLines(LogLevel::Warning);
    ASSERT_NO_FATAL_FAILURE(orderTheRoomAndJoin(Edition::Desktop, "", "HomeBase"));
    ASSERT_TRUE(runFramesUntil(levelIsPlayable, wallClockLimit(40s))) << serverLog();
    ASSERT_EQ(gc->levelType, "HomeBase");
    Ref<Elevator> floorSkip;
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        const Ref<Elevator> elevator = object ? object.as<Elevator>() : Ref<Elevator>();
        floorSkip = elevator && elevator->extraVar == 1 ? elevator : floorSkip;
    }
    ASSERT_TRUE(floorSkip);
    EXPECT_EQ(floorSkip->objectRealRealName, gc->nameDB->GetName("ElevatorLevelSkip", "Object"))
        << "as the floor comes up";

    GameProcesses games;
    startBo(games);
    ASSERT_TRUE(waitForBo(games)) << serverLog();
    runFor(3s);
    EXPECT_EQ(callsToNobody(serverLog()), "") << "the room's server";
    EXPECT_EQ(callsToNobody(join(annsLines.lines, "\n")), "") << "Ann, who ordered the room";
    EXPECT_EQ(callsToNobody(games.log("Bo")), "") << "Bo, who joined it";
}

TEST_F(RoomServerProcess, EscapeAtTheRoomsCharacterSelectLeavesTheRoomAndTheLobbyHearsOfItAtOnce) {
    ASSERT_NO_FATAL_FAILURE(orderTheRoom());
    ASSERT_EQ(listedPlayers("Den"), 2) << "the server's own player and its guest";

    engine::Input::post(engine::KeyEvent{.key = engine::Key::Escape, .down = true});
    runFrames(1);
    engine::Input::post(engine::KeyEvent{.key = engine::Key::Escape, .down = false});
    // The one who ordered the room is a guest of its server, so Escape leads back to the rooms.
    const auto menu = [] { return gc->menuGUI; };
    ASSERT_TRUE(runFramesUntil(
        [&] {
            return menu() && menu()->titleScreen && menu()->multiplayerJoin && menu()->multiplayerJoin->activeSelf();
        },
        wallClockLimit(20s)));
    // Its word that it leaves reaches the server, which lets its seat go without waiting for it to come back.
    ASSERT_TRUE(
        runFramesUntil([&] { return serverLog().find("CmdQuitToMainMenu") != std::string::npos; }, wallClockLimit(3s)))
        << serverLog();
    // The server tells the lobby at once, not with its next beat, two seconds on: whoever lists the rooms now no
    // longer finds the seat taken.
    const auto told = std::chrono::steady_clock::now();
    int players = listedPlayers("Den");
    while (players != 1 && std::chrono::steady_clock::now() - told < wallClockLimit(500ms)) {
        players = listedPlayers("Den");
    }
    EXPECT_EQ(players, 1) << "half a second after the guest left";

    menu()->PressedRefreshMatches();
    const std::string searching = gc->nameDB->GetName("SearchingForGames", "Interface");
    ASSERT_TRUE(runFramesUntil([&] { return menu()->gameBrowserMessage->text != searching; }, wallClockLimit(10s)));
    int shown = 0;
    for (const Ref<Node> row : menu()->matchesGo) {
        shown += row && row->activeInHierarchy() ? 1 : 0;
    }
    EXPECT_EQ(shown, 0) << "a room that holds only its server's own player is not offered";
}

// The one who ordered the room plays in it and leaves for the title. From then on the room holds only its server's own
// player, at whom nobody sits, until the server ends and the lobby lets the room go: in all that time each refresh of
// the browser has its answer, and none of them offers the room.
TEST_F(RoomServerProcess, ARoomThatItsOwnerLeftIsOfferedByNoRefreshOfTheBrowser) {
    ASSERT_NO_FATAL_FAILURE(playInTheRoom());
    const List<int> servers = services->roomServers();
    ASSERT_EQ(servers.size(), 1);
    gc->loadLevel->QuitToMainMenu();
    const auto menu = [] { return gc->menuGUI; };
    ASSERT_TRUE(runFramesUntil([&] { return menu() && menu()->titleScreen; }, wallClockLimit(20s)));
    // The owner's word that it leaves reaches the server, which lets its seat go and tells the lobby at once.
    ASSERT_TRUE(runFramesUntil([&] { return contains(serverLog(), "CmdQuitToMainMenu"); }, wallClockLimit(5s)));
    ASSERT_TRUE(runFramesUntil([&] { return listedPlayers("Den") == 1; }, wallClockLimit(2s)));
    menu()->OpenMultiplayerJoin();
    const std::string searching = gc->nameDB->GetName("SearchingForGames", "Interface");
    List<std::string> offered;
    int refreshes = 0;
    bool gone = false;
    const auto until = std::chrono::steady_clock::now() + wallClockLimit(60s);
    while (!gone && std::chrono::steady_clock::now() < until) {
        gone = listedPlayers("Den") < 0 && ::kill(servers.first(), 0) != 0;
        menu()->PressedRefreshMatches();
        ASSERT_TRUE(runFramesUntil([&] { return menu()->gameBrowserMessage->text != searching; }, wallClockLimit(10s)));
        ++refreshes;
        for (const Ref<GameListing> row : menu()->matchListingArray) {
            if (row && row->node()->activeInHierarchy()) {
                offered.add(
                    fmt::format("refresh {}: {} {}", refreshes, row->textGameName->text, row->textNumPlayers->text));
            }
        }
        const auto next = std::chrono::steady_clock::now() + 1500ms;
        runFramesUntil([&] { return std::chrono::steady_clock::now() >= next; }, wallClockLimit(5s));
    }
    EXPECT_TRUE(gone) << "the server ended and the lobby let its room go";
    EXPECT_GT(refreshes, 10) << "refreshes over the server's last seconds and the lobby's";
    EXPECT_EQ(join(offered, "; "), "");
}

// The wait of a hosting says what it waits for: the services' answer, the room's server starting, the room in the
// list, the join of it.
TEST_F(RoomServerProcess, TheConnectingPopupOfAHostingSaysWhatItWaitsFor) {
    useServices();
    startOnTitle();
    const Ref<Node> popup = gc->menuGUI->connecting;
    const auto saying = [&](const char* step) {
        const std::string text = popup->find("Text")->get<Label>()->text;
        return popup->activeSelf() && contains(text, gc->nameDB->GetName("Connecting", "Interface")) &&
               contains(text, gc->nameDB->GetName(step, "Interface"));
    };
    MultiPlayManager::Instance()->OnCreateServer("Den", "Ann", "NewGame", "", 4, false);
    EXPECT_TRUE(saying("ConnectingOrderingRoom"));
    for (const char* step : {"ConnectingRoomStarting", "ConnectingLookingForRoom", "ConnectingJoiningRoom"}) {
        EXPECT_TRUE(runFramesUntil([&] { return saying(step); }, wallClockLimit(30s))) << step;
        EXPECT_FALSE(gc->nameDB->GetName(step, "Interface").starts_with("E_")) << step;
    }
    ASSERT_TRUE(runFramesUntil([] { return gc->networkManagerB->clientVerified; }, wallClockLimit(45s)));
}

// A room server ends once its room is empty, soon enough that the one who left does not find it still running, and
// with the services that started it, whether they are told to end or are killed.
class RoomServerEnd : public RoomServerProcess {
protected:
    static bool running(int pid) { return ::kill(pid, 0) == 0; }

    bool gone(int pid, std::chrono::seconds limit) {
        const auto due = std::chrono::steady_clock::now() + wallClockLimit(limit);
        while (running(pid) && std::chrono::steady_clock::now() < due) {
            runFrames(1);
            std::this_thread::sleep_for(50ms);
        }
        return !running(pid);
    }

    int serving() const {
        const List<int> rooms = services->roomServers();
        return rooms.size() == 1 ? rooms.first() : 0;
    }
};

TEST_F(RoomServerEnd, WithinTwentySecondsOfItsLastPlayersLeaving) {
    ASSERT_NO_FATAL_FAILURE(orderTheRoom());
    const int server = serving();
    ASSERT_GT(server, 0);
    gc->loadLevel->QuitToMainMenu();
    EXPECT_TRUE(gone(server, 20s)) << serverLog();
}

TEST_F(RoomServerEnd, WithItsServicesWhenTheyAreToldToEnd) {
    ASSERT_NO_FATAL_FAILURE(orderTheRoom());
    const int server = serving();
    ASSERT_GT(server, 0);
    services->stop();
    EXPECT_TRUE(gone(server, 10s));
}

TEST_F(RoomServerEnd, WithItsServicesWhenTheyAreKilled) {
    ASSERT_NO_FATAL_FAILURE(orderTheRoom());
    const int server = serving();
    ASSERT_GT(server, 0);
    services->kill();
    EXPECT_TRUE(gone(server, 10s));
}

// The room's owner is a guest of the room's server: a kick or a ban that it asks for on its player list while the
// list's confirmation is already open goes out at once, and reaches the server like a confirmed one, for the player of
// that row; the room's server sends the player away and everyone's ban list gains the banned one.
TEST_F(RoomServerProcess, AKickOrBanThatTheOwnerAsksForWhileItsConfirmationIsOpenReachesTheRoomsServer) {
    ASSERT_NO_FATAL_FAILURE(playInTheRoom(Edition::Phone));
    ASSERT_TRUE(gc->isHostPlayer());
    ASSERT_FALSE(gc->serverPlayer);

    GameProcesses games;
    for (const char* name : {"Bo", "Cy"}) {
        games.startGuest(
            name, {"--join-room", "Den", "--services", services->address(), "--settings", services->settingsFile(),
                   "--frames", "20000", "--character", "Soldier", "--player-name", name, "--log-level", "info"});
    }
    const auto row = [](std::string_view name) {
        const List<Ref<Agent>> visible = MultiplayerAgentsGUI::Instance()->CreateVisiblePlayerList();
        for (int i = 0; i < visible.size(); ++i) {
            if (visible[i] && visible[i]->playerUniqueID() == name) {
                return i;
            }
        }
        return -1;
    };
    const auto inPlay = [&](const std::string& name) {
        const List<Ref<Agent>> visible = MultiplayerAgentsGUI::Instance()->CreateVisiblePlayerList();
        return row(name) >= 0 && visible[row(name)]->steamID != 0 && contains(games.log(name), "TargetPlayerReady");
    };
    ASSERT_TRUE(runFramesUntil([&] { return inPlay("Bo") && inPlay("Cy"); }, wallClockLimit(90s))) << serverLog();
    gc->mainGUI->ShowCharacterSheet();
    MultiplayerAgentsGUI& panel = *MultiplayerAgentsGUI::Instance();
    ASSERT_TRUE(panel.okWindow);
    std::uint64_t cyId = 0;
    for (const Ref<Agent> player : gc->playerAgentList) {
        cyId = player && player->playerUniqueID() == "Cy" ? player->steamID : cyId;
    }

    // The owner's own row asks for nothing.
    panel.okWindow->setActive(true);
    panel.TryToKick(row("Ann"));
    panel.TryToKick(row("Bo"));
    ASSERT_TRUE(runFramesUntil([&] { return row("Bo") < 0; }, wallClockLimit(20s))) << serverLog();
    ASSERT_TRUE(games.logShows("Bo", "MULTIPLAYER QUIT", 60s));
    ASSERT_TRUE(games.stop("Bo", 60s));
    EXPECT_EQ(games.report("Bo")["quitReason"], "Kicked");
    EXPECT_TRUE(gc->sessionDataBig->banDictionary.empty()) << "a kick bans nobody";

    panel.okWindow->setActive(true);
    panel.TryToBan(row("Cy"));
    ASSERT_TRUE(runFramesUntil([&] { return row("Cy") < 0; }, wallClockLimit(20s))) << serverLog();
    ASSERT_TRUE(games.logShows("Cy", "MULTIPLAYER QUIT", 60s));
    ASSERT_TRUE(games.stop("Cy", 60s));
    EXPECT_EQ(games.report("Cy")["quitReason"], "Banned");
    EXPECT_TRUE(runFramesUntil([&] { return gc->sessionDataBig->banDictionary.contains(cyId); }, wallClockLimit(10s)))
        << "the owner holds the server's list";
    EXPECT_TRUE(contains(serverLog(), "Ban List Count : 1"));
    EXPECT_TRUE(levelIsPlayable() && row("Ann") >= 0) << "the owner plays on";
    EXPECT_EQ(gc->sessionDataBig->quitToMainMenuReason, "");
}

// A desktop has no platform login; the one who ordered the room proves with the order's secret that it owns the room,
// and its owner's rights work: "End Run" ends the run for the room, and the next run begins once the owner has chosen
// its character again. No other room's server is ever handed that secret.
TEST_F(RoomServerProcess, TheDesktopPlayerWhoOrderedTheRoomEndsItsRunAsItsOwner) {
    ASSERT_NO_FATAL_FAILURE(playInTheRoom());
    MultiPlayManager& rooms = *MultiPlayManager::Instance();
    EXPECT_FALSE(rooms.OwnerProofFor(gc->menuGUI->myCurrentLobbyID).empty());
    EXPECT_TRUE(rooms.OwnerProofFor("1000000").empty()) << "another room's server is not handed the secret";
    EXPECT_TRUE(runFramesUntil([&] { return contains(serverLog(), "proven the room's owner"); }, wallClockLimit(10s)))
        << serverLog();
    ASSERT_TRUE(gc->isHostPlayer());

    gc->menuGUI->PressedRestartGame();
    ASSERT_EQ(gc->menuGUI->yesNoType, "EndGame");
    gc->menuGUI->PressedYesButton();
    EXPECT_TRUE(runFramesUntil([] { return gc->playerAgent->dead(); }, wallClockLimit(20s))) << serverLog();
    EXPECT_FALSE(contains(serverLog(), "only the room's owner may")) << serverLog();

    // The owner presses on to the character select, and once it has chosen, the room's next run begins: the server's
    // own player, at which nobody sits, goes on from its death screen too.
    ASSERT_TRUE(
        runFramesUntil([] { return gc->mainGUI->questNotification->deathAnimationComplete; }, wallClockLimit(20s)));
    gc->mainGUI->ShowCharacterSelect();
    ASSERT_TRUE(runFramesUntil([] { return gc->mainGUI->openedCharacterSelect; }, wallClockLimit(10s)));
    acceptCharacterSelect();
    EXPECT_TRUE(runFramesUntil([] { return levelIsPlayable() && !gc->playerAgent->dead(); }, wallClockLimit(60s)))
        << serverLog();
    // The server's own player bears the owner's name; only the owner's two choices are read, not the server's.
    const std::string chose =
        "Ann </color><color=yellow>" + gc->nameDB->GetName("MultMsg_SelectedCharacter", "Interface");
    const std::string chat = gc->chatLog->chatlogText->text;
    int choices = 0;
    for (std::size_t at = chat.find(chose); at != std::string::npos; at = chat.find(chose, at + 1)) {
        ++choices;
    }
    EXPECT_EQ(choices, 2) << chat;
}

// The desktop owner of a room types the chat's commands as a host does: "/kick" lists the guest by its colour, and
// "/kick" with that number has the room's server send the guest away, where the owner's chat showed nothing.
TEST_F(RoomServerProcess, TheDesktopOwnersKickInTheChatListsTheGuestAndSendsItAway) {
    ASSERT_NO_FATAL_FAILURE(playInTheRoom());
    ASSERT_TRUE(runFramesUntil([&] { return contains(serverLog(), "proven the room's owner"); }, wallClockLimit(10s)))
        << serverLog();

    GameProcesses games;
    startBo(games);
    const Ref<Agent> bo = waitForBo(games);
    ASSERT_TRUE(bo) << serverLog();

    // Typed into the chat and sent, as the owner's Return sends a line.
    const auto type = [&](const std::string& line) {
        gc->chatLog->inputField->setText(line);
        gc->chatLog->PlayerEntersInput();
    };
    const auto chat = [] { return gc->chatLog->chatlogText->text; };
    gc->chatLog->ResetChatlog();
    type("/kick");
    const std::string listed = std::to_string(bo->playerColor()) + ". Bo</color>";
    ASSERT_TRUE(runFramesUntil([&] { return contains(chat(), listed); }, wallClockLimit(10s))) << chat();
    EXPECT_FALSE(contains(chat(), ". Ann</color>")) << "neither the owner nor the server";

    type("/kick " + std::to_string(bo->playerColor()));
    ASSERT_TRUE(runFramesUntil([&] { return !gc->playerAgentList.contains(bo); }, wallClockLimit(20s))) << serverLog();
    // The owner is told whom the room's server sent away.
    const std::string removed =
        "Bo </color><color=yellow>" + gc->nameDB->GetName("MultMsg_KickedPlayer", "Interface") + "</color>";
    EXPECT_TRUE(runFramesUntil([&] { return contains(chat(), removed); }, wallClockLimit(10s))) << chat();
    ASSERT_TRUE(games.logShows("Bo", "MULTIPLAYER QUIT", 60s));
    ASSERT_TRUE(games.stop("Bo", 60s));
    EXPECT_EQ(games.report("Bo")["quitReason"], "Kicked");
    EXPECT_FALSE(contains(games.log("Bo"), "/kick")) << "a command is said to nobody";
    EXPECT_FALSE(contains(serverLog(), "/kick")) << "a command is said to nobody";
    EXPECT_TRUE(levelIsPlayable()) << "the owner plays on";
}

// A guest of a locked room that the owner bans comes back from the same game's data and is turned away before it is
// let in: its game comes back to the menus with the ban's own notice, not the removal's or a wrong password's.
TEST_F(RoomServerProcess, AGuestThatTheOwnerBannedFromALockedRoomIsToldOfTheBanWhenItComesBack) {
    ASSERT_NO_FATAL_FAILURE(playInTheRoom(Edition::Desktop, "1234"));
    ASSERT_TRUE(runFramesUntil([&] { return contains(serverLog(), "proven the room's owner"); }, wallClockLimit(10s)))
        << serverLog();
    GameProcesses games;
    startBo(games, {"--password", "1234"});
    const Ref<Agent> bo = waitForBo(games);
    ASSERT_TRUE(bo) << games.log("Bo");

    gc->playerAgent->objectMult->ShowChatCommand("/ban " + std::to_string(bo->playerColor()));
    ASSERT_TRUE(runFramesUntil([&] { return !gc->playerAgentList.contains(bo); }, wallClockLimit(20s))) << serverLog();
    ASSERT_TRUE(games.logShows("Bo", "MULTIPLAYER QUIT", 60s));
    ASSERT_TRUE(games.stop("Bo", 60s));
    EXPECT_EQ(games.report("Bo")["quitReason"], "Banned");

    startBo(games, {"--password", "1234", "--data-dir", games.folder("Bo") + "/data"}, "BoAgain");
    ASSERT_TRUE(games.wait("BoAgain", 90s)) << games.log("BoAgain");
    EXPECT_EQ(games.exitCode("BoAgain"), 1) << "turned away, the scripted guest ends at once";
    const std::string told = "The join came back to the menus: " + gc->nameDB->GetName("Banned", "Interface");
    EXPECT_TRUE(contains(games.log("BoAgain"), told)) << games.log("BoAgain");
    EXPECT_TRUE(levelIsPlayable()) << "the owner plays on";
}

// A guest still at its first character select is in the room server's list from its admission, while the owner's
// list of players takes it in only with its character: the owner's "/kick" lists it all the same, by the colour and
// the user id that its copy here has, and "/kick" with that number sends it away before it has chosen.
TEST_F(RoomServerProcess, TheDesktopOwnerKicksAGuestThatHasNotChosenItsCharacter) {
    ASSERT_NO_FATAL_FAILURE(playInTheRoom());
    ASSERT_TRUE(runFramesUntil([&] { return contains(serverLog(), "proven the room's owner"); }, wallClockLimit(10s)))
        << serverLog();

    GameProcesses games;
    startBo(games);
    Ref<Agent> bo;
    ASSERT_TRUE(runFramesUntil(
        [&] {
            for (const Ref<Agent> agent : gc->agentList) {
                bo = agent && agent != gc->playerAgent && agent->playerColor() >= 2 && agent->steamID != 0 &&
                             agent->playerUniqueID() == "Bo" && agent->agentName().empty()
                         ? agent
                         : bo;
            }
            return static_cast<bool>(bo);
        },
        wallClockLimit(90s)))
        << serverLog();
    // Held still, the guest cannot choose now.
    games.hold("Bo");
    runFrames(5);
    ASSERT_TRUE(bo && bo->agentName().empty()) << "the guest chose before it was held";
    ASSERT_FALSE(gc->playerAgentList.contains(bo));

    gc->chatLog->ResetChatlog();
    gc->playerAgent->objectMult->ShowChatCommand("/kick");
    const std::string listed = std::to_string(bo->playerColor()) + ". Bo</color>";
    EXPECT_TRUE(contains(gc->chatLog->chatlogText->text, listed)) << gc->chatLog->chatlogText->text;

    gc->playerAgent->objectMult->ShowChatCommand("/kick " + std::to_string(bo->playerColor()));
    const bool gone = runFramesUntil([&] { return !bo; }, wallClockLimit(5s));
    games.letGo("Bo");
    EXPECT_TRUE(gone) << serverLog();
    ASSERT_TRUE(games.logShows("Bo", "MULTIPLAYER QUIT", 60s));
    ASSERT_TRUE(games.stop("Bo", 60s));
    EXPECT_EQ(games.report("Bo")["quitReason"], "Kicked");
    EXPECT_TRUE(levelIsPlayable()) << "the owner plays on";
}

// Two users whose ids make the same number: "dev_30", who ordered the room, and the guest "x30". The guest's game takes
// itself for the room's owner, as the number says, and tells the room's server its end-of-floor timer as the owner
// does; the server knows its owner by the whole login and refuses it, while the owner's own word still holds.
TEST_F(RoomServerProcess, AGuestWhoseUserIdMakesTheOwnersNumberGetsNoneOfTheOwnersRights) {
    struct ForgetTheUser {
        ~ForgetTheUser() { QNSDKClientLocal::platformUser.clear(); }
    } forget;
    QNSDKClientLocal::platformUser = "dev_30";
    ASSERT_NO_FATAL_FAILURE(playInTheRoom(Edition::Phone));
    ASSERT_EQ(QelvConfig::IntUserID(), 30U);
    ASSERT_TRUE(runFramesUntil([&] { return timesIn(serverLog(), "The login of") >= 1; }, wallClockLimit(10s)))
        << serverLog();

    GameProcesses games;
    makeFolder(games.folder("Bo") + "/data");
    writeFile(games.folder("Bo") + "/data/preferences.json", R"({"QelvAgreementToggle": 1, "HavaLoginCatch": 1})");
    games.startGuest(
        "Bo", {"--edition", "phone", "--platform-user", "x30", "--join-room", "Den", "--services", services->address(),
               "--settings", services->settingsFile(), "--frames", "20000", "--character", "Soldier", "--player-name",
               "Bo", "--end-level-timer", "--log-level", "info"});
    ASSERT_TRUE(runFramesUntil(
        [&] { return timesIn(serverLog(), "The login of") >= 2 && contains(games.log("Bo"), "TargetPlayerReady"); },
        wallClockLimit(90s)))
        << serverLog();
    EXPECT_TRUE(levelIsPlayable() && gc->isHostPlayer()) << "both users play on, neither kicked as the other's copy";

    // The owner names itself again; each game that takes itself for the owner answers with its timer.
    gc->playerAgent->objectMult->TellEveryoneHostID(gc->hostUserID());
    const auto refused = [&] {
        for (const std::string& line : split(serverLog(), '\n')) {
            if (contains(line, "Command CmdTellServerEndLevelTimer") && contains(line, "only the room's owner may")) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(
        runFramesUntil([&] { return contains(serverLog(), "计时器开关 : False") && refused(); }, wallClockLimit(20s)))
        << serverLog();
    runFor(1s);
    EXPECT_FALSE(contains(serverLog(), "计时器开关 : True")) << "the guest's timer was taken as the owner's";
    EXPECT_TRUE(contains(games.log("Bo"), "房主需要告知服务器退出计时器的设定")) << "the guest did ask";
    // Nor are the two taken for one user logged in twice, one of whom the server would send away.
    runFramesUntil([] { return false; }, wallClockLimit(6s));
    EXPECT_FALSE(contains(serverLog(), gc->nameDB->GetName("DuplicateLogin", "Interface")));
    EXPECT_FALSE(contains(serverLog(), "重复登录"));
    EXPECT_FALSE(contains(games.log("Bo"), "MULTIPLAYER QUIT"));
    ASSERT_TRUE(games.stop("Bo", 60s));
}

// One user id borne twice in a room whose server has proven the login of the first who bears it, "dev_30", who ordered
// the room here: a second game that proves the same login is that player logged in again and takes its place, while
// a guest that merely goes by the id, as a desktop whose preferences name it does, is sent away instead of the
// player it claims to be.
class OneUserIdTwice : public RoomServerProcess {
protected:
    /// Plays in the room as its proven owner, and starts the guest "Bo" with these options of its own.
    void playAndLetBoJoin(const List<std::string>& options) {
        QNSDKClientLocal::platformUser = "dev_30";
        ASSERT_NO_FATAL_FAILURE(playInTheRoom(Edition::Phone));
        ASSERT_EQ(QelvConfig::IntUserID(), 30U);
        ASSERT_TRUE(runFramesUntil([&] { return contains(serverLog(), "The login of"); }, wallClockLimit(10s)))
            << serverLog();
        List<std::string> joining{
            "--join-room", "Den",   "--services",  services->address(), "--settings",    services->settingsFile(),
            "--frames",    "20000", "--character", "Soldier",           "--player-name", "Bo",
            "--log-level", "info"};
        joining.addAll(options);
        games.startGuest("Bo", joining);
    }

    /// Plays on until one of the two is sent away, and a little longer; false when neither was within the limit.
    bool untilOneIsKicked() {
        return runFramesUntil(
            [&] {
                return !levelIsPlayable() || !gc->sessionDataBig->quitToMainMenuReason.empty() ||
                       contains(games.log("Bo"), "MULTIPLAYER QUIT");
            },
            wallClockLimit(120s));
    }

    GameProcesses games;
};

TEST_F(OneUserIdTwice, AGuestThatOnlyClaimsTheProvenPlayersIdIsKickedInItsPlace) {
    makeFolder(games.folder("Bo") + "/data");
    writeFile(games.folder("Bo") + "/data/preferences.json", R"({"InstallationUserId": "30"})");
    ASSERT_NO_FATAL_FAILURE(playAndLetBoJoin({}));
    ASSERT_TRUE(untilOneIsKicked()) << serverLog();
    // A kicked game leaves five seconds after it is told.
    runFor(7s);
    EXPECT_TRUE(levelIsPlayable()) << "the proven player was sent away";
    EXPECT_EQ(gc->sessionDataBig->quitToMainMenuReason, "");
    EXPECT_TRUE(contains(serverLog(), "kicked in that player's place")) << serverLog();
    ASSERT_TRUE(games.stop("Bo", 60s));
    EXPECT_EQ(games.report("Bo")["quitReason"], "Kicked");
}

TEST_F(OneUserIdTwice, TheSameLoginFromANewGameReplacesTheOldOne) {
    makeFolder(games.folder("Bo") + "/data");
    writeFile(games.folder("Bo") + "/data/preferences.json", R"({"QelvAgreementToggle": 1, "HavaLoginCatch": 1})");
    ASSERT_NO_FATAL_FAILURE(playAndLetBoJoin({"--edition", "phone", "--platform-user", "dev_30"}));
    ASSERT_TRUE(untilOneIsKicked()) << serverLog();
    EXPECT_EQ(timesIn(serverLog(), "The login of"), 2) << serverLog();
    EXPECT_TRUE(runFramesUntil([] { return gc->menuGUI && gc->menuGUI->titleScreen; }, wallClockLimit(30s)));
    EXPECT_EQ(gc->sessionDataBig->quitToMainMenuReason, "Kicked");
    EXPECT_FALSE(contains(games.log("Bo"), "MULTIPLAYER QUIT")) << "the new game plays on";
    EXPECT_FALSE(contains(serverLog(), "kicked in that player's place"));
    ASSERT_TRUE(games.stop("Bo", 60s));
    EXPECT_EQ(games.report("Bo")["quitReason"], "");
}

// A room whose server dies is given up by its guest once the link is reported lost, at once: back in the menus, told
// that the host stopped responding, where the guest waited out the connection watch's ten seconds first.
TEST_F(RoomServerProcess, AGuestWhoseRoomServerDiesLeavesForTheMenusOnceItsLinkIsReportedLost) {
    ASSERT_NO_FATAL_FAILURE(playInTheRoom());
    // The floor's ready checks are over.
    ASSERT_TRUE(runFramesUntil([] { return gc->playerAgent && gc->playerAgent->objectMult->gotPlayerReady; },
                               wallClockLimit(20s)));
    runFor(1s);

    services->killRoomServers();
    ASSERT_TRUE(runFramesUntil([] { return !NetworkClient::isConnected; }, wallClockLimit(40s)));
    const auto told = [] {
        const Ref<Node> notice = gc && gc->menuGUI ? gc->menuGUI->notification : Ref<Node>();
        return notice && notice->activeInHierarchy() ? notice->find("Text")->get<Label>()->text : std::string();
    };
    int frames = 0;
    ASSERT_TRUE(runFramesUntil([&] { return ++frames, !told().empty(); }, wallClockLimit(20s)));
    EXPECT_LE(frames, 60) << "a second of the game's time; the watch's wait is ten";
    EXPECT_EQ(told(), "The host stopped responding.");
    EXPECT_TRUE(gc->menuGUI->titleScreen);
}

// A change of floor ends the controller's routines; the room server's watch over its players, which ends it once they
// have gone, and its choice at the character select go on through every floor. Its own player, which bears the
// owner's name, never says in the chat that it joined, arrived on a floor or rose a level.
TEST_F(GameTest, ARoomServerGoesOnWatchingItsPlayersOnTheFloorsAfterTheFirst) {
    // This process is a room server for this test alone; the tests after it play its guests.
    struct ForgetTheRoom {
        ~ForgetTheRoom() { RoomServer::request.reset(); }
    } forget;
    launch({.floor = 1, .roomServer = RoomServerRequest{.roomName = "Den", .hostPlayer = "Ann", .playerCount = 2}});
    ASSERT_TRUE(runFramesUntil(levelIsPlayable, wallClockLimit(60s)));
    ASSERT_TRUE(RoomServer::watching.running());
    // Nobody has come: the room plays at its idle pace until a floor's build, which goes at full speed.
    EXPECT_TRUE(RoomServer::Alone());
    gc->loadLevel->NextLevel();
    ASSERT_TRUE(runFramesUntil([] { return !levelIsPlayable(); }, wallClockLimit(30s)));
    EXPECT_FALSE(RoomServer::Alone());
    ASSERT_TRUE(runFramesUntil(levelIsPlayable, wallClockLimit(60s)));
    ASSERT_EQ(gc->sessionDataBig->curLevel, 2);
    EXPECT_TRUE(RoomServer::watching.running()) << "the room server still ends once its players have gone";
    // Its own player, out of play, draws no falling bomb and does not keep a floor's clock running when every player
    // has stopped it: here nobody plays.
    const int bombs = gc->bombsFallingList.size();
    gc->levelFeelingsScript->DropBomb();
    EXPECT_EQ(gc->bombsFallingList.size(), bombs);
    gc->clock->node()->setActive(true);
    gc->clock->timeLeft = 100;
    gc->clock->countingDown = true;
    runFor(1s);
    EXPECT_FLOAT_EQ(gc->clock->timeLeft, 100);
    gc->clock->countingDown = false;
    gc->clock->node()->setActive(false);
    gc->playerAgent->skillPoints->GainLevel("", 0, Color::white(), false);
    runFrames(2);
    const std::string chat = gc->chatLog->chatlogText->text;
    for (const char* key : {"MultMsg_JoinedGame", "MultMsg_JoinedLevel", "MultMsg_LevelUp"}) {
        EXPECT_EQ(chat.find(gc->nameDB->GetName(key, "Interface")), std::string::npos) << key << " in: " << chat;
    }
}

}  // namespace
}  // namespace gorvanth
