// The host's "/kick" in the character select that opens a network game, with a guest in a process of its own that has
// joined and not chosen its character yet.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/ui/label.h"
#include "hud/widgets/chatlog.h"
#include "net/network_session.h"
#include "net/object_mult.h"
#include "support/game_processes.h"
#include "support/game_test.h"
#include "support/services_process.h"
#include "support/wall_clock.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

class LobbyKickOnline : public GameTest {};

// Every player of the host's list counts, chosen or not: a guest is listed by its colour from the moment the host has
// made its player, and the numbered kick or ban sends it away before it has chosen, or even been let in. Its game says
// why it had to leave, where it took the link that ended before it was let in for a refused password.
TEST_F(LobbyKickOnline, TheHostsKickListsAGuestThatHasNotChosenYetAndSendsItAwayForThatReason) {
    const Ref<Agent> host = startGame({.character = "Soldier", .seed = "lobby", .hostLan = 0});
    GameProcesses games;
    const struct {
        const char* guest;
        const char* command;
        const char* reason;
    } rows[] = {{"Bo", "/kick", "Kicked"}, {"Cy", "/ban", "Banned"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.guest);
        games.startGuest(row.guest,
                         {"--join-lan", "127.0.0.1:" + std::to_string(netSession::serverPort()), "--player-name",
                          row.guest, "--character", "Gangbanger", "--frames", "20000", "--log-level", "info"});
        Ref<Agent> guest;
        ASSERT_TRUE(runFramesUntil(
            [&] {
                for (const Ref<Agent> player : gc->playerAgentList) {
                    guest = player && player != host ? player : guest;
                }
                return static_cast<bool>(guest);
            },
            wallClockLimit(60s)));
        const int colour = guest->playerColor();
        ASSERT_GE(colour, 2);
        ASSERT_EQ(guest->agentName(), "") << "the guest has not chosen yet";

        gc->chatLog->ResetChatlog();
        host->objectMult->ShowChatCommand(row.command);
        const std::string shown = gc->chatLog->chatlogText->text;
        EXPECT_TRUE(contains(shown, ">" + std::to_string(colour) + ". ")) << shown;

        host->objectMult->ShowChatCommand(std::string(row.command) + " " + std::to_string(colour));
        ASSERT_TRUE(runFramesUntil([&] { return !gc->playerAgentList.contains(guest); }, wallClockLimit(10s)));
        ASSERT_TRUE(games.logShows(row.guest, "MULTIPLAYER QUIT", 60s));
        ASSERT_TRUE(games.stop(row.guest, 60s));
        EXPECT_EQ(games.report(row.guest)["quitReason"], row.reason);
    }
    EXPECT_TRUE(levelIsPlayable()) << "the host plays on";
}

}  // namespace
}  // namespace gorvanth
