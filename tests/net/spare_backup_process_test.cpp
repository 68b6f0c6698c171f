// A player past the first four slots changes body in a LAN game of six, each peer a process of its own but this one:
// every peer lends it a spare, and a stat of that spare reaches the spare of every peer.
#include <chrono>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/io/files.h"
#include "support/game_processes.h"
#include "support/game_test.h"
#include "support/services_process.h"
#include "support/wall_clock.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

// Runs a host and four guests as separate processes and joins them from this one, so that a stat
// set on the spare here can be compared with what the others report. The processes are steered
// through files: writing a game's report-now file asks for its report, and writing its done file
// lets it quit. The order matters: all have joined and turned the sixth player before the stat is
// set, and reports are asked for only after that.
TEST_F(GameTest, TheSixthPlayersSpareTakesItsStatOnEveryPeerOfTheGame) {
    GameProcesses games;
    // The same path is given to a game at its start and written to later, so both uses go through
    // these helpers.
    const auto doneFile = [&](const std::string& game) { return games.folder(game) + "/done"; };
    const auto reportNowFile = [&](const std::string& game) { return games.folder(game) + "/report-now"; };
    const int port = games.startGuestHost(
        "host", {"--frames", "72000", "--quit-when", doneFile("host"), "--report-when", reportNowFile("host"), "--seed",
                 "six", "--max-players", "6", "--log-level", "info"});
    ASSERT_GT(port, 0);
    List<std::string> peers{"host"};
    for (int guest = 1; guest <= 4; ++guest) {
        const std::string name = "guest" + std::to_string(guest);
        peers.add(name);
        games.startGuest(
            name, {"--join-lan", "127.0.0.1:" + std::to_string(port), "--frames", "72000", "--quit-when",
                   doneFile(name), "--report-when", reportNowFile(name), "--player-name", name, "--log-level", "info"});
        // Each guest must reach its level before the next starts, which leaves the sixth place to
        // this process: one host, four guests, then the player here.
        ASSERT_TRUE(games.logShows(name, "LoadLevel.Fade", 90s)) << name << "\n" << games.log(name);
    }
    const Ref<Agent> me = startOnline(
        {.character = "Werewolf", .joinLan = "127.0.0.1:" + std::to_string(port), .playerName = "Six"}, 120s);
    ASSERT_TRUE(me);
    ASSERT_EQ(me->playerColor(), 6);

    me->statusEffects->WerewolfTransformStart();
    ASSERT_TRUE(runFramesUntil([&] { return static_cast<bool>(me->myBackupAgent); }, wallClockLimit(30s)))
        << "the host turns the sixth player and lends it a spare here";
    const Ref<Agent> spare = me->myBackupAgent;
    // The new value must differ from the present one, or an unchanged spare would pass: 3 becomes
    // 1, anything else becomes 3.
    const int stat = spare->strengthStatMod == 3 ? 1 : 3;
    for (const std::string& name : peers) {
        ASSERT_TRUE(games.logShows(name, "WEREWOLF TRANSFORM", 60s)) << name << " turned the sixth player too";
    }
    spare->SetStrength(stat, true);
    runFrames(120);
    EXPECT_EQ(spare->strengthStatMod, stat);

    for (const std::string& name : peers) {
        writeFile(reportNowFile(name), "now\n");
    }
    for (const std::string& name : peers) {
        // Frames keep running here during the wait, and a null report means that the peer has not
        // written one yet.
        ASSERT_TRUE(runFramesUntil([&] { return !games.report(name).is_null(); }, wallClockLimit(60s))) << name;
        const nlohmann::json sixth = reportedPlayer(games.report(name), 6);
        ASSERT_FALSE(sixth.is_null()) << name;
        EXPECT_EQ(sixth["spareStrength"], stat) << name << " lent the sixth player a spare with that stat";
        EXPECT_EQ(games.report(name)["errors"], 0) << name;
    }
    // Every peer is told to quit before the first wait, so their shutdowns overlap.
    for (const std::string& name : peers) {
        writeFile(doneFile(name), "done\n");
    }
    for (const std::string& name : peers) {
        EXPECT_TRUE(games.wait(name, 60s)) << name;
    }
}

}  // namespace
}  // namespace gorvanth
