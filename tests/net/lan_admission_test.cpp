#include <cmath>
#include <thread>

#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "platform/qelv_config.h"
#include "support/game_processes.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

const List<std::string> kLogged = {"--log-level", "info"};

List<std::string> joining(int port, const List<std::string>& more) {
    List<std::string> options = {"--join-lan", "127.0.0.1:" + std::to_string(port)};
    options.addAll(kLogged);
    options.addAll(more);
    return options;
}

List<std::string> hosting(const List<std::string>& more) {
    List<std::string> options = kLogged;
    options.addAll(more);
    return options;
}

TEST(LanAdmission, AGuestGetsColourTwoBesideTheStartIsVerifiedAndIsItsOwnPlayerr) {
    GameProcesses games;
    const int port = games.startHost("host", hosting({"--frames", "700", "--seed", "admit"}));
    ASSERT_GT(port, 0);
    games.start("guest", joining(port, {"--frames", "600", "--player-name", "Ana"}));
    ASSERT_TRUE(games.wait("guest", 60s));
    ASSERT_TRUE(games.wait("host", 60s));

    const nlohmann::json host = games.report("host");
    const nlohmann::json guest = games.report("guest");
    EXPECT_EQ(host["errors"], 0);
    EXPECT_EQ(guest["errors"], 0);
    EXPECT_EQ(host["slots"][1]["free"], false);
    EXPECT_EQ(host["slots"][1]["verified"], true);
    const nlohmann::json admitted = reportedPlayer(host, 2);
    ASSERT_FALSE(admitted.is_null());
    EXPECT_EQ(admitted["verified"], true);
    EXPECT_EQ(admitted["playerUniqueID"], QelvConfig::SafeName("Ana"));
    // Colour 2's place on the ring around the start, at 2 × 45 degrees, is where the host's player starts, so the
    // guest takes the next place round, at 45 degrees.
    const float dx = admitted["position"][0].get<float>() - host["startingPoint"][0].get<float>();
    const float dy = admitted["position"][1].get<float>() - host["startingPoint"][1].get<float>();
    EXPECT_NEAR(std::hypot(dx, dy), 1.333F, 0.01F);
    EXPECT_NEAR(std::atan2(dy, dx) * 180 / 3.14159265F, 45.0F, 0.5F);

    EXPECT_EQ(guest["clientVerified"], true);
    const nlohmann::json own = reportedPlayer(guest, 2);
    ASSERT_FALSE(own.is_null());
    EXPECT_EQ(own["object"], "Playerr");
    EXPECT_EQ(own["playerUniqueID"], "Ana");
    EXPECT_EQ(own["localPlayer"], true);
}

/// The least distance between two player agents of a report.
float nearestPlayers(const nlohmann::json& report) {
    float nearest = 1e9F;
    const nlohmann::json& players = report["playerAgents"];
    for (std::size_t a = 0; a < players.size(); ++a) {
        for (std::size_t b = a + 1; b < players.size(); ++b) {
            nearest = std::min(
                nearest, std::hypot(players[a]["position"][0].get<float>() - players[b]["position"][0].get<float>(),
                                    players[a]["position"][1].get<float>() - players[b]["position"][1].get<float>()));
        }
    }
    return nearest;
}

// On a floor the host stands on colour 2's place of the ring; in the home base every fresh guest is given one seat.
TEST(LanAdmission, TwoGuestsStandBesideTheHostAndEachOtherNeverInside) {
    for (const std::string floor : {"1", "0"}) {
        SCOPED_TRACE("floor " + floor);
        GameProcesses games;
        const int port = games.startHost("host", hosting({"--frames", "900", "--seed", "admit", "--floor", floor}));
        ASSERT_GT(port, 0);
        // The guests outlast the host, so that its report still holds their players.
        games.start("first", joining(port, {"--frames", "3000", "--player-name", "First"}));
        games.start("second", joining(port, {"--frames", "3000", "--player-name", "Second"}));
        ASSERT_TRUE(games.wait("host", 90s));
        const nlohmann::json host = games.report("host");
        ASSERT_EQ(host["playerAgents"].size(), 3U);
        // Two bodies of 0.24 nearer than 0.48 stand inside one another.
        EXPECT_GE(nearestPlayers(host), 0.6F);
        EXPECT_EQ(host["errors"], 0);
    }
}

// The home base has three seats for guests; a room of more players sits the next ones on further places of their
// grid, never on a guest who is there.
TEST(LanAdmission, FiveGuestsInTheHomeBaseEachStandOnAPlaceOfTheirOwn) {
    GameProcesses games;
    const int port = games.startHost("host", hosting({"--floor", "0", "--max-players", "6", "--seed", "admit"}));
    ASSERT_GT(port, 0);
    for (int guest = 1; guest <= 5; ++guest) {
        const std::string name = "guest" + std::to_string(guest);
        games.start(name, joining(port, {"--player-name", name}));
        ASSERT_TRUE(games.logShows(name, "Did OnStartLocalPlayer", 90s)) << name;
    }
    ASSERT_TRUE(games.stop("host", 30s));
    const nlohmann::json host = games.report("host");
    ASSERT_EQ(host["playerAgents"].size(), 6U);
    EXPECT_GE(nearestPlayers(host), 0.6F) << host["playerAgents"];
    EXPECT_EQ(host["errors"], 0);
}

TEST(LanAdmission, TheRoomPasswordLetsInOnlyTheRightOneWhateverItsCaseAndBlanks) {
    GameProcesses games;
    const int port = games.startHost("host", hosting({"--frames", "1500", "--password", "123"}));
    ASSERT_GT(port, 0);
    games.start("wrong", joining(port, {"--frames", "1400", "--password", "124"}));
    games.start("right", joining(port, {"--frames", "600", "--password", " 123 "}));
    // The refused guest is told at once: its link has ended and will not come back.
    ASSERT_TRUE(games.logShows("host", "Password Disconnect: ", 60s));
    const auto refused = std::chrono::steady_clock::now();
    ASSERT_TRUE(games.logShows("wrong", "QuitToMainMenu", 30s));
    EXPECT_LE(std::chrono::steady_clock::now() - refused, 5s);
    ASSERT_TRUE(games.wait("right", 90s));
    ASSERT_TRUE(games.wait("wrong", 90s));
    ASSERT_TRUE(games.wait("host", 90s));

    EXPECT_EQ(games.report("right")["clientVerified"], true);
    const nlohmann::json wrong = games.report("wrong");
    EXPECT_EQ(wrong["clientVerified"], false);
    EXPECT_EQ(wrong["quitReason"], "WrongPassword");
    // Headless, nobody could try again: the refused guest ends, saying why, and fails.
    EXPECT_EQ(games.exitCode("wrong"), 1);
    const std::string why = fmt::format(
        "cannot join the LAN game at 127.0.0.1:{}: The host turned the join away: no password, or the wrong one.",
        port);
    EXPECT_TRUE(contains(games.log("wrong"), "gorvanth: " + why)) << games.log("wrong");
    // Turned away, the guest's link is gone: it tells the host nothing of its leaving, nor tries to.
    EXPECT_FALSE(contains(games.log("wrong"), "CmdQuitToMainMenu")) << games.log("wrong");
    const std::string log = games.log("host");
    EXPECT_TRUE(contains(log, "Password Disconnect: "));
    EXPECT_FALSE(contains(log, "CmdQuitToMainMenu")) << log;
    for (const std::string line : split(log, '\n')) {
        if (contains(line, "Password") || contains(line, "设备")) {
            EXPECT_FALSE(contains(line, "123") || contains(line, "124")) << line;
        }
    }
}

// A second game of the host's own installation goes by the host's user id, and under the same name it would stand
// for the host's player: it is turned away, and told that its name is taken, not that the host sent it off.
TEST(LanAdmission, ASecondGameOfTheHostsInstallationUnderTheHostsNameIsToldItsNameIsTaken) {
    GameProcesses games;
    const std::string installation = games.folder("installation");
    makeFolder(installation);
    writeFile(installation + "/preferences.json", R"({"InstallationUserId": "424242424242424"})");
    const int port =
        games.startHost("host", hosting({"--data-dir", installation, "--player-name", "Ana", "--frames", "3000"}));
    ASSERT_GT(port, 0);
    games.start("twin", joining(port, {"--data-dir", installation, "--player-name", "Ana", "--frames", "1400"}));
    ASSERT_TRUE(games.wait("twin", 90s));
    EXPECT_EQ(games.report("twin")["quitReason"], "NameTaken");
    EXPECT_EQ(games.exitCode("twin"), 1);
    EXPECT_TRUE(contains(games.log("twin"), "from this same copy of the game is in already, under your name"))
        << games.log("twin");
    EXPECT_FALSE(contains(games.log("twin"), "The host removed you")) << games.log("twin");
    ASSERT_TRUE(games.stop("host", 30s));
}

// A guest's own game from before holds its seat until the host sees that link go, some seconds after a crash. The
// same installation joining under the same name meanwhile is told that its own game is still in and to join again
// soon, not that the host removed it; once the host has let the old link go, the same join gets in.
TEST(LanAdmission, AGuestsOwnGameStillInTellsItsNextJoinToComeBackSoonAndThenLetsItIn) {
    GameProcesses games;
    const int port = games.startHost("host", hosting({}));
    ASSERT_GT(port, 0);
    const std::string installation = games.folder("installation");
    makeFolder(installation);
    List<std::string> same = {"--data-dir", installation, "--player-name", "Ана"};
    games.start("first", joining(port, same));
    ASSERT_TRUE(games.logShows("first", "Did OnStartLocalPlayer", 60s));
    ASSERT_TRUE(games.logShows("host", "Tell IMID: PlayerrX", 30s));

    List<std::string> once = same;
    once.addAll({"--frames", "600"});
    games.start("again", joining(port, once));
    ASSERT_TRUE(games.wait("again", 90s));
    EXPECT_EQ(games.exitCode("again"), 1);
    EXPECT_EQ(games.report("again")["quitReason"], "StillLeaving");
    const std::string told = games.log("again");
    EXPECT_TRUE(contains(told, "If it has just closed, the host sees it go within a few seconds")) << told;
    EXPECT_FALSE(contains(told, "The host removed you")) << told;
    EXPECT_FALSE(contains(told, "Choose another name to join")) << told;

    games.killNow("first");
    ASSERT_TRUE(games.logShows("host", "LeftGame", 40s)) << games.log("host");
    games.start("back", joining(port, same));
    ASSERT_TRUE(games.logShows("back", "player 1 starts at", 60s)) << games.log("back");
    ASSERT_TRUE(games.stop("back", 30s));
    ASSERT_TRUE(games.stop("host", 30s));
    EXPECT_EQ(games.report("back")["clientVerified"], true);
    EXPECT_EQ(games.report("host")["errors"], 0);
}

// A guest refused for its password does not come back, so its seat is free at once: in a game for two, a guest who
// comes just after it gets in, where it was turned away as to a full game for the ten seconds kept for a lost link.
TEST(LanAdmission, TheSeatOfAGuestRefusedForItsPasswordIsFreeAtOnce) {
    GameProcesses games;
    const int port = games.startHost("host", hosting({"--password", "123", "--max-players", "2"}));
    ASSERT_GT(port, 0);
    games.start("wrong", joining(port, {"--frames", "600", "--password", "124"}));
    ASSERT_TRUE(games.logShows("host", "Password Disconnect: ", 60s));
    EXPECT_TRUE(games.logShows("host", "About to DisconnectReal: ", 3s));
    games.start("right", joining(port, {"--frames", "300", "--password", "123"}));
    ASSERT_TRUE(games.wait("right", 90s));
    EXPECT_EQ(games.report("right")["clientVerified"], true);
    EXPECT_EQ(games.report("right")["quitReason"], "");
    ASSERT_TRUE(games.stop("host", 30s));
}

// The scripted guest, refused for its password, ends as soon as the menus say why, as the game does, and not after
// waiting out its longest load.
TEST(LanAdmission, ARefusedScriptedGuestEndsWithTheRefusal) {
    GameProcesses games;
    const int port = games.startHost("host", hosting({"--password", "123"}));
    ASSERT_GT(port, 0);
    games.startGuest("wrong", joining(port, {"--frames", "600", "--password", "124"}));
    ASSERT_TRUE(games.logShows("host", "Password Disconnect: ", 60s));
    ASSERT_TRUE(games.wait("wrong", 30s)) << "the longest load is a minute";
    EXPECT_EQ(games.exitCode("wrong"), 1);
    EXPECT_EQ(games.report("wrong")["quitReason"], "WrongPassword");
    EXPECT_TRUE(
        contains(games.log("wrong"),
                 "The join came back to the menus: The host turned the join away: no password, or the wrong one."));
    ASSERT_TRUE(games.stop("host", 30s));
}

TEST(LanAdmission, AGuestThatVanishesKeepsItsSlotForTenSecondsAndTheNextOneGetsItsColour) {
    GameProcesses games;
    // The host plays until it is stopped, however long a busy machine takes for the two guests.
    const int port = games.startHost("host", hosting({}));
    ASSERT_GT(port, 0);
    games.start("first", joining(port, {"--player-name", "First"}));
    ASSERT_TRUE(games.logShows("first", "Did OnStartLocalPlayer", 60s));
    // The host's own player is "Playerr" there, and a guest's "PlayerrX": only the guest's line says that the host
    // knows who the guest is, which it must before the guest's leaving is announced.
    ASSERT_TRUE(games.logShows("host", "Tell IMID: PlayerrX", 30s));
    games.killNow("first");

    ASSERT_TRUE(games.logShows("host", "Disconnecting Agent: ", 20s));
    const auto dropped = std::chrono::steady_clock::now();
    EXPECT_TRUE(games.logShows("host", "Disconnecting Agent (2): ", 10s));
    ASSERT_TRUE(games.logShows("host", "About to DisconnectReal: ", 20s));
    EXPECT_GE(std::chrono::steady_clock::now() - dropped, 9s);
    EXPECT_TRUE(contains(games.log("host"), "Player 1 = null"));
    // Its agent goes in order: announced as leaving, with no alarm and no second release of a slot it no longer has.
    ASSERT_TRUE(games.logShows("host", "LeftGame", 10s)) << games.log("host");
    EXPECT_FALSE(contains(games.log("host"), "AgentDestory"));
    EXPECT_FALSE(contains(games.log("host"), "Disconnected on Catch"));

    games.start("second", joining(port, {"--player-name", "Second"}));
    ASSERT_TRUE(games.logShows("second", "player 1 starts at", 60s)) << games.log("second");
    ASSERT_TRUE(games.stop("second", 30s));
    ASSERT_TRUE(games.stop("host", 30s));
    const nlohmann::json second = games.report("second");
    EXPECT_EQ(second["clientVerified"], true);
    const nlohmann::json own = reportedPlayer(second, 2);
    ASSERT_FALSE(own.is_null());
    EXPECT_EQ(own["playerUniqueID"], "Second");
    EXPECT_EQ(games.report("host")["errors"], 0);
}

TEST(LanAdmission, AGuestBeyondTheRoomsFourPlayersIsToldTheServerIsFull) {
    GameProcesses games;
    const int port = games.startHost("host", hosting({"--frames", "1800"}));
    ASSERT_GT(port, 0);
    for (const std::string guest : {"guest1", "guest2", "guest3"}) {
        games.start(guest, joining(port, {"--player-name", guest}));
    }
    for (const std::string guest : {"guest1", "guest2", "guest3"}) {
        ASSERT_TRUE(games.logShows(guest, "Did OnStartLocalPlayer", 90s)) << guest;
    }
    games.start("fifth", joining(port, {"--frames", "300"}));
    ASSERT_TRUE(games.logShows("fifth", "Connected to the server", 30s));
    const auto connected = std::chrono::steady_clock::now();
    ASSERT_TRUE(games.logShows("fifth", "The server is full", 10s));
    EXPECT_LE(std::chrono::steady_clock::now() - connected, 5s);
    ASSERT_TRUE(games.wait("fifth", 30s));
    EXPECT_EQ(games.report("fifth")["quitReason"], "ServerFull");
    EXPECT_EQ(games.exitCode("fifth"), 1);
    EXPECT_TRUE(contains(games.log("fifth"),
                         fmt::format("gorvanth: cannot join the LAN game at 127.0.0.1:{}: That game is full.", port)))
        << games.log("fifth");
}

TEST(LanAdmission, AHeadlessGuestThatNobodyAnswersEndsSayingSo) {
    GameProcesses games;
    games.start("lone", joining(9, {"--frames", "72000"}));
    ASSERT_TRUE(games.wait("lone", 30s)) << "it waited for its frames";
    EXPECT_EQ(games.exitCode("lone"), 1);
    EXPECT_TRUE(contains(games.log("lone"),
                         "gorvanth: cannot join the LAN game at 127.0.0.1:9: Nobody answered at "
                         "that address. Check it and try again."))
        << games.log("lone");
}

TEST(LanAdmission, AGuestWhoseHostIsGoneGoesBackToTheTitleWithoutAFault) {
    GameProcesses games;
    const int port = games.startHost("host", hosting({"--frames", "300"}));
    ASSERT_GT(port, 0);
    games.start("guest", joining(port, {"--player-name", "Guest"}));
    ASSERT_TRUE(games.logShows("guest", "Did OnStartLocalPlayer", 60s));
    ASSERT_TRUE(games.wait("host", 60s));
    // The host's end is told to its guest, which leaves at once, not after the ten seconds of the connection watch.
    const auto ended = std::chrono::steady_clock::now();
    ASSERT_TRUE(games.logShows("guest", "QuitToMainMenu", 30s));
    EXPECT_LE(std::chrono::steady_clock::now() - ended, 5s);
    const auto scenes = [&] {
        const std::string log = games.log("guest");
        int count = 0;
        for (std::size_t at = log.find("LOADED SCENE"); at != std::string::npos;
             at = log.find("LOADED SCENE", at + 1)) {
            ++count;
        }
        return count;
    };
    for (const auto until = std::chrono::steady_clock::now() + 30s;
         scenes() < 2 && std::chrono::steady_clock::now() < until;) {
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_EQ(scenes(), 2) << "the title comes up again";
    games.killNow("guest");
    const std::string log = games.log("guest");
    EXPECT_FALSE(contains(log, "Error darkening the screen")) << "the screen goes black and the sound stops";
}

}  // namespace
}  // namespace gorvanth
