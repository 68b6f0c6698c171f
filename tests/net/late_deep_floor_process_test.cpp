// A guest that comes into a deep floor while it is played, each game a process of its own on 127.0.0.1: the host sends
// the floor's things as the guest comes, and each of them starts on the guest from the floor's number, which must be
// the host's already.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "support/game_processes.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

/// Ann hosts the thirteenth floor, where turrets are the deep floors' kind; Bob joins once it has faded in, and each
/// game reports its floor's objects a few seconds after Bob's faded in too. Every turret shows the deep kind's
/// picture on Bob's floor as on the host's.
TEST(LateDeepFloorProcesses, AGuestWhoComesIntoADeepFloorSeesItsTurretsAsTheHostsDeepOnes) {
    GameProcesses games;
    const auto cue = [&](const std::string& game, const std::string& what) { return games.folder(game) + "/" + what; };
    const auto options = [&](const std::string& game, const char* name) {
        return List<std::string>{
            "--player-name",         name,          "--frames",        "72000",       "--report-when",
            cue(game, "report-now"), "--quit-when", cue(game, "done"), "--log-level", "info"};
    };
    List<std::string> hosting{"--seed", "soak11", "--floor", "13", "--character", "Soldier"};
    hosting.addAll(options("host", "Ann"));
    const int port = games.startGuestHost("host", hosting);
    ASSERT_GT(port, 0);
    ASSERT_TRUE(games.logShows("host", "LoadLevel.Fade", 180s)) << games.log("host");

    List<std::string> joining{"--join-lan", "127.0.0.1:" + std::to_string(port), "--character", "Hobo"};
    joining.addAll(options("bob", "Bob"));
    games.startGuest("bob", joining);
    ASSERT_TRUE(games.logShows("bob", "LoadLevel.Fade", 120s)) << games.log("bob");
    std::this_thread::sleep_for(3s);

    const Json host = games.reportNow("host");
    const Json bob = games.reportNow("bob");
    ASSERT_FALSE(host.is_null());
    ASSERT_FALSE(bob.is_null());
    ASSERT_EQ(bob["guest"]["floor"], 13);

    Map<std::uint32_t, std::string> shownOnBob;
    for (const Json& object : bob["guest"]["objects"]) {
        shownOnBob.set(object["netId"].get<std::uint32_t>(), object["sprite"].get<std::string>());
    }
    int turrets = 0;
    for (const Json& object : host["guest"]["objects"]) {
        if (object["name"] != "Turret" || object["destroyed"].get<bool>()) {
            continue;
        }
        const auto netId = object["netId"].get<std::uint32_t>();
        SCOPED_TRACE(fmt::format("turret #{}", netId));
        ASSERT_EQ(object["sprite"], "Turret2") << "the host's turret is the deep floors' kind";
        const std::string* shown = shownOnBob.find(netId);
        ASSERT_NE(shown, nullptr) << "Bob has the turret";
        EXPECT_EQ(*shown, "Turret2");
        ++turrets;
    }
    EXPECT_GT(turrets, 0) << "the floor has turrets";
    EXPECT_EQ(bob["errors"], 0);
    for (const char* game : {"host", "bob"}) {
        EXPECT_TRUE(games.quitOnCue(game)) << game;
    }
}

}  // namespace
}  // namespace gorvanth
