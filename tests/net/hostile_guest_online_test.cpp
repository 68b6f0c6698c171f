// A hostile guest beside an honest one, each a game in a process of its own on 127.0.0.1, and a host of its own too:
// the hostile guest is this process's game, whose player sends the game's own commands with arguments that its game
// would never give them. It ends the arcade run on a floor that is none of it, blasts the host's player with a huge
// explosion from across the floor, finishes the floor far from its exit with the missions undone, and floods the chat.
// The host refuses each with a line, the honest guest's report of the run is the same after as before, and the host
// plays on.
#include <chrono>
#include <functional>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "net/object_mult.h"
#include "support/game_processes.h"
#include "support/game_test.h"
#include "support/services_process.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

constexpr std::uint8_t kHugeBlast = 3;
constexpr int kChatFlood = 2000;

/// What a forgery could change of a game's run, as its report has it: who of the players lives and with what health,
/// the floor, whether a statistics panel came up, and the run's blasts of the huge kind.
std::string runOf(const Json& report) {
    std::string run = fmt::format("floor={} statsScreens={}", report["guest"]["floor"].dump(),
                                  report["guest"]["statsScreens"].dump());
    for (const Json& agent : report["guest"]["agents"]) {
        if (agent["isPlayer"].get<int>() != 0) {
            run += fmt::format(" | player {} dead={} health={}", agent["color"].dump(), agent["dead"].dump(),
                               agent["health"].dump());
        }
    }
    for (const Json& blast : report["guest"]["explosions"]) {
        if (blast["type"] == "Huge") {
            run += " | a huge blast";
        }
    }
    return run;
}

class HostileGuestOnline : public GameTest {
protected:
    /// Sends it, then waits a second and more of the wall's time: the host's log takes a line a second of a guest's
    /// refusals, and each forgery is to leave its own.
    void thenWait(const std::function<void()>& send) {
        send();
        const auto until = std::chrono::steady_clock::now() + 1200ms;
        runFramesUntil([&] { return std::chrono::steady_clock::now() >= until; }, 30s);
    }

    GameProcesses games;
};

TEST_F(HostileGuestOnline, ForgedEndsOfTheRunAndFloorABlastAndAChatFloodChangeNothingForTheOthers) {
    const auto reportNow = [&](const std::string& game) { return games.folder(game) + "/report-now"; };
    const int port = games.startGuestHost(
        "host", {"--frames", "36000", "--seed", "hostile", "--report-when", reportNow("host"), "--log-level", "info"});
    ASSERT_GT(port, 0);
    const std::string address = "127.0.0.1:" + std::to_string(port);
    games.startGuest("Bo", {"--join-lan", address, "--frames", "36000", "--player-name", "Bo", "--report-when",
                            reportNow("Bo"), "--log-level", "info"});
    ASSERT_TRUE(games.logShows("Bo", "LoadLevel.Fade", 90s)) << games.log("Bo");
    const Ref<Agent> me = startOnline({.character = "Soldier", .joinLan = address, .playerName = "Mallory"});
    ASSERT_TRUE(me);
    ASSERT_TRUE(runFramesUntil([] { return gc->playerAgentList.size() >= 3; }, 60s));
    ASSERT_TRUE(runFramesUntil([&] { return me->objectMult->gotPlayerReady; }, 60s));
    Ref<Agent> hostsPlayer;
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player && player->playerColor() == 1) {
            hostsPlayer = player;
        }
    }
    ASSERT_TRUE(hostsPlayer);
    const Json boBefore = games.reportNow("Bo");
    const Json hostBefore = games.reportNow("host");
    ASSERT_FALSE(boBefore.is_null());
    ASSERT_FALSE(hostBefore.is_null());

    ObjectMult& own = *me->objectMult;
    thenWait([&] { own.CmdRunOver(); });
    // A huge blast at the host's player, in this guest's own name, asking the host to work out its hits.
    thenWait([&] {
        own.CmdSpawnExplosion(me->objectNetID, hostsPlayer->node()->position().xy(), kHugeBlast, true, 4242, true);
    });
    thenWait([&] { own.CmdFinishLevel(); });
    thenWait([&] {
        for (int line = 0; line < kChatFlood; ++line) {
            own.CmdSendChatMessage(fmt::format("flood {}", line));
        }
    });
    runFor(2s);

    const std::string hostLog = games.log("host");
    EXPECT_TRUE(contains(hostLog, "CmdRunOver from")) << hostLog;
    EXPECT_TRUE(contains(hostLog, "CmdSpawnExplosion from ")) << hostLog;
    EXPECT_TRUE(contains(hostLog, "in its own player's name is dropped"));
    EXPECT_TRUE(contains(hostLog, "Command CmdFinishLevel from connection "));
    EXPECT_TRUE(contains(hostLog, "before the floor lets anyone out"));
    EXPECT_TRUE(contains(hostLog, "goes past its chat"));
    // The flood leaves a line or two, not one for each of its lines.
    EXPECT_LE(timesIn(hostLog, "CmdSendChatMessage"), 3);

    // Each peer checks a line's words with the services before it shows it, which takes a while on a busy machine.
    const auto shown = [](const Json& report, std::string_view line) {
        return !report.is_null() && contains(report["shared"]["chat"].get<std::string>(), line);
    };
    Json boAfter;
    Json hostAfter;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    do {
        boAfter = games.reportNow("Bo");
        hostAfter = games.reportNow("host");
    } while ((!shown(boAfter, "flood 4") || !shown(hostAfter, "flood 4")) &&
             std::chrono::steady_clock::now() < deadline);
    ASSERT_FALSE(boAfter.is_null());
    ASSERT_FALSE(hostAfter.is_null());
    EXPECT_EQ(runOf(boAfter), runOf(boBefore));
    EXPECT_EQ(runOf(hostAfter), runOf(hostBefore));
    for (const Json& peer : {boAfter, hostAfter}) {
        const std::string chat = peer["shared"]["chat"];
        EXPECT_FALSE(contains(chat, "Endless")) << "no challenge was unlocked";
        // The chat's burst of lines, then nothing more of the flood, the same on every peer.
        EXPECT_TRUE(contains(chat, "flood 0"));
        EXPECT_TRUE(contains(chat, "flood 4"));
        EXPECT_FALSE(contains(chat, "flood 10"));
        EXPECT_FALSE(contains(chat, fmt::format("flood {}", kChatFlood - 1)));
    }
    EXPECT_EQ(boAfter["quitReason"], "");
    EXPECT_EQ(hostAfter["quitReason"], "");
    EXPECT_FALSE(me->dead());
    EXPECT_EQ(gc->playerAgentList.size(), 3);
}

}  // namespace
}  // namespace gorvanth
