#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/base/strings.h"
#include "support/game_processes.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

/// What a report lists of the objects on the network: asset id and state digest by net id.
std::map<int, std::pair<std::string, std::string>> objectsOf(const nlohmann::json& report) {
    std::map<int, std::pair<std::string, std::string>> objects;
    for (const auto& object : report["spawned"]) {
        objects[object["netId"].get<int>()] = {object["assetId"], object["digest"]};
    }
    return objects;
}

/// The net id of the player that a client's report calls its own.
int ownPlayerOf(const nlohmann::json& report) {
    for (const auto& player : report["playerAgents"]) {
        if (player["object"] == "Playerr") {
            return player["netId"].get<int>();
        }
    }
    return 0;
}

// Headless, such a host waited for ever for a game that could not begin.
TEST(LanSession, AHostOrGuestStartedFromTheCommandLineThatCannotStartEndsAtOnceSayingWhyAndFails) {
    GameProcesses games;
    const int port = games.startHost("first", {});
    ASSERT_GT(port, 0);
    const struct {
        const char* name;
        List<std::string> options;
        std::string says;
    } cases[] = {
        {"taken",
         {"--host-lan", std::to_string(port)},
         fmt::format("gorvanth: cannot host a LAN game on port {}: another program may be using it", port)},
        {"unnamed", {"--host-lan", "0", "--player-name", ""}, "gorvanth: cannot host a LAN game: You need a name."},
        {"long name",
         {"--host-lan", "0", "--player-name", std::string(21, 'a')},
         "gorvanth: cannot host a LAN game: Player names can have up to 20 characters."},
        // A guest's name is refused by the same checks before it joins.
        {"unnamed guest",
         {"--join-lan", fmt::format("127.0.0.1:{}", port), "--player-name", ""},
         "gorvanth: cannot join a LAN game: You need a name."},
        {"long-named guest",
         {"--join-lan", fmt::format("127.0.0.1:{}", port), "--player-name", std::string(21, 'a')},
         "gorvanth: cannot join a LAN game: Player names can have up to 20 characters."},
    };
    for (const auto& row : cases) {
        games.start(row.name, row.options);
        ASSERT_TRUE(games.wait(row.name, 30s)) << row.name;
        EXPECT_EQ(games.exitCode(row.name), 1) << row.name;
        EXPECT_TRUE(contains(games.log(row.name), row.says)) << games.log(row.name);
    }
    EXPECT_TRUE(games.stop("first", 30s));
    EXPECT_EQ(games.report("first")["errors"], 0) << "the game on the port plays on";
}

TEST(LanSession, AClientThatJoinsGetsEveryObjectOfTheHostWithItsIdsAndState) {
    GameProcesses games;
    const int port = games.startHost("host", {"--seed", "first"});
    ASSERT_GT(port, 0);
    games.start("client", {"--join-lan", "127.0.0.1:" + std::to_string(port), "--log-level", "info"});
    // The client has all of the host's floor once its copy has faded in, however long a busy machine takes for it.
    ASSERT_TRUE(games.logShows("client", "player 1 starts at", 60s)) << games.log("client");
    ASSERT_TRUE(games.stop("client", 30s));
    ASSERT_TRUE(games.stop("host", 30s));

    const nlohmann::json host = games.report("host");
    const nlohmann::json client = games.report("client");
    EXPECT_EQ(host["errors"], 0);
    EXPECT_EQ(client["errors"], 0);
    const auto hosted = objectsOf(host);
    const auto copied = objectsOf(client);
    ASSERT_GT(hosted.size(), 100U);
    // The client said that it left as it was stopped, and the host let its player go at once.
    const int ownPlayer = ownPlayerOf(client);
    ASSERT_TRUE(copied.contains(ownPlayer));
    EXPECT_FALSE(hosted.contains(ownPlayer));
    ASSERT_EQ(copied.size(), hosted.size() + 1);
    int sameState = 0;
    for (const auto& [netId, object] : copied) {
        if (netId == ownPlayer) {
            continue;
        }
        ASSERT_TRUE(hosted.contains(netId)) << netId;
        EXPECT_EQ(object.first, hosted.at(netId).first) << netId;
        sameState += object.second == hosted.at(netId).second ? 1 : 0;
    }
    // What the host changed after the client had left differs; the floor's furniture does not.
    EXPECT_GT(sameState, static_cast<int>(hosted.size()) * 9 / 10);
    EXPECT_EQ(client["connected"], true);
    EXPECT_GT(client["calls"]["received"].get<int>(), 0);
}

}  // namespace
}  // namespace gorvanth
