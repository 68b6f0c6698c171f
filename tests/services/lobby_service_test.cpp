/*
 * Exercises the lobby, the ordering of room servers and the notice over HTTP, against services
 * started through ServicesProcess. Requests finish while frames run, so the helpers send one, run
 * frames until it is done and return the answer. In the lobby a room is created first and becomes
 * Ready only when a heartbeat arrives with the key that its creation returned; the fixture keeps
 * these keys by room id. For ordered servers a small shell script stands in for the game and
 * writes what it was given into its room's folder, where the tests read it. Silence is simulated
 * by moving a room's last beat back in the services' database.
 */
#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "engine/io/files.h"
#include "engine/web/digest.h"
#include "engine/web/http.h"
#include "platform/deployment_settings.h"
#include "services/library/services_database.h"
#include "support/engine_test.h"
#include "support/services_process.h"

namespace gorvanth {
namespace {

using Json = nlohmann::json;

// Holds one running set of services for each test, along with the beat keys of the rooms that the
// test has created.
class LobbyServiceTest : public EngineTest {
protected:
    // GoogleTest builds a new fixture for every test, so rooms and keys of one test are not
    // carried over in these members to the next. The optional lets the services start here and not
    // in the constructor.
    void SetUp() override { services.emplace(dataFolder() + "/services"); }

    // Returns the response whatever its status, so that refusals such as 403 and 404 can be
    // checked. The lobby key is the configured one unless a test passes another.
    HttpResponse call(std::string method, std::string path, std::string body = "",
                      std::string key = DeploymentSettings::get("rooms.lobbyKey")) {
        const auto exchange = Http::send({.method = std::move(method),
                                          .url = services->address() + path,
                                          .headers = {{"X-Lobby-Key", std::move(key)}},
                                          .body = std::move(body)});
        EXPECT_TRUE(runFramesUntil([&] { return exchange->finished(); }));
        return exchange->response;
    }

    Json json(std::string method, std::string path, std::string body = "") {
        // With exceptions turned off, a body that is not JSON gives a discarded value here; asking
        // that value for a field then throws. The HTTP status is dropped, so tests that need it
        // use call.
        return Json::parse(call(std::move(method), std::move(path), std::move(body)).body, nullptr, false);
    }

    // The name is a list of fields parted by carets, and the third is the lobby number, such as
    // 1234567 in "Den^Ann^1234567^3^x^7^1^^^^". The room returned is only "Created": it needs a
    // beat before it is listed as Ready.
    std::string create(std::string name, std::string visibility, int maxPlayers) {
        const Json room = json("POST", "/lobby/api/rooms",
                               Json{{"namespace", "gorvanthv33"},
                                    {"name", name},
                                    {"maxPlayers", maxPlayers},
                                    {"visibility", visibility},
                                    {"joinCode", "350417"},
                                    {"properties", {{"version", "1.0"}}},
                                    {"playerId", "42"}}
                                   .dump());
        EXPECT_EQ(room.value("status", ""), "Created");
        // This answer is the only one that carries the key, so it has to be kept now for later
        // beats.
        beatKeys.set(room.value("id", ""), room.value("beatKey", ""));
        return room.value("id", "");
    }

    // Gives back the status alone. Without an explicit key it sends the one that create stored for
    // this id; a test passes a key, and often another address, to play a stranger. The address
    // sent is what queries later show as the room's "data".
    int beat(const std::string& id, int players, Json properties = Json::object(),
             std::optional<std::string> key = std::nullopt, std::string address = "127.0.0.1:4000") {
        return call("POST", "/lobby/api/rooms/" + id + "/heartbeat",
                    Json{{"address", address},
                         {"playerCount", players},
                         {"properties", properties},
                         {"beatKey", key.value_or(beatKeys.getOr(id))}}
                        .dump())
            .status;
    }

    // Keeps the order of the answer, so comparisons check the sorting as well. An answer object
    // without "rooms" gives an empty list.
    List<std::string> names(const Json& answer) {
        List<std::string> found;
        for (const Json& room : answer.value("rooms", Json::array())) {
            found.add(room.value("name", ""));
        }
        return found;
    }

    std::optional<ServicesProcess> services;
    Map<std::string, std::string> beatKeys;
};

TEST_F(LobbyServiceTest, ARoomIsListedOnceItsServerBeatsAndTheListPagesFiltersAndCounts) {
    const std::string den = create("Den^Ann^1234567^3^x^7^1^^^^", "Private", 5);
    const std::string hall = create("Hall^Bo^7654321^3^^8^1^^^^", "Public", 4);
    const std::string full = create("Full^Cy^1111111^3^^9^1^^^^", "Public", 2);
    // All three rooms exist but none has sent a beat, so the Ready filter leaves them out.
    EXPECT_TRUE(names(json("GET", "/lobby/api/rooms?namespace=gorvanthv33&status=Ready")).empty());

    EXPECT_EQ(beat(den, 2, {{"curPlayers", "2"}}), 200);
    EXPECT_EQ(beat(hall, 1), 200);
    EXPECT_EQ(beat(full, 2), 200);
    const Json all = json("GET", "/lobby/api/rooms?namespace=gorvanthv33&status=Ready&start=0&count=15");
    // The rooms come in the order in which they were created, and the full and the private one are
    // listed too.
    EXPECT_EQ(names(all), (List<std::string>{"Den^Ann^1234567^3^x^7^1^^^^", "Hall^Bo^7654321^3^^8^1^^^^",
                                             "Full^Cy^1111111^3^^9^1^^^^"}));
    EXPECT_EQ(all["total"], 3);
    EXPECT_EQ(all["rooms"][0]["playerCount"], 2);
    EXPECT_EQ(all["rooms"][0]["data"], "127.0.0.1:4000");
    EXPECT_EQ(all["rooms"][0]["properties"]["curPlayers"], "2");

    // Start 1 skips Den and count 1 stops before Full, which leaves Hall. The total stays 3, as it
    // counts the matches and not the rooms on the page.
    const Json page = json("GET", "/lobby/api/rooms?namespace=gorvanthv33&status=Ready&start=1&count=1");
    EXPECT_EQ(names(page), List<std::string>{"Hall^Bo^7654321^3^^8^1^^^^"});
    EXPECT_EQ(page["total"], 3);
    // %5E is an escaped caret, so the filter is "all^Bo". It is found inside
    // "Hall^Bo^7654321^3^^8^1^^^^", which shows that a match need not start at the beginning of
    // the name.
    EXPECT_EQ(names(json("GET", "/lobby/api/rooms?namespace=gorvanthv33&status=Ready&name=all%5EBo")),
              List<std::string>{"Hall^Bo^7654321^3^^8^1^^^^"});
    EXPECT_TRUE(names(json("GET", "/lobby/api/rooms?namespace=other&status=Ready")).empty());
    // Quick join: public rooms with a free place only.
    EXPECT_EQ(names(json("GET", "/lobby/api/rooms/available?namespace=gorvanthv33&count=90")),
              List<std::string>{"Hall^Bo^7654321^3^^8^1^^^^"});

    EXPECT_EQ(json("GET", "/lobby/api/rooms/" + hall).value("name", ""), "Hall^Bo^7654321^3^^8^1^^^^");
    EXPECT_EQ(call("GET", "/lobby/api/rooms/0000").status, 404);
}

TEST_F(LobbyServiceTest, AWrongKeyOrABadRoomIsRefusedAndASilentRoomIsDropped) {
    EXPECT_EQ(call("GET", "/lobby/api/rooms?namespace=gorvanthv33", "", "guess").status, 403);
    EXPECT_EQ(call("POST", "/lobby/api/rooms", "{not json").status, 400);
    // Well-formed JSON is not enough: this name has two fields and no lobby number, and the body
    // gives no player limit.
    EXPECT_EQ(call("POST", "/lobby/api/rooms", Json{{"namespace", "gorvanthv33"}, {"name", "A^B"}}.dump()).status, 400);
    const std::string room = create("Den^Ann^1234567^3^^7^1^^^^", "Public", 4);
    // The count of 99 exceeds the room's limit of 4 and the address has no port. The body carries
    // no beat key either, yet the answer is 400 and not the 403 of a wrong key, so the contents
    // are judged first.
    EXPECT_EQ(call("POST", "/lobby/api/rooms/" + room + "/heartbeat", R"({"address":"x","playerCount":99})").status,
              400);
    EXPECT_EQ(beat(room, 1), 200);

    // Its server last beat 20 s ago.
    ServicesDatabase(services->folder() + "/services.sqlite3")
        .execute("UPDATE rooms SET last_beat = last_beat - 20 WHERE id = ?", {room});
    // Moving the stored time back by 20 s stands for a silence of that length, without the test
    // having to wait for it.
    EXPECT_TRUE(names(json("GET", "/lobby/api/rooms?namespace=gorvanthv33")).empty());
    // A late beat does not revive the room, even with the right key: its id is simply unknown now.
    EXPECT_EQ(beat(room, 1), 404);
}

// The lobby key is every game's, so a beat proves its room by the key that only the room's creation was given.
TEST_F(LobbyServiceTest, OnlyTheGameThatCreatedARoomBeatsForIt) {
    const std::string den = create("Den^Ann^1234567^3^^7^1^^^^", "Public", 4);
    const std::string hall = create("Hall^Bo^7654321^3^^8^1^^^^", "Public", 4);
    EXPECT_FALSE(beatKeys.getOr(den).empty());
    EXPECT_EQ(json("GET", "/lobby/api/rooms/" + den).count("beatKey"), 0U) << "a query never shows the key";
    // The three wrong keys are an empty one, a made-up one and the valid key of another room. The
    // last shows that a key counts for its own room only.
    for (const std::string& wrong : {std::string(), std::string("guess"), beatKeys.getOr(hall)}) {
        EXPECT_EQ(beat(den, 1, Json::object(), wrong, "10.9.9.9:1"), 403) << wrong;
    }
    // The refused beats must not have made the room Ready.
    EXPECT_TRUE(names(json("GET", "/lobby/api/rooms?namespace=gorvanthv33&status=Ready")).empty());
    EXPECT_EQ(beat(den, 1), 200);
    // This beat differs from the accepted one in address, player count and properties, so if any
    // part of it were stored, one of the checks below would fail.
    EXPECT_EQ(beat(den, 3, {{"curPlayers", "3"}}, beatKeys.getOr(hall), "10.9.9.9:1"), 403);
    const Json room = json("GET", "/lobby/api/rooms/" + den);
    EXPECT_EQ(room["data"], "127.0.0.1:4000");
    EXPECT_EQ(room["playerCount"], 1);
    // The refusal is complete: the address and the count of 1 are still those of the accepted
    // beat, and the new property was not added.
    EXPECT_FALSE(room["properties"].contains("curPlayers"));
}

// The rejoin and the invitations find a room by the lobby number in its name: a live room's number is its own.
TEST_F(LobbyServiceTest, ALobbyNumberThatALiveRoomHoldsIsRefusedUntilThatRoomIsGone) {
    const std::string den = create("Den^Ann^1234567^3^^7^1^^^^", "Public", 4);
    EXPECT_EQ(beat(den, 1), 200);
    // Unlike create, this returns the status without expecting success, and it keeps no beat key,
    // so the rooms made with it never beat in this test.
    const auto createAs = [&](std::string name, std::string space) {
        return call("POST", "/lobby/api/rooms",
                    Json{{"namespace", space}, {"name", name}, {"maxPlayers", 4}, {"visibility", "Public"}}.dump())
            .status;
    };
    // The room name, owner and remaining fields differ from Den's; the shared number 1234567 alone
    // causes the conflict.
    EXPECT_EQ(createAs("Lair^Bo^1234567^3^x^8^1^^^^", "gorvanthv33"), 409);
    EXPECT_EQ(createAs("Lair^Bo^7654321^3^x^8^1^^^^", "gorvanthv33"), 200);
    EXPECT_EQ(createAs("Lair^Bo^1234567^3^x^8^1^^^^", "other"), 200) << "another namespace has numbers of its own";
    // The accepted Lair has sent no beat, so Den is still the only Ready room.
    EXPECT_EQ(names(json("GET", "/lobby/api/rooms?namespace=gorvanthv33&status=Ready")),
              List<std::string>{"Den^Ann^1234567^3^^7^1^^^^"});

    ServicesDatabase(services->folder() + "/services.sqlite3")
        .execute("UPDATE rooms SET last_beat = last_beat - 20 WHERE id = ?", {den});
    // The same name and namespace got 409 above. After 20 s of silence Den no longer counts as
    // live, and its number can be used again.
    EXPECT_EQ(createAs("Lair^Bo^1234567^3^x^8^1^^^^", "gorvanthv33"), 200) << "a silent room gives its number up";
}

/// Letters only, so that no pid, port, id or time in the services' log can hold it by chance.
constexpr std::string_view kRoomPassword = "qvXwzkJ";
// Differs from the password, so that handing the game one in place of the other would show in
// password.txt or proof.txt.
constexpr std::string_view kOwnerProof = "PfhTrmQdLs";

// Tests the orders that start a room's server and the signed notice. Each test starts its own
// services, because the command-line options differ from test to test.
class RoomServerRequestTest : public EngineTest {
protected:
    /// A game that only notes how it was started, and then waits to be ended.
    std::string fakeGame() {
        // The script writes to relative paths, so its files land in the folder it is started in,
        // which the tests expect to be the room's own. Arguments go to args.txt one per line,
        // which keeps a value with spaces apart from its neighbours; the password and the proof
        // come from the environment and get a file each.
        const std::string path = dataFolder() + "/fake-game.sh";
        writeFile(path,
                  "#!/bin/sh\nprintf '%s\\n' \"$@\" > args.txt\nprintf '%s' \"$GORVANTH_ROOM_PASSWORD\" > "
                  "password.txt\nprintf '%s' \"$GORVANTH_ROOM_OWNER_PROOF\" > proof.txt\n"
                  // The shell waits on, with its arguments, so that it can be told from a program of another number;
                  // told to end, it ends its wait first.
                  "trap 'kill $!; exit 0' TERM\nsleep 30 &\nwait\n");
        // The owner's execute permission lets the script be started directly as a program, through
        // its first line.
        chmod(path.c_str(), S_IRWXU);
        return path;
    }

    // Gives the time in milliseconds but cut to whole seconds, so the text ends in "000". The
    // shift is in seconds: at 1700000000 s, a shift of -301 gives "1699999699000".
    static std::string stamp(long long shift = 0) {
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
        return std::to_string((seconds.count() + shift) * 1000);
    }

    // Hashes the head, a "0", the tail and the timestamp. An empty head means the configured one;
    // any other text yields a sign of the right form that does not match. The room's name and
    // lobby number are not included, so one timestamp and sign serve for several orders in a test.
    static std::string signFor(const std::string& ts, const std::string& head = "") {
        return md5Hex((head.empty() ? DeploymentSettings::get("rooms.createSignHead") : head) + "0" +
                      DeploymentSettings::get("rooms.createSignTail") + ts);
    }

    // Only the room name is escaped, so the other values must already be fit for a URL. The
    // default name holds spaces and a semicolon, to show whether it survives both the URL and the
    // start of the program.
    HttpResponse ask(const ServicesProcess& services, std::string ts, std::string sign, std::string lobby = "1234567",
                     std::string name = "Den; rm -rf ~") {
        const std::string url = services.address() + "/release/" + DeploymentSettings::get("rooms.deploymentId") +
                                "/CreateRoomServer2?TimeLimit=0&RoomName=" + Http::escape(name) +
                                "&HostPlayer=Ann&RoomPassword=" + std::string(kRoomPassword) +
                                "&AllowPVP=False&PlayerCount=4&MapName=NewGame" + "&LobbyCode=" + lobby +
                                "&UserID=42&sign=" + sign + "&ts=" + ts + "&campaignKey=none&chunkPackKey=none" +
                                "&OwnerProof=" + std::string(kOwnerProof);
        const auto exchange = Http::send({.url = url});
        EXPECT_TRUE(runFramesUntil([&] { return exchange->finished(); }));
        return exchange->response;
    }

    /// The fake games that the services started, by the pid that each one's folder holds.
    static void endStarted(const std::string& folder) {
        for (const std::string& room : listFolders(folder + "/rooms")) {
            const std::string pidFile = folder + "/rooms/" + room + "/pid";
            // A folder with no pid file, or with one that holds no number, is passed over.
            if (const std::optional<int> pid = fileExists(pidFile) ? parseInt(readFile(pidFile)) : std::nullopt) {
                signalRoomServer(*pid, folder + "/rooms/" + room, SIGTERM);
            }
        }
    }
};

TEST_F(RoomServerRequestTest, ASignedRequestStartsTheGameWithItsValuesAsArgumentsAndEightAtMostRunAtOnce) {
    const std::string folder = dataFolder() + "/services";
    ServicesProcess services(folder, {"--game", fakeGame()});
    const std::string ts = stamp();

    // The timestamp is current here, so the sign alone is the reason for the refusal.
    EXPECT_EQ(ask(services, ts, signFor(ts, "tampered-head-of-the-sig")).status, 403);
    // The sign is computed for this very timestamp and therefore matches; the request is refused
    // for its age of 301 s.
    const std::string old = stamp(-301);
    const HttpResponse stale = ask(services, old, signFor(old));
    EXPECT_EQ(stale.status, 403);
    // The fallback is the opposite of the expected value, so an answer that lacks the field fails
    // the check too.
    EXPECT_FALSE(Json::parse(stale.body).value("suc", true));
    // The sign and time are valid, but a lobby number with a letter in it is a bad request, hence
    // 400 and not 403.
    EXPECT_EQ(ask(services, ts, signFor(ts), "12x4567").status, 400);

    const HttpResponse started = ask(services, ts, signFor(ts));
    const Json reply = Json::parse(started.body);
    EXPECT_TRUE(reply.value("suc", false)) << started.body;
    // The server name in the reply is also the name of the room's folder, which is how the test
    // finds the script's files.
    const std::string room = folder + "/rooms/" + reply.value("gameServerName", "");
    ASSERT_TRUE(runFramesUntil([&] { return fileExists(room + "/args.txt") && fileExists(room + "/proof.txt"); }));
    // A file exists as soon as the shell opens it, before printf has filled it. The short pause
    // lets the last write finish.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const List<std::string> arguments = split(readFile(room + "/args.txt"), '\n');
    const int name = arguments.indexOf("--room-name");
    ASSERT_GE(name, 0);
    // The whole name arrives as a single argument, with its semicolon and spaces intact, so no
    // shell has split or run it.
    EXPECT_EQ(arguments[name + 1], "Den; rm -rf ~");
    EXPECT_EQ(arguments[arguments.indexOf("--room-lobby") + 1], "1234567");
    EXPECT_EQ(arguments[arguments.indexOf("--room-owner") + 1], "42");
    EXPECT_EQ(arguments[arguments.indexOf("--room-players") + 1], "4");
    // Arguments can be seen in the process list, so the password must reach the game by another
    // way.
    EXPECT_FALSE(arguments.contains(kRoomPassword));
    EXPECT_EQ(readFile(room + "/password.txt"), kRoomPassword);
    // The orderer's secret reaches the room's server by its environment alone, as the password does.
    EXPECT_FALSE(arguments.contains(kOwnerProof));
    EXPECT_EQ(readFile(room + "/proof.txt"), kOwnerProof);

    // A lobby number that a running server was ordered for is not given to another.
    const Json taken = Json::parse(ask(services, ts, signFor(ts)).body);
    EXPECT_FALSE(taken.value("suc", true));
    EXPECT_EQ(taken.value("msg", ""), "the lobby number is taken");
    // Seven more orders, with numbers 2000001 to 2000007, bring the running servers to eight
    // together with the first.
    for (int more = 1; more < 8; ++more) {
        EXPECT_TRUE(
            Json::parse(ask(services, ts, signFor(ts), std::to_string(2000000 + more)).body).value("suc", false))
            << more;
    }
    // Nor one that a live room of the lobby holds.
    const auto hall = Http::send({.method = "POST",
                                  .url = services.address() + "/lobby/api/rooms",
                                  .headers = {{"X-Lobby-Key", DeploymentSettings::get("rooms.lobbyKey")}},
                                  .body = Json{{"namespace", "gorvanthv33"},
                                               {"name", "Hall^Bo^7654321^3^^8^1^^^^"},
                                               {"maxPlayers", 4},
                                               {"visibility", "Public"}}
                                              .dump()});
    ASSERT_TRUE(runFramesUntil([&] { return hall->finished(); }));
    ASSERT_EQ(hall->response.status, 200);
    EXPECT_FALSE(Json::parse(ask(services, ts, signFor(ts), "7654321").body).value("suc", true));
    // No room holds number 3000000, so this refusal comes from the limit of eight.
    const Json ninth = Json::parse(ask(services, ts, signFor(ts), "3000000").body);
    EXPECT_FALSE(ninth.value("suc", true));
    // The password travels in the request's URL, so a log that copied whole URLs would contain it.
    EXPECT_FALSE(contains(readFile(folder + "/services.log"), kRoomPassword));
    EXPECT_FALSE(contains(readFile(folder + "/services.log"), kOwnerProof));
    // Left alone, each script would wait out its sleep of 30 s.
    endStarted(folder);
}

TEST_F(RoomServerRequestTest, ARoomServerThatEndsIsReapedAtOnceAndItsLobbyNumberIsFreeAgain) {
    const std::string folder = dataFolder() + "/services";
    ServicesProcess services(folder, {"--game", fakeGame()});
    const std::string ts = stamp();
    const Json reply = Json::parse(ask(services, ts, signFor(ts)).body);
    ASSERT_TRUE(reply.value("suc", false));
    const std::string room = folder + "/rooms/" + reply.value("gameServerName", "");
    // Once args.txt exists the script is running, so the pid read next belongs to a started
    // process.
    ASSERT_TRUE(runFramesUntil([&] { return fileExists(room + "/args.txt"); }));
    const std::optional<int> pid = parseInt(readFile(room + "/pid"));
    ASSERT_TRUE(pid);
    ::kill(*pid, SIGTERM);
    // Reaped, the process is gone from the table; left unreaped, it would stay there as a zombie.
    const std::string entry = "/proc/" + std::to_string(*pid);
    EXPECT_TRUE(runFramesUntil([&] { return !fileExists(entry + "/stat"); })) << readFile(entry + "/stat");
    // The same order as the first, with the same number 1234567, time and sign. While the first
    // server ran it would be turned down as taken; it succeeds once that server has ended.
    EXPECT_TRUE(Json::parse(ask(services, ts, signFor(ts)).body).value("suc", false));
    endStarted(folder);
}

TEST_F(RoomServerRequestTest, TheNoticeIsSignedAndAFileCanTakeItsPlace) {
    const std::string noticeFile = dataFolder() + "/notice.json";
    ServicesProcess services(dataFolder() + "/services", {"--notice-file", noticeFile});
    // An empty sign asks for a valid one, computed from the timestamp, the id 42 and the word
    // "device", the same values that the query carries. Any other text is sent as it is.
    const auto get = [&](std::string sign) {
        const std::string ts = stamp();
        if (sign.empty()) {
            sign = md5Hex(DeploymentSettings::get("notice.signLabel1") + ts +
                          DeploymentSettings::get("notice.signLabel2") + "42" +
                          DeploymentSettings::get("notice.signLabel3") + "device" +
                          DeploymentSettings::get("notice.signTail"));
        }
        const auto exchange = Http::send(
            {.url = services.address() + "/notice?timestamp=" + ts + "&sign=" + sign + "&qelvId=42&qelvToken=device"});
        EXPECT_TRUE(runFramesUntil([&] { return exchange->finished(); }));
        return exchange->response;
    };
    // It has the 32 hex digits of an MD5 but not the right ones.
    EXPECT_EQ(get("0123456789abcdef0123456789abcdef").status, 403);

    // The file is written only after the services have started, and it is written again below, so
    // each request must read its current contents.
    writeFile(noticeFile, R"({"allow_play":false,"notice":"维护中"})");
    const Json notice = Json::parse(get("").body);
    EXPECT_FALSE(notice.value("allow_play", true));
    EXPECT_EQ(notice.value("notice", ""), "维护中");
    // The file has no timestamp, so the services add one to the notice, in milliseconds at whole
    // seconds.
    EXPECT_TRUE(std::string(notice.value("timestamp", "")).ends_with("000"));

    // Text that is not JSON is passed on unchanged, with no timestamp added.
    writeFile(noticeFile, "<html>busy</html>");
    EXPECT_EQ(get("").body, "<html>busy</html>");
    // The ping carries neither a key nor a sign and still has to succeed.
    const auto ping = Http::send({.url = services.address() + "/ping"});
    EXPECT_TRUE(runFramesUntil([&] { return ping->finished(); }));
    EXPECT_TRUE(ping->response.succeeded());
}

}  // namespace
}  // namespace gorvanth
