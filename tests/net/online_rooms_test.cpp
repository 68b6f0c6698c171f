// Online rooms against the real stand-in services in a process of their own: the host orders a room server, which
// is the real game in a process of its own, finds its room and joins it; the browser's list; joining a room with a
// password or with custom content; the failures of an order; and the notice before online play.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/web/http.h"
#include "menus/menu_gui.h"
#include "menus/widgets/yes_no_popup_one_btn.h"
#include "net/fake_server_notice.h"
#include "net/heartbeat_instance.h"
#include "net/lobby_client.h"
#include "net/multi_play_manager.h"
#include "net/network_checker.h"
#include "net/network_client.h"
#include "net/network_manager_b.h"
#include "net/network_manager_uwp.h"
#include "net/network_match.h"
#include "net/relay_transport.h"
#include "platform/deployment_settings.h"
#include "platform/qelv_config.h"
#include "platform/qn/qn_client_local.h"
#include "platform/services_link.h"
#include "social/biz_message.h"
#include "support/game_test.h"
#include "support/logged_errors.h"
#include "support/services_process.h"
#include "support/services_test.h"
#include "support/wall_clock.h"

namespace gorvanth {
namespace {

using Json = nlohmann::json;

// Drives the game's online-room code against lobby, room and notice services that run in a process
// of their own. A typical test starts the services, then the game, calls what a menu button or the
// lobby would call, and runs frames until a callback, a flag or a log line shows the answer. Rooms
// come either from a real order, with a room server behind them, or from makeRoom, which makes
// just the lobby's entry. Much of what the tests set and read is static or hangs on gc, so the
// steps of a test share it and some clear it between rounds.
class OnlineRoomsTest : public ServicesTest {
protected:
    static MenuGUI& menu() { return *gc->menuGUI; }

    static std::string notificationText() { return componentOf<Label>(findBelow(menu().notification, "Text"))->text; }

    // Sends a request and runs the game's frames until it is finished, so it can be called in the
    // middle of a test like a plain function. A request that does not finish fails the test, but
    // the caller still goes on with whatever response there is.
    HttpResponse lobbyCall(std::string method, std::string path, std::string body = "") {
        const Shared<HttpExchange> exchange = Http::send(lobby::request(std::move(method), std::move(path), body));
        EXPECT_TRUE(runFramesUntil([&] { return exchange->finished(); }));
        return exchange->response;
    }

    /// A room in the lobby as its server would make it, ready once it has beaten with that player count.
    RelayRoom makeRoom(std::string name, bool isPublic, int maxPlayers, int players, std::string password = "") {
        const HttpResponse made =
            lobbyCall("POST", "/lobby/api/rooms",
                      lobby::createBody(name, maxPlayers, isPublic, "350417", {}, "42", std::move(password)));
        const std::optional<RelayRoom> room = lobby::readRoom(made.body);
        EXPECT_TRUE(room) << made.body;
        // With 0 players no heartbeat is sent and the room stays unready, which the list test uses
        // for a room that must not be counted.
        if (players > 0) {
            // The beat key comes from the answer to the creation, so the room has to be made and
            // read before it can beat.
            lobbyCall("POST", "/lobby/api/rooms/" + room->uuid + "/heartbeat",
                      Json{{"address", "127.0.0.1:9"}, {"playerCount", players}, {"beatKey", room->beatKey}}.dump());
        }
        return *room;
    }

    /// The prompt's parts, as the lobby panels hold them.
    void givePasswordPrompt() {
        // The child names are what the fixture's typing looks up, so they have to stay as they
        // are.
        const Ref<Node> prompt = buildNode("PasswordEntry", [](Ref<Node> root) {
            root->addChild("Text")->add<Label>();
            root->addChild("PasswordEntryField")->add<InputField>();
            root->addChild("SubmitPasswordButton")->add<Button>();
        });
        menu().passwordEntry = prompt;
        // Starts closed, so that finding the prompt active later shows that the menu opened it.
        prompt->setActive(false);
    }

    // Needs givePasswordPrompt first, as it writes into the field of that prompt.
    static void type(std::string text) {
        componentOf<InputField>(findBelow(menu().passwordEntry, "PasswordEntryField"))->setText(std::move(text));
    }
};

TEST_F(OnlineRoomsTest, TheHostOrdersARoomServerFindsItsRoomByNumberAndMarkAndJoinsIt) {
    useServices();
    startOnTitle({.edition = Edition::Phone});
    logInToPlatform();
    // Letters that no number, hex digest or time in a log can spell, so that finding them means the password leaked.
    const std::string password = "otterkey";
    int found = 0;
    // Counts the lines that report a found room, but not one that holds the password, so a leak
    // lowers the count and fails the check for 2 below.
    const int listener = addLogListener([&](LogLevel, std::string_view line) {
        found += line.starts_with("已发现房间！") && !contains(line, password);
    });
    // Returns long before there is a room. The wait that follows covers the order, the start of
    // the server's process, the search in the lobby and the join, hence its 45 seconds.
    MultiPlayManager::Instance()->OnCreateServer("Den", "Ann", "NewGame", password, 4, false);
    ASSERT_TRUE(runFramesUntil([] { return gc->networkManagerB->clientVerified; }, wallClockLimit(45s)));
    // The listener holds references to locals of this test and must be gone before they are.
    removeLogListener(listener);
    EXPECT_EQ(found, 2);
    EXPECT_EQ(services->roomServers().size(), 1);
    EXPECT_EQ(MultiPlayManager::Instance()->HostUserID, QelvConfig::IntUserID());
    EXPECT_EQ(gc->xID, password);

    const std::optional<lobby::RoomPage> listed =
        lobby::readRooms(lobbyCall("GET", "/lobby/api/rooms?" + lobby::listQuery(0, 15, "Ready", "")).body);
    ASSERT_TRUE(listed && listed->rooms.size() == 1);
    const RelayRoom room = listed->rooms.first();
    // The room's name carries its details in parts between "^", empty ones counted:
    // "Den^Ann^1234567^3^x^42^1^^^^" has ten separators and so eleven parts. The third is the
    // lobby number and the fifth the mark for a password, which is "x" and not the password
    // itself.
    const List<std::string> fields = split(room.name, '^');
    ASSERT_EQ(fields.size(), 11);
    EXPECT_EQ(fields[0], "Den");
    EXPECT_EQ(fields[2], std::to_string(MultiPlayManager::_lobbyCode));
    EXPECT_EQ(fields[4], "x");
    // The order asked for 4, and the lobby holds one place more.
    EXPECT_EQ(room.maxPlayers, 5U);
    EXPECT_TRUE(runFramesUntil(
        [&] {
            // The count reaches the lobby with a heartbeat, some time after the join, so the list
            // is asked for again and again. Each asking runs frames of its own until it is
            // answered.
            const auto page =
                lobby::readRooms(lobbyCall("GET", "/lobby/api/rooms?" + lobby::listQuery(0, 15, "", "")).body);
            return page && !page->rooms.empty() && page->rooms.first().playerCount == 2;
        },
        wallClockLimit(10s)));
    // The services name the room by its lobby number, and never write its password.
    const std::string servicesLog = readFile(services->folder() + "/services.log");
    EXPECT_TRUE(contains(servicesLog, "room server room-" + std::to_string(MultiPlayManager::_lobbyCode) + "-"));
    EXPECT_FALSE(contains(servicesLog, password));
    // The room's server had the services vouch for the owner's login, which the owner's rights rest on.
    const std::string serverLog =
        services->folder() + "/rooms/" + listFolders(services->folder() + "/rooms").first() + "/gorvanth.log";
    // The log is written by another process, so it is read afresh on each round until the line is
    // there.
    EXPECT_TRUE(runFramesUntil([&] { return contains(readFile(serverLog), "is proven"); }, wallClockLimit(10s)));

    // The player leaves; the room is offered again by its number, once.
    gc->networkManagerB->StopClient();
    List<std::string> offered;
    MultiPlayManager::Instance()->Try2JoinLastMatch([&](RelayRoom again) { offered.add(again.name); });
    EXPECT_TRUE(runFramesUntil([&] { return !offered.empty(); }, wallClockLimit(5s)));
    EXPECT_EQ(offered, List<std::string>{room.name});
    // The second call must bring nothing. As nothing tells of an offer that isn't made, half a
    // second is given for a wrong one to turn up.
    MultiPlayManager::Instance()->Try2JoinLastMatch([&](RelayRoom again) { offered.add(again.name); });
    runFor(0.5s);
    EXPECT_EQ(offered.size(), 1);
}

TEST_F(OnlineRoomsTest, AnOwnerWhoseUserIdIsNotAllDigitsIsProvenByTheNumberItsOwnGameGoesBy) {
    QNSDKClientLocal::platformUser = "dev_30";
    useServices();
    startOnTitle({.edition = Edition::Phone});
    logInToPlatform();
    MultiPlayManager::Instance()->OnCreateServer("Den", "Ann", "NewGame", "", 4, false);
    ASSERT_TRUE(runFramesUntil([] { return gc->networkManagerB->clientVerified; }, wallClockLimit(45s)));
    // "dev_30" comes out as 30, the number under which the room's server then has to prove this
    // owner.
    EXPECT_EQ(MultiPlayManager::Instance()->HostUserID, 30U);
    const std::string serverLog =
        services->folder() + "/rooms/" + listFolders(services->folder() + "/rooms").first() + "/gorvanth.log";
    // Waiting for the proof first gives the next check its worth: a log read too early would lack
    // the other line simply because the server had not got that far.
    EXPECT_TRUE(runFramesUntil([&] { return contains(readFile(serverLog), "is proven"); }, wallClockLimit(10s)));
    EXPECT_FALSE(contains(readFile(serverLog), "let go"));
}

TEST_F(OnlineRoomsTest, AnOrderWithATamperedConstantFailsAndTheWaitGivesUpWhenTheLobbyIsGone) {
    useServices();
    startOnTitle({.edition = Edition::Phone});
    // A copy of the services' own settings with one value changed, so that a refusal can come from
    // nothing but that value. The services keep the settings they were started with, and the game
    // alone is pointed at the copy.
    Json tampered = Json::parse(readFile(services->settingsFile()));
    tampered["rooms.createSignHead"] = "000000000000000000000000";
    const std::string file = dataFolder() + "/Tampered.json";
    writeFile(file, tampered.dump());
    DeploymentSettings::useFile(file);
    MultiPlayManager::Instance()->OnCreateServer("Den", "Ann", "NewGame", "", 4, false);
    ASSERT_TRUE(runFramesUntil([] { return menu().notification->activeSelf(); }, wallClockLimit(10s)));
    EXPECT_EQ(notificationText(), "The network is having trouble. Please check your connection.");
    // The refusal comes before a process is started, so a bad order costs no server.
    EXPECT_TRUE(services->roomServers().empty());

    // From here nothing answers, so each look at the lobby's list fails and the wait has to end by
    // its own count.
    services->kill();
    int looks = 0;
    const int listener =
        addLogListener([&](LogLevel, std::string_view line) { looks += line.starts_with("list room on lobby fail!"); });
    // Empty until the callback is heard, which keeps "not told yet" apart from "told that it
    // failed".
    std::optional<bool> outcome;
    gc->start(MultiPlayManager::Instance()->SendRequestWaitServer(
        "Den", "Ann", "", 2, 0, [&](bool success, std::optional<RelayRoom>) { outcome = success; }));
    ASSERT_TRUE(runFramesUntil([&] { return outcome.has_value(); }, wallClockLimit(15s)));
    removeLogListener(listener);
    EXPECT_FALSE(*outcome);
    // The wait gives up after three failed looks instead of asking for ever.
    EXPECT_EQ(looks, 3);
}

TEST_F(OnlineRoomsTest, TheBrowsersListKeepsRoomsWithFieldsAndPlayersAndPutsTheEmptierPublicOnesFirst) {
    useServices();
    startOnTitle();
    // Five rooms, each for one rule. "Open" and "Full" are public with 1 and 3 players, so "Open"
    // goes first though it was made later; "Locked" is private and goes last; "^NoFields" has an
    // empty first part and is dropped; "Nobody" has not beaten and is no ready room.
    makeRoom("Full^A^1000001^3^^1^1^^^^", true, 4, 3);
    makeRoom("Open^B^1000002^3^^1^1^^^^", true, 4, 1);
    makeRoom("Locked^C^1000003^3^x^1^1^^^^", false, 4, 1);
    makeRoom("^NoFields", true, 4, 1);
    makeRoom("Nobody^D^1000004^3^^1^1^^^^", true, 4, 0);
    const Ref<NetworkMatch> shim = gc->networkManagerUWP->MatchMaker();
    std::optional<List<RelayRoom>> first;
    std::optional<List<RelayRoom>> second;
    shim->ListMatches(0, 15, "", false, false, [&](std::optional<List<RelayRoom>> rooms) { first = rooms; });
    // Asked for before a frame has run, so the first request is still on its way and is given up
    // for this one.
    shim->ListMatches(0, 15, "", false, false, [&](std::optional<List<RelayRoom>> rooms) { second = rooms; });
    ASSERT_TRUE(runFramesUntil([&] { return second.has_value(); }));
    // Gives the stopped request time to answer wrongly; the check below would otherwise pass just
    // because its answer was slower.
    runFor(0.3s);
    EXPECT_FALSE(first.has_value()) << "the first request was stopped";
    List<std::string> names;
    for (const RelayRoom& room : *second) {
        names.add(split(room.name, '^')[0]);
    }
    EXPECT_EQ(names, (List<std::string>{"Open", "Full", "Locked"}));
    // Four and not three: the count is the lobby's and still holds "^NoFields", which the game
    // drops from the list by itself.
    EXPECT_EQ(menu().totalCount, 4) << "the lobby counts every ready room";

    std::optional<List<RelayRoom>> unlocked;
    // The fourth argument leaves out rooms with a password, so "Locked" goes and two remain.
    shim->ListMatches(0, 15, "", true, false, [&](std::optional<List<RelayRoom>> rooms) { unlocked = rooms; });
    ASSERT_TRUE(runFramesUntil([&] { return unlocked.has_value(); }));
    EXPECT_EQ(unlocked->size(), 2) << "without the room that asks for a password";

    std::optional<List<RelayRoom>> quick;
    // The fifth argument asks for rooms to join at once: "Open" with 1 of 4 and "Full" with 3 of 4
    // have a place, and "Locked" is not public.
    shim->ListMatches(0, 15, "", false, true, [&](std::optional<List<RelayRoom>> rooms) { quick = rooms; });
    ASSERT_TRUE(runFramesUntil([&] { return quick.has_value(); }));
    EXPECT_EQ(quick->size(), 2) << "public rooms with a free place and players";
}

TEST_F(OnlineRoomsTest, APasswordRoomAsksForTheEntryWhichTheLobbyChecksAndMissingContentRefusesTheJoin) {
    useServices();
    startOnTitle({.edition = Edition::Phone});
    givePasswordPrompt();
    const RelayRoom room = makeRoom("Den^Ann^1234567^3^x^42^1^^^^", false, 5, 2, "4711");

    // No entry may be left from before, as the test is about the menu asking for one.
    menu().myRealPassword.clear();
    menu().PressedJoinMatchUnet(room, "4711", "3", "", "1234567", 42);
    EXPECT_TRUE(menu().passwordEntry->activeSelf());
    // This is the mark from the room's name and not the "4711" handed to the call. The game knows
    // just that there is a password, so the lobby has to check what the player types.
    EXPECT_EQ(menu().myCurrentPassword, "x");
    // The room is remembered as the last one joined as soon as the player picks it, before an
    // entry is accepted.
    EXPECT_EQ(prefs::getString("lastJoinedLobbyID"), "1234567");
    EXPECT_EQ(prefs::getString("lastJoinedLobbyName"), "Den");

    type("1111");
    menu().PressedSubmitPasswordButtonA();
    ASSERT_TRUE(runFramesUntil([] { return menu().notification->activeSelf(); }));
    EXPECT_EQ(menu().notificationType, "PasswordIncorrect");
    EXPECT_FALSE(menu().passwordEntry->activeSelf());
    menu().CloseNotification();

    menu().PressedJoinMatchUnet(room, "", "3", "", "1234567", 42);
    ASSERT_TRUE(menu().passwordEntry->activeSelf()) << "a refused entry is asked for again, not joined with";
    type("4711");
    menu().PressedSubmitPasswordButtonA();
    ASSERT_TRUE(runFramesUntil([] { return gc->xID == "4711"; }));
    EXPECT_EQ(menu().currentConnectingType, "Client");
    // The lobby number is taken from the text "1234567" that was handed to the join.
    EXPECT_EQ(gc->networkManagerB->myLobby, 1234567U);
    // makeRoom leaves no server behind the room, so the attempt is stopped once it is seen to have
    // begun.
    gc->networkManagerB->StopClient();

    // A friend's invitation brings the room's password, against which the entry is checked here.
    List<bool> told;
    // The callback stands in for the one that waits on an invitation: it hears false for the wrong
    // entry and true for the right one, with no request to the lobby.
    BizMessageManager::OnClickButtonTrigger = [&](bool join) { told.add(join); };
    BizMessageManager::TargetPassword = "4711";
    for (const char* entry : {"1111", "4711"}) {
        // Submitting clears this flag, so it has to be set again for the second entry, or that
        // would go the lobby's way.
        BizMessageManager::NoPasswordFromJoinMessage = true;
        menu().OpenPasswordEntry();
        type(entry);
        menu().PressedSubmitPasswordButtonA();
        EXPECT_FALSE(BizMessageManager::NoPasswordFromJoinMessage);
    }
    EXPECT_EQ(told, (List<bool>{false, true}));
    // The callback refers to a list that is local to this test, so it must not stay behind in the
    // static.
    BizMessageManager::OnClickButtonTrigger = {};
    menu().ClosePasswordEntry();

    // The eleventh part of the name tells the custom content: pack "A" in version 2, which this
    // game does not have and which the notice names as "A v2".
    const RelayRoom packs = makeRoom("Packs^Ann^7654321^3^^42^1^^^^Cpk#N#A#2#", true, 5, 2);
    menu().PressedJoinMatchUnet(packs, "", "3", "Cpk#N#A#2#", "7654321", 42);
    EXPECT_EQ(menu().notificationType, "DifferentCustomContent");
    EXPECT_TRUE(notificationText().ends_with(" (A v2)")) << notificationText();
}

// The lobby's answer on an entry comes a moment later: a prompt put away before it, or a second press of the
// submit button while it is on its way, must not send the player into the room, nor twice.
TEST_F(OnlineRoomsTest, AnEntryThatThePlayerTakesBackBeforeTheLobbyAnswersJoinsNothingAndTwoPressesJoinOnce) {
    useServices();
    startOnTitle({.edition = Edition::Phone});
    givePasswordPrompt();
    const RelayRoom room = makeRoom("Den^Ann^1234567^3^x^42^1^^^^", false, 5, 2, "4711");
    const LoggedLines logged;
    // Counts the log lines that a join writes as it starts, since a second join would leave the
    // same state as the first and could not be told from it otherwise.
    const auto joins = [&] {
        return logged.lines.count([](const std::string& line) { return line.starts_with("JoinMatch, usingNAT"); });
    };

    menu().myRealPassword.clear();
    menu().PressedJoinMatchUnet(room, "", "3", "", "1234567", 42);
    ASSERT_TRUE(menu().passwordEntry->activeSelf());
    type("4711");
    menu().PressedSubmitPasswordButtonA();
    // No frame runs between the press and this call, so the lobby's answer is sure to find the
    // prompt closed.
    menu().ClosePasswordEntry();
    // The lobby's answer comes, and the entry that it answers is forgotten.
    ASSERT_TRUE(runFramesUntil([] { return menu().myRealPassword.empty(); }, wallClockLimit(10s)));
    EXPECT_EQ(joins(), 0) << "the player put the entry away before the lobby had checked it";
    EXPECT_FALSE(menu().connecting->activeSelf());

    menu().PressedJoinMatchUnet(room, "", "3", "", "1234567", 42);
    ASSERT_TRUE(menu().passwordEntry->activeSelf());
    type("4711");
    menu().PressedSubmitPasswordButtonA();
    // Again without a frame in between, so that the second press comes while the first one's check
    // is still on its way.
    menu().PressedSubmitPasswordButtonA();
    ASSERT_TRUE(runFramesUntil([&] { return joins() > 0; }, wallClockLimit(10s)));
    // Passes by running out of time: for two more seconds no second join may start.
    EXPECT_FALSE(runFramesUntil([&] { return joins() > 1; }, wallClockLimit(2s)));
    EXPECT_EQ(gc->xID, "4711");
    gc->networkManagerB->StopClient();
}

// The phone offers the last game again from the multiplayer menu; a player who has left that menu by the time the
// room is found is not asked.
TEST_F(OnlineRoomsTest, TheLastGameIsOfferedAgainOnlyWhileThePlayerIsStillInTheMultiplayerMenu) {
    useServices();
    startOnTitle({.edition = Edition::Phone});
    makeRoom("Den^Ann^1234567^3^^42^1^^^^", true, 5, 2);
    for (const bool stays : {true, false}) {
        // Made anew for each round, or the first round's line about the found room would end the
        // second round's wait at once.
        const LoggedLines logged;
        // Set for each round, since the last game is offered just once.
        prefs::setString("lastJoinedLobbyID", "1234567");
        menu().OpenGameStartMenu();
        menu().OpenMultiplayerMenu();
        menu().PressedMultiplayerLAN();
        // The player leaves before a frame has run, so the room is found with the menu already
        // closed.
        if (!stays) {
            menu().PressedCloseMultiplayerMenu();
        }
        ASSERT_TRUE(runFramesUntil([&] { return logged.has("已发现房间！"); }, wallClockLimit(10s)));
        // The line is logged on the way to the question, so two frames are left for the question
        // to appear, or to fail to.
        runFrames(2);
        EXPECT_EQ(menu().yesNoType == "Try2JoinLastMatch", stays) << (stays ? "stays" : "left");
        // Answering takes the question away; left standing, it would pass for one asked in the
        // second round.
        if (stays) {
            menu().PressedNoButton();
        }
    }
}

TEST_F(OnlineRoomsTest, TheNoticeCheckHandsOnWhatTheServiceSaysAndABrokenAnswerAsAFailure) {
    const std::string noticeFile = dataFolder() + "/notice.json";
    // The "extra" field is one the game has no use for; it must not turn the notice into a
    // failure.
    writeFile(noticeFile, R"({"allow_play":false,"allow_chat":true,"allow_liwu":true,"notice":"维护中","extra":1})");
    useServices({"--notice-file", noticeFile});
    startOnTitle({.edition = Edition::Phone});
    // The flags start as the opposite of what the first answer must bring, so a value that isn't
    // handed on shows: play starts true and has to turn false, chat starts false and has to turn
    // true.
    struct Heard {
        bool play = true;
        bool chat = false;
        std::string text;
        bool cached = true;
        bool liwu = false;
    };
    std::optional<Heard> heard;
    const auto listen = [&](bool play, bool chat, std::string text, bool cached, bool liwu) {
        heard = Heard{play, chat, std::move(text), cached, liwu};
    };
    gc->start(FakeServerNotice::TryToGetNoticeWithRelayConnection({}, listen));
    ASSERT_TRUE(runFramesUntil([&] { return heard.has_value(); }));
    EXPECT_FALSE(heard->play);
    EXPECT_TRUE(heard->chat);
    EXPECT_EQ(heard->text, "维护中");
    EXPECT_FALSE(heard->cached);
    EXPECT_TRUE(heard->liwu);

    // Once more from what was kept, without asking.
    FakeServerNotice::SetIgnoreNoticeOnce();
    // Emptied before the next asking, or the wait would end on the answer heard before.
    heard.reset();
    gc->start(FakeServerNotice::TryToGetNoticeWithRelayConnection({}, listen));
    ASSERT_TRUE(runFramesUntil([&] { return heard.has_value(); }));
    EXPECT_TRUE(heard->cached);

    // The services read the file for each asking, so writing it anew changes the next answer
    // without a restart. This body is no JSON at all.
    writeFile(noticeFile, "<html>busy</html>");
    std::optional<JsonNotice> broken;
    gc->start(FakeServerNotice::TryToGetNotice([&](const JsonNotice& notice) { broken = notice; }));
    ASSERT_TRUE(runFramesUntil([&] { return broken.has_value(); }));
    EXPECT_EQ(broken->code, 505);
    EXPECT_TRUE(broken->hasError);
    heard.reset();
    gc->start(FakeServerNotice::TryToGetNoticeWithRelayConnection({}, listen));
    ASSERT_TRUE(runFramesUntil([&] { return heard.has_value(); }));
    // A failed check hands on that play is not allowed, with a text of the game's own in place of
    // the service's.
    EXPECT_FALSE(heard->play);
    EXPECT_TRUE(heard->text.starts_with("Something went wrong talking to the game's server.")) << heard->text;
    EXPECT_FALSE(FakeServerNotice::lastNotice.has_value());
}

TEST_F(OnlineRoomsTest, ABodyThatIsNoNoticeKeepsTheNoticeFromBeforeUnlessItIsNull) {
    const std::string noticeFile = dataFolder() + "/notice.json";
    writeFile(noticeFile, R"({"allow_play":true,"notice":"Open"})");
    useServices({"--notice-file", noticeFile});
    startOnTitle({.edition = Edition::Phone});
    // Asks once and waits for the answer. Should none come, the test fails here and the caller
    // gets a notice with default values.
    const auto fetch = [] {
        std::optional<JsonNotice> heard;
        gc->start(FakeServerNotice::TryToGetNotice([&](const JsonNotice& notice) { heard = notice; }));
        EXPECT_TRUE(runFramesUntil([&] { return heard.has_value(); }));
        return heard.value_or(JsonNotice{});
    };
    EXPECT_EQ(fetch().notice, "Open");
    ASSERT_TRUE(FakeServerNotice::lastNotice.has_value());
    // These bodies are valid JSON, but an array, a number and a text are no notice. Each is
    // reported as 505 while the notice from before stays kept.
    for (const char* body : {"[1, 2]", "7", R"("text")"}) {
        writeFile(noticeFile, body);
        EXPECT_EQ(fetch().code, 505) << body;
        ASSERT_TRUE(FakeServerNotice::lastNotice.has_value()) << body;
        EXPECT_EQ(FakeServerNotice::lastNotice->notice, "Open") << body;
    }
    // Null is the exception: it gives the same 505 but takes the kept notice with it.
    writeFile(noticeFile, "null");
    EXPECT_EQ(fetch().code, 505);
    EXPECT_FALSE(FakeServerNotice::lastNotice.has_value());
}

TEST_F(OnlineRoomsTest, VersionsAreOrderedByTheirFirstDifferingPartAndTheLastGoodServerEntryWins) {
    startOnTitle();
    gc->version = "1.2.0";
    struct Case {
        const char* entry;
        const char* best;
        bool newEnough;
    };
    for (const Case& row :
         {Case{"1.2.0", "0.0.0", true}, Case{"1.1.5", "0.0.0", true}, Case{"1.3.0", "0.0.0", false},
          Case{"1.1.5", "1.2.0", false}, Case{"1.2", "0.0.0", false}, Case{"1.x.0", "0.0.0", false},
          Case{"1.0.0", "0.0", false}, Case{"1.2.0", "0.0.0.9", true}, Case{"1.1.5", "1.2.0.0", false}}) {
        EXPECT_EQ(FakeServerNotice::VersionIsNewEnough(row.entry, row.best), row.newEnough)
            << row.entry << " against " << row.best;
    }
    gc->version = "1.0.0";
    // An entry is a version, an address and two ports. The third's 70000 is over the 65535 that a
    // port can hold, the fourth has no numeric address and the last no parts at all, so the second
    // wins: its version equals the first's, and the later of two equals is taken.
    const List<std::string> servers = {"1.0.0;10.0.0.1;7777;7778", "1.0.0;10.0.0.2;7779;7780",
                                       "1.0.0;10.0.0.3;70000;7780", "1.0.0;host;7781;7782", "broken"};
    std::string ip = "unset";
    std::uint16_t port = 0;
    std::uint16_t endpoint = 0;
    FakeServerNotice::GetBestIpPort(&servers, ip, port, endpoint);
    EXPECT_EQ(ip, "10.0.0.2");
    EXPECT_EQ(port, 7779);
    EXPECT_EQ(endpoint, 7780);
}

TEST_F(OnlineRoomsTest, TheProbeGradesResponseTimesAndOnlyATippedRefusalShowsItsPopup) {
    struct Case {
        float seconds;
        NetworkQualityLevel grade;
    };
    // The borders belong to the worse grade: 0.5 seconds is already Low and 0.1 still Middle.
    for (const Case& row : {Case{0.5F, NetworkQualityLevel::Low}, Case{0.49F, NetworkQualityLevel::Middle},
                            Case{0.1F, NetworkQualityLevel::Middle}, Case{0.09F, NetworkQualityLevel::High}}) {
        EXPECT_EQ(NetworkChecker::gradeOf(row.seconds), row.grade) << row.seconds;
    }
    useServices();
    startOnTitle({.edition = Edition::Phone});
    const Ref<NetworkChecker> checker = NetworkChecker::Instance();
    ASSERT_TRUE(checker);
    // Set by hand, so that its turning false can come from nothing but the probe's answer.
    NetworkChecker::IsWeakNetwork = true;
    gc->start(checker->CheckNetworkLatency());
    EXPECT_TRUE(runFramesUntil([] { return !NetworkChecker::IsWeakNetwork; }));
    EXPECT_NE(NetworkChecker::NetworkQualityLevel(), NetworkQualityLevel::Low);

    NetworkChecker::IsWeakNetwork = true;
    EXPECT_FALSE(NetworkChecker::CanContinue(false));
    // The popup may not have been made yet, which counts as not shown, so its presence is looked
    // at first.
    EXPECT_FALSE(YesNoPopupOneBtn::Instance && YesNoPopupOneBtn::Instance->node()->activeSelf());
    EXPECT_FALSE(NetworkChecker::CanContinue(true));
}

// A friend's room that is full when its invitation is taken up tells so on the one-button notice, which Return and a
// pad's confirm put away over the home base, as the friends' windows leave it.
TEST_F(OnlineRoomsTest, AFriendsFullRoomIsToldOnANoticeThatTheKeysAndThePadPutAway) {
    constexpr int kPad = 7;
    useServices();
    startGame({.floor = 0, .edition = Edition::Phone});
    engine::Input::post(engine::PadConnectedEvent{.padId = kPad});
    // Five players in a room for four, so the lobby holds it as full.
    makeRoom("Den^Ann^1234567^3^^1^1^^^^", true, 4, 5);
    const Ref<MultiPlayManager> rooms = MultiPlayManager::Instance();
    ASSERT_TRUE(rooms);
    const auto standing = [] { return YesNoPopupOneBtn::showing(); };
    for (const bool pad : {false, true}) {
        SCOPED_TRACE(pad ? "pad" : "keys");
        bool joined = false;
        rooms->Try2JoinFriendMatch("1234567", [&](RelayRoom) { joined = true; });
        ASSERT_TRUE(runFramesUntil(standing));
        EXPECT_EQ(YesNoPopupOneBtn::Instance->messageText->text,
                  "That room is full or has closed, so it can't be joined.");
        EXPECT_FALSE(joined);
        // Lets the notice settle for two frames before the press, which must count for it.
        runFrames(2);
        if (pad) {
            // Press and release are posted with frames between them, so that the game sees the
            // control go down and come up and the next round starts with nothing held.
            engine::Input::post(engine::PadControlEvent{.padId = kPad, .control = engine::PadControl::A, .value = 1});
            runFrames(2);
            engine::Input::post(engine::PadControlEvent{.padId = kPad, .control = engine::PadControl::A, .value = 0});
        } else {
            engine::Input::post(engine::KeyEvent{.key = engine::Key::Return, .down = true});
            runFrames(2);
            engine::Input::post(engine::KeyEvent{.key = engine::Key::Return, .down = false});
        }
        runFrames(2);
        EXPECT_FALSE(standing());
        // The press has to end at the notice: Return or the pad's confirm must not open a menu
        // over the home base as well.
        EXPECT_FALSE(gc->menuGUI->onMenu) << "the press reached the game behind the notice";
    }
}

TEST_F(OnlineRoomsTest, ALoadingLevelSwitchesTheRelaysHeartbeatOnceAndOnlyWhileTheRelayIsConnected) {
    startOnTitle();
    // Puts the connection's static flags back when the test ends, also when an ASSERT leaves it
    // early, so the tests that follow don't find a connected relay.
    struct Link {
        Link() { gc->networkManagerB->usingNATTraversal = true; }
        ~Link() {
            connect(false);
            gc->networkManagerB->usingNATTraversal = false;
        }
        static void connect(bool on) {
            NetworkClient::active = on;
            NetworkClient::isConnected = on;
        }
    } relay;
    ASSERT_TRUE(RelayTransport::isActive());
    Link::connect(false);
    // 0 serves as a marker: whatever the switch writes shows as a change from it.
    RelayTransport::heartbeat = 0;
    HeartbeatInstance::setIsLoading(true);
    EXPECT_TRUE(HeartbeatInstance::IsLoading());
    EXPECT_EQ(RelayTransport::heartbeat, 0) << "without a connected relay only the flag changes";
    HeartbeatInstance::setIsLoading(false);

    Link::connect(true);
    // The flag was set back to false above while unconnected, so this is a real change and the
    // heartbeat is written.
    HeartbeatInstance::setIsLoading(true);
    EXPECT_EQ(RelayTransport::heartbeat, 30);
    RelayTransport::heartbeat = 0;
    HeartbeatInstance::setIsLoading(true);
    EXPECT_EQ(RelayTransport::heartbeat, 0) << "the same value again changes nothing";
    HeartbeatInstance::setIsLoading(false);
    EXPECT_FALSE(HeartbeatInstance::IsLoading());
    // Going back to not loading writes the heartbeat too, with the same 30 as before, which shows
    // just because the marker 0 stood there.
    EXPECT_EQ(RelayTransport::heartbeat, 30);
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

TEST_F(OnlineRoomsTest, ACreatedRoomDescribesItselfWithItsPasswordOnlyAsAMarkAndKeepsAnEarlierRoomsContent) {
    startOnTitle();
    NetworkManagerUWP& manager = *gc->networkManagerUWP;
    NetworkManagerB& session = *gc->networkManagerB;
    session.savedMatchName = "Den";
    session.savedHostPlayerName = "Ann";
    session.savedMatchSize = 5;
    session.savedMatchPassword = "4711";
    gc->sessionDataBig->useCustomLevelChunks = true;
    manager.OnLobbyCreated(true, 77);
    // A reference to the properties themselves, so the checks after the second room below see what
    // that room wrote.
    const Map<std::string, std::string>& properties = RelayTransport::cachedRoomProperties;
    EXPECT_EQ(session.myLobby, 77U);
    EXPECT_EQ(properties["password"], "x");
    EXPECT_EQ(properties["maxPlayers"], "5");
    EXPECT_EQ(properties["curPlayers"], "1");
    EXPECT_EQ(properties["customContent"], "Cpk#N#") << "a chunk-pack run without packs";
    // Just its presence is checked, not its value.
    EXPECT_TRUE(properties.contains("matchID"));
    List<std::string> keys;
    for (const auto& [key, value] : properties) {
        keys.add(key);
    }
    // Compared as a list, so the order in which the map gives its keys counts as well as their
    // names.
    EXPECT_EQ(keys, (List<std::string>{"ping", "name", "hostName", "version", "curPlayers", "maxPlayers", "memorySize",
                                       "password", "levelName", "mutator1", "mutator2", "mutator3", "customContent",
                                       "matchID"}));

    session.savedMatchPassword.clear();
    gc->sessionDataBig->useCustomLevelChunks = false;
    manager.CreatedRelayLobby();
    // An empty password is written over the earlier "x", so the new room does not pass for a
    // locked one.
    EXPECT_EQ(properties["password"], "");
    // The key is written just for a room with custom content, and the properties are not emptied
    // between rooms, so the first room's value stands.
    EXPECT_EQ(properties["customContent"], "Cpk#N#") << "a later room without custom content keeps the key";
}

// A game that gives up the room it created forgets it: a join answer that comes after is no longer taken for one that
// came after this game set up a room of its own.
TEST_F(OnlineRoomsTest, AGameThatGivesUpItsCreatedRoomForgetsIt) {
    startOnTitle();
    NetworkManagerUWP& manager = *gc->networkManagerUWP;
    // Set by hand in place of a real creation. What is known of a created room lies in two places,
    // the match info here and the flag on the session, and giving up the room has to clear both.
    manager.currentCreatedMatchInfo = MatchInfo{};
    gc->networkManagerB->matchCreated = true;
    manager.DestroyMatch();
    EXPECT_FALSE(gc->networkManagerB->matchCreated);
    EXPECT_FALSE(manager.currentCreatedMatchInfo.has_value());
}

}  // namespace
}  // namespace gorvanth
