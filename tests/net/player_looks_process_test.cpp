// Every peer shows each player's hair, beard and skin as that player's own game does. A host at the home base and a
// guest who joined first are games in processes of their own; a second guest in this process joins them, and later
// takes new looks, as a player does who changes character.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "core/game_controller.h"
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

/// Plays on for that long in real time, so that the other games play as many frames and the link carries what they say.
void playFor(std::chrono::duration<float> realTime) {
    (void)runFramesUntil([] { return false; }, wallClockLimit(realTime));
}

Json ownLooks() {
    return reportedPlayer(Json::parse(networkReport()), gc->playerAgent->playerColor())["looks"];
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
    // which the player's game then puts right: every peer has settled within a few seconds.
    playFor(8s);
    // Then this player draws new looks, long after the host told it of the old ones.
    const Json before = ownLooks();
    AgentHitbox& body = *me->agentHitboxScript;
    for (int draw = 0; draw < 20 && ownLooks() == before; ++draw) {
        body.hasSetup = false;
        body.SetupFeatures();
    }
    ASSERT_NE(ownLooks(), before);
    playFor(4s);

    const Json here = Json::parse(networkReport());
    const Json host = games.reportNow("host");
    const Json watcher = games.reportNow("watcher");
    // Player n's own game is the n-th.
    const std::pair<const char*, const Json*> games3[] = {{"host", &host}, {"watcher", &watcher}, {"guest", &here}};
    for (const int color : {1, 2, 3}) {
        const Json own = reportedPlayer(*games3[color - 1].second, color)["looks"];
        ASSERT_FALSE(own.is_null()) << color;
        for (const auto& [name, view] : games3) {
            EXPECT_EQ(reportedPlayer(*view, color)["looks"], own) << "player " << color << " on the " << name;
        }
    }
}

}  // namespace
}  // namespace gorvanth
