// A guest that is gone at a late step of the floor, with the host in this process and the guest a real game of its
// own: the host must go on alone, without waiting for a player who will never answer.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/session_data_big.h"
#include "engine/io/files.h"
#include "level/exit_point.h"
#include "level/load_level.h"
#include "net/network_manager_b.h"
#include "net/network_session.h"
#include "net/object_mult.h"
#include "support/game_processes.h"
#include "support/game_test.h"
#include "support/lan_host_test.h"
#include "support/logged_errors.h"
#include "support/services_process.h"
#include "support/wall_clock.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

std::string joining(int port) {
    return "127.0.0.1:" + std::to_string(port);
}

class PeerGoneOnline : public GameTest {
protected:
    /// Only the host's own player is left on the host.
    static bool aloneOnTheHost(const Ref<Agent>& host) {
        for (const Ref<Agent> player : gc->playerAgentList) {
            if (player && player != host) {
                return false;
            }
        }
        return true;
    }
};

// The guest is out by the exit and the host's own step there ends the floor for all; as the statistics come up the
// guest's game dies. The host goes on to the next floor by itself.
TEST_F(PeerGoneOnline, AGuestThatDiesAtTheEndOfTheFloorLeavesTheHostToGoOnToTheNextFloor) {
    const Ref<Agent> host = startGame({.character = "Hobo", .seed = "gone", .mutators = {"Sandbox"}, .hostLan = 0});
    ASSERT_TRUE(host);
    GameProcesses games;
    const Ref<Agent> guest = startGuestToExit(games, host, games.folder("guest") + "/done");
    ASSERT_TRUE(guest);
    ASSERT_TRUE(runFramesUntil([&] { return guest->finishedLevel; }, wallClockLimit(20s)));
    place(host, gc->exitPoint->node()->position().xy());
    gc->exitPoint->TryToExit(host);
    ASSERT_TRUE(runFramesUntil([] { return gc->playerAgent->objectMult->finishedLevelAll; }, wallClockLimit(20s)));
    games.killNow("guest");
    leaveStatsScreens();
    EXPECT_TRUE(
        runFramesUntil([] { return levelIsPlayable() && gc->sessionDataBig->curLevel == 2; }, wallClockLimit(60s)));
    EXPECT_TRUE(runFramesUntil([&] { return aloneOnTheHost(gc->playerAgent); }, wallClockLimit(30s)));
}

// Both are out by the exit and the statistics are up when the host quits for the title: the guest, which waits for
// the host to move on, hears that the host quit and goes back to its menus at once.
TEST_F(PeerGoneOnline, AHostThatQuitsAtTheEndOfTheFloorSendsTheWaitingGuestBackAtOnce) {
    const Ref<Agent> host = startGame({.character = "Hobo", .seed = "gone", .mutators = {"Sandbox"}, .hostLan = 0});
    ASSERT_TRUE(host);
    GameProcesses games;
    const Ref<Agent> guest = startGuestToExit(games, host, games.folder("guest") + "/done");
    ASSERT_TRUE(guest);
    ASSERT_TRUE(runFramesUntil([&] { return guest->finishedLevel; }, wallClockLimit(20s)));
    place(host, gc->exitPoint->node()->position().xy());
    gc->exitPoint->TryToExit(host);
    ASSERT_TRUE(runFramesUntil([] { return gc->playerAgent->objectMult->finishedLevelAll; }, wallClockLimit(20s)));
    ASSERT_TRUE(runFramesUntil([&] { return contains(games.log("guest"), "The statistics panel comes up"); },
                               wallClockLimit(30s)))
        << games.log("guest");
    gc->loadLevel->QuitToMainMenu("");
    const auto quitAt = std::chrono::steady_clock::now();
    ASSERT_TRUE(runFramesUntil([&] { return contains(games.log("guest"), "QuitToMainMenu"); }, wallClockLimit(60s)));
    EXPECT_LT(std::chrono::steady_clock::now() - quitAt, 8s) << "the guest heard it, and did not wait the host out";
    writeFile(games.folder("guest") + "/done", "done\n");
    ASSERT_TRUE(games.wait("guest", 60s));
    EXPECT_EQ(games.report("guest")["quitReason"], "ServerQuit");
}

// The host sets off for the home base, and the guest's game dies before it has left the floor: the host does not wait
// for its exit for ever, and the home base comes up with the host alone in it. The guest, still choosing as far as the
// host knows, is sent away at the last minute: the new floor makes no player for it, and the host sends it nothing
// more while its link runs out.
TEST_F(PeerGoneOnline, AGuestThatDiesAsTheHostGoesHomeIsNotWaitedForThere) {
    const Ref<Agent> host = startGame({.character = "Hobo", .seed = "gone", .hostLan = 0});
    ASSERT_TRUE(host);
    GameProcesses games;
    games.startGuest("guest",
                     {"--join-lan", "127.0.0.1:" + std::to_string(netSession::serverPort()), "--frames", "72000",
                      "--quit-when", games.folder("guest") + "/done", "--player-name", "Ana", "--log-level", "info"});
    ASSERT_TRUE(runFramesUntil([&] { return contains(games.log("guest"), "LoadLevel.Fade"); }, wallClockLimit(60s)))
        << games.log("guest");
    runFor(2s);
    LoggedLines lines;
    games.hold("guest");
    gc->loadLevel->RestartGame(0);
    runFrames(2);
    games.killNow("guest");
    EXPECT_TRUE(runFramesUntil([] { return levelIsPlayable() && gc->levelType == "HomeBase"; }, wallClockLimit(60s)));
    EXPECT_TRUE(runFramesUntil([] { return aloneOnTheHost(gc->playerAgent); }, wallClockLimit(30s)));
    ASSERT_TRUE(lines.has("Last minute kick: "));
    EXPECT_FALSE(lines.has("OnServerAddPlayer: connection 1"));
    EXPECT_EQ(lines.countHolding("could not be queued"), 0);
}

// The same start, but the guest's game only stands still for a few seconds, as on a machine too busy to run it, just
// as the host sets off: it is still there when it comes back, follows the host and fades into the home base.
TEST_F(PeerGoneOnline, AGuestThatStandsStillAsTheHostGoesHomeFollowsItThere) {
    const Ref<Agent> host = startGame({.character = "Hobo", .seed = "gone", .hostLan = 0});
    ASSERT_TRUE(host);
    GameProcesses games;
    const std::string done = games.folder("guest") + "/done";
    games.startGuest("guest", {"--join-lan", "127.0.0.1:" + std::to_string(netSession::serverPort()), "--frames",
                               "72000", "--quit-when", done, "--player-name", "Ana", "--log-level", "info"});
    // Its player has faded in on the host too: a guest still on its way in would be sent away as the host leaves.
    const auto guestIn = [&] {
        for (const Ref<Agent> player : gc->playerAgentList) {
            if (player && player != host && player->readyToEnterLevel) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(runFramesUntil(guestIn, wallClockLimit(60s))) << games.log("guest");
    runFor(2s);
    const int fades = timesIn(games.log("guest"), "LoadLevel.Fade");
    games.hold("guest");
    gc->loadLevel->RestartGame(0);
    // Four seconds of the clock, in which the host plays on.
    (void)runFramesUntil([] { return false; }, wallClockLimit(4s));
    games.letGo("guest");
    ASSERT_TRUE(
        runFramesUntil([&] { return timesIn(games.log("guest"), "LoadLevel.Fade") > fades; }, wallClockLimit(90s)))
        << games.log("guest");
    EXPECT_EQ(gc->levelType, "HomeBase");
    EXPECT_FALSE(aloneOnTheHost(gc->playerAgent)) << "the guest is still in the game";
    writeFile(done, "done\n");
    ASSERT_TRUE(games.wait("guest", 60s));
    EXPECT_EQ(games.report("guest")["guest"]["floor"], 0);
    EXPECT_EQ(games.report("guest")["quitReason"], "");
}

// A guest in this process joins a host in a process of its own, which is held still from the moment that the guest
// asks it for the last part of the floor.
class HostStandsStill : public PeerGoneOnline {
protected:
    void joinTheHost() {
        const int port = games.startHost("host", {"--frames", "72000", "--seed", "still", "--log-level", "info"});
        ASSERT_GT(port, 0);
        listening.emplace([this](LogLevel, std::string_view line) {
            if (!heldAt && line.starts_with("RetryLoadLevelStuff5 ")) {
                games.hold("host");
                heldAt = Time::realTime();
            }
            heard.add(std::string(line));
        });
        launch({.joinLan = joining(port), .playerName = "Ana"});
    }

    /// How many of the lines that this game logged since it set off to join pass the test.
    int heardTimes(const std::function<bool(std::string_view)>& test) const {
        return heard.count([&](const std::string& line) { return test(line); });
    }

    GameProcesses games;
    /// This game's real time when the host was held.
    std::optional<float> heldAt;
    List<std::string> heard;
    std::optional<LogListening> listening;
};

// The host stands still for 7 s. The guest asks once more after 5 s; both answers come once the host goes on, the
// second changes nothing, and the guest plays the floor.
TEST_F(HostStandsStill, AGuestWhoseHostStandsStillWhileItLoadsAsksOnceMoreAndPlays) {
    ASSERT_NO_FATAL_FAILURE(joinTheHost());
    // The guest's guards keep the game's real time, which is what the host stands still for.
    ASSERT_TRUE(runFramesUntil([&] { return heldAt && Time::realTime() - *heldAt >= 7; }, wallClockLimit(60s)));
    games.letGo("host");
    const bool playing = runFramesUntil(levelIsPlayable, wallClockLimit(60s));
    // Past the guard's last check: a guest that was going to leave would have left by now.
    const float playingAt = Time::realTime();
    (void)runFramesUntil([&] { return Time::realTime() - playingAt >= 6; }, wallClockLimit(30s));
    listening.reset();
    EXPECT_TRUE(playing);
    EXPECT_EQ(heardTimes([](std::string_view line) { return line == "Doing Client RetryLoadLevelStuff5 Again: 2"; }), 2)
        << "one re-send, logged as an error and as information";
    EXPECT_EQ(heardTimes([](std::string_view line) {
                  return line.starts_with("Disconnected during") || line == "QuitToMainMenu";
              }),
              0);
    EXPECT_TRUE(games.logShows("host", "CmdRetrieveLoadLevelStuff5 ", 30s, 2)) << "the host answered both";
    EXPECT_TRUE(gc->playerAgent->objectMult->gotLoadLevelStuff5);
    EXPECT_TRUE(levelIsPlayable());
}

// The host stands still for 11 s: the guest leaves for the title at 10 s, and the answers that come in after that do
// not bring it back into the floor.
TEST_F(HostStandsStill, AGuestWhoseHostStandsStillTooLongLeavesAndALateAnswerDoesNotBringItBack) {
    ASSERT_NO_FATAL_FAILURE(joinTheHost());
    const auto quits = [&] { return heardTimes([](std::string_view line) { return line == "QuitToMainMenu"; }); };
    ASSERT_TRUE(runFramesUntil([&] { return heldAt && quits() > 0; }, wallClockLimit(60s)));
    EXPECT_NEAR(Time::realTime() - *heldAt, 10, 0.5);
    runFrames(60);
    games.letGo("host");
    const float goneAt = Time::realTime();
    (void)runFramesUntil([&] { return Time::realTime() - goneAt >= 10; }, wallClockLimit(30s));
    listening.reset();
    EXPECT_EQ(quits(), 1);
    EXPECT_FALSE(levelIsPlayable());
    EXPECT_FALSE(gc->multiplayerMode);
}

}  // namespace
}  // namespace gorvanth
