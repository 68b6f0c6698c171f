// Every peer shows each player's hair, beard and skin as that player's own game does. A host at the home base and a
// guest who joined first are games in processes of their own; a second guest in this process joins them, and later
// takes new looks, as a player does who changes character.
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "core/game_controller.h"
#include "engine/base/strings.h"
#include "engine/io/files.h"
#include "net/network_report.h"
#include "support/game_processes.h"
#include "support/game_test.h"
#include "support/services_process.h"
#include "support/wall_clock.h"

namespace gorvanth {
namespace {

using Json = nlohmann::json;
using namespace std::chrono_literals;

class PlayerLooksProcesses : public GameTest {};

Json ownLooks() {
    return reportedPlayer(Json::parse(networkReport()), gc->playerAgent->playerColor())["looks"];
}

/// What each game reports while all three play on, in the order of their players: player n's own game is the n-th.
struct Reports {
    Json host;
    Json watcher;
    Json guest;
};

/// Asks the other two games for their reports and plays on until both are there; null ones after a minute.
Reports reportsOfAll(const GameProcesses& games) {
    games.askForReport("host");
    games.askForReport("watcher");
    (void)runFramesUntil(
        [&] {
            return fileExists(games.folder("host") + "/report.json") &&
                   fileExists(games.folder("watcher") + "/report.json");
        },
        wallClockLimit(60s));
    return {.host = games.report("host"), .watcher = games.report("watcher"), .guest = Json::parse(networkReport())};
}

/// The players whose looks a game shows otherwise than the player's own game, one "player n on the game" each.
List<std::string> looksThatDiffer(const Reports& reports) {
    const std::pair<const char*, const Json*> games[] = {
        {"host", &reports.host}, {"watcher", &reports.watcher}, {"guest", &reports.guest}};
    List<std::string> differ;
    for (int color = 1; color <= 3; ++color) {
        const Json own = reportedPlayer(*games[color - 1].second, color)["looks"];
        for (const auto& [name, report] : games) {
            if (own.is_null() || reportedPlayer(*report, color)["looks"] != own) {
                differ.add("player " + std::to_string(color) + " on the " + name);
            }
        }
    }
    return differ;
}

/// Plays on until every game shows each player as the player's own game does; what still differs after a minute, or
/// "" when nothing does.
std::string playUntilAllAgree(const GameProcesses& games) {
    const auto limit = std::chrono::steady_clock::now() + 60s;
    List<std::string> differ = looksThatDiffer(reportsOfAll(games));
    while (!differ.empty() && std::chrono::steady_clock::now() < limit) {
        differ = looksThatDiffer(reportsOfAll(games));
    }
    return join(differ, ", ");
}

/// Whether the host has set the player of that name up as a character, which it does once the player's game has
/// asked for the last part of the floor.
bool hostSetUp(const GameProcesses& games, const std::string& name) {
    const std::string log = games.log("host");
    const std::size_t asked = log.find("CmdRetrieveLoadLevelStuff5 ");
    const std::size_t named = asked == std::string::npos ? asked : log.find(" - " + name + "\n", asked);
    return named != std::string::npos && log.find("SetAgentName: ", named) != std::string::npos;
}

TEST_F(PlayerLooksProcesses, EveryPeerShowsEachPlayerAsItsOwnGameDoes) {
    GameProcesses games;
    const auto options = [&](const std::string& game, const std::string& character) {
        return List<std::string>{"--frames",    "72000",   "--report-when", games.folder(game) + "/report-now",
                                 "--character", character, "--log-level",   "info"};
    };
    List<std::string> hosting{"--floor", "0", "--seed", "looks"};
    hosting.addAll(options("host", "Hobo"));
    const int port = games.startGuestHost("host", hosting);
    ASSERT_GT(port, 0);
    const std::string address = "127.0.0.1:" + std::to_string(port);
    List<std::string> watching{"--join-lan", address, "--player-name", "Bo"};
    watching.addAll(options("watcher", "Soldier"));
    games.startGuest("watcher", watching);
    ASSERT_TRUE(games.logShows("watcher", "LoadLevel.Fade", 120s)) << games.log("watcher");

    const Ref<Agent> me = startOnline({.character = "Gangbanger", .joinLan = address, .playerName = "Ana"});
    ASSERT_TRUE(me);
    ASSERT_EQ(gc->levelType, "HomeBase");
    // The host sets a joining player up as its character a moment after the join, with looks of its own drawing,
    // which the player's game then puts right.
    ASSERT_TRUE(runFramesUntil([&] { return hostSetUp(games, "Ana"); }, wallClockLimit(60s))) << games.log("host");
    ASSERT_EQ(playUntilAllAgree(games), "") << "as the player joined";
    // Then this player draws new looks, long after the host told it of the old ones.
    const Json before = ownLooks();
    AgentHitbox& body = *me->agentHitboxScript;
    for (int draw = 0; draw < 20 && ownLooks() == before; ++draw) {
        body.hasSetup = false;
        body.SetupFeatures();
    }
    ASSERT_NE(ownLooks(), before);
    EXPECT_EQ(playUntilAllAgree(games), "") << "after the new looks";
}

}  // namespace
}  // namespace gorvanth
