// The agents of a floor that a guest takes from its pool, each game a process of its own on 127.0.0.1: after a floor
// change the guest's copies of the host's agents fill places that the first floor's agents left in the pool, and each
// copy must still be one agent of the guest's floor, listed once, as on a guest that joined on that floor.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "support/game_processes.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

/// The agents of a report that have a network id, each under its id with how many times it is listed and how many
/// health bars stand for it.
struct Listing {
    int times = 0;
    int healthBars = 0;
    bool player = false;
};
Map<std::uint32_t, Listing> listed(const Json& report) {
    Map<std::uint32_t, Listing> agents;
    for (const Json& agent : report["guest"]["agents"]) {
        const auto netId = agent["netId"].get<std::uint32_t>();
        if (netId != 0) {
            Listing& entry = agents.getOrAdd(netId);
            entry.times += 1;
            entry.healthBars = agent["healthBars"].get<int>();
            entry.player = agent["color"] != 0;
        }
    }
    return agents;
}

/// Ann hosts and Bob joins on the first floor; both go up to the second, where Bob's game builds its copies in the
/// places of the first floor's agents. Three seconds after the second floor faded in, each game reports its agents:
/// each agent is on Bob's floor once, a person with one health bar over it, and Bob's floor holds what the host's does.
TEST(PooledAgentsProcesses, AGuestListsEachAgentOnceAfterAFloorChange) {
    GameProcesses games;
    const auto cue = [&](const std::string& game, const std::string& what) { return games.folder(game) + "/" + what; };
    const auto options = [&](const std::string& game, const char* name) {
        return List<std::string>{"--player-name", name,
                                 "--frames",      "72000",
                                 "--exit-when",   cue(game, "exit"),
                                 "--report-when", cue(game, "report-now"),
                                 "--quit-when",   cue(game, "done"),
                                 "--log-level",   "info"};
    };
    List<std::string> hosting{"--seed", "pools", "--character", "Soldier", "--mutator", "Sandbox"};
    hosting.addAll(options("host", "Ann"));
    const int port = games.startGuestHost("host", hosting);
    ASSERT_GT(port, 0);
    List<std::string> joining{"--join-lan", "127.0.0.1:" + std::to_string(port), "--character", "Hobo"};
    joining.addAll(options("bob", "Bob"));
    games.startGuest("bob", joining);

    ASSERT_TRUE(games.logShows("bob", "LoadLevel.Fade", 120s)) << games.log("bob");
    for (const char* game : {"host", "bob"}) {
        writeFile(cue(game, "exit"), "exit\n");
    }
    ASSERT_TRUE(games.logShows("host", "LoadLevel.Fade", 180s, 2)) << games.log("host");
    ASSERT_TRUE(games.logShows("bob", "LoadLevel.Fade", 120s, 2)) << games.log("bob");
    std::this_thread::sleep_for(3s);

    for (const char* game : {"host", "bob"}) {
        writeFile(cue(game, "report-now"), "now\n");
    }
    const Json host = games.reportNow("host");
    const Json bob = games.reportNow("bob");
    ASSERT_FALSE(host.is_null());
    ASSERT_FALSE(bob.is_null());
    ASSERT_EQ(host["guest"]["floor"], 2);
    ASSERT_EQ(bob["guest"]["floor"], 2);

    const Map<std::uint32_t, Listing> onHost = listed(host);
    const Map<std::uint32_t, Listing> onBob = listed(bob);
    ASSERT_GT(onHost.size(), 20) << "the second floor has its people";
    // The two games report some frames apart, in which an agent may come or go on the host before Bob hears of it.
    constexpr int kInBetween = 2;
    int missing = 0;
    for (const auto& [netId, there] : onHost) {
        EXPECT_EQ(there.times, 1) << "agent " << netId << " on the host's floor";
        missing += !onBob.contains(netId);
    }
    EXPECT_LE(missing, kInBetween) << "agents of the host's that are not on Bob's floor";
    int bobsOnly = 0;
    for (const auto& [netId, copy] : onBob) {
        EXPECT_EQ(copy.times, 1) << "agent " << netId << " on Bob's floor";
        // One health bar over each person; a player has one on the others' screens only.
        if (!copy.player) {
            EXPECT_EQ(copy.healthBars, 1) << "agent " << netId << " on Bob's floor";
        }
        bobsOnly += !onHost.contains(netId);
    }
    EXPECT_LE(bobsOnly, kInBetween) << "agents on Bob's floor that the host does not have";
    EXPECT_EQ(bob["errors"], 0);

    for (const char* game : {"host", "bob"}) {
        EXPECT_TRUE(games.quitOnCue(game)) << game;
    }
}

}  // namespace
}  // namespace gorvanth
