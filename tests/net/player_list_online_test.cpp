// The phone's player list beside the character sheet while players come and go: with the sheet left open, a guest
// who joins gains a row of its own and a guest who leaves loses it, on the host's list and on another guest's, without
// the sheet being closed and opened again.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "net/multiplayer_agents_gui.h"
#include "net/network_session.h"
#include "support/game_processes.h"
#include "support/game_test.h"
#include "support/services_process.h"
#include "support/wall_clock.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

class PlayerListOnline : public GameTest {
protected:
    void join(const std::string& player, int port) {
        games.start(player, {"--join-lan", "127.0.0.1:" + std::to_string(port), "--frames", "20000", "--character",
                             "Soldier", "--player-name", player, "--log-level", "info"});
    }

    /// The player of that name is in this game, and on the host accepted.
    static bool present(std::string_view name) {
        return gc->playerAgentList.any([name](Ref<Agent> player) {
            return player && (player->verifiedAgent || !gc->serverPlayer) && player->playerUniqueID() == name;
        });
    }

    static void openSheet() {
        gc->mainGUI->ShowCharacterSheet();
        ASSERT_TRUE(gc->mainGUI->openedCharacterSheet);
        ASSERT_TRUE(MultiplayerAgentsGUI::Instance());
        ASSERT_TRUE(MultiplayerAgentsGUI::Instance()->showUp);
    }

    /// The names of the rows that the list shows, in row order.
    static List<std::string> shownNames() {
        List<std::string> names;
        for (const Ref<MultiplayerAgentsGUIGird> row : MultiplayerAgentsGUI::Instance()->agentGirdList) {
            if (row->node()->activeSelf()) {
                names.add(row->agentName->text);
            }
        }
        return names;
    }

    static std::string shownList() {
        std::string text;
        for (const std::string& name : shownNames()) {
            text += name + " | ";
        }
        return text;
    }

    static bool listed(std::string_view name) {
        return shownNames().any(
            [name](const std::string& text) { return contains(text, ">" + std::string(name) + "<"); });
    }

    /// Lets the list settle for a while after the game itself knows who is in, and then says whether it agrees.
    bool listSettlesOn(int rows, std::string_view name, bool shown) {
        runFor(3s);
        return runFramesUntil(
            [&] {
                return shownNames().size() == rows && MultiplayerAgentsGUI::Instance()->agentsCount == rows &&
                       listed(name) == shown;
            },
            wallClockLimit(10s));
    }

    GameProcesses games;
};

TEST_F(PlayerListOnline, TheHostsOpenListGainsTheRowOfAGuestWhoJoinsAndLosesTheRowOfOneWhoLeaves) {
    ASSERT_TRUE(startGame(
        {.character = "Hobo", .seed = "roster", .edition = Edition::Phone, .hostLan = 0, .playerName = "Hostess"}));
    const int port = netSession::serverPort();
    join("Ana", port);
    ASSERT_TRUE(runFramesUntil([] { return present("Ana"); }, wallClockLimit(90s)));
    openSheet();
    ASSERT_TRUE(listSettlesOn(2, "Ana", true)) << shownList();

    join("Bo", port);
    ASSERT_TRUE(runFramesUntil([] { return present("Bo"); }, wallClockLimit(90s)));
    EXPECT_TRUE(listSettlesOn(3, "Bo", true)) << shownList();

    ASSERT_TRUE(games.stop("Bo", 60s));
    ASSERT_TRUE(runFramesUntil([] { return !present("Bo"); }, wallClockLimit(30s)));
    EXPECT_TRUE(listSettlesOn(2, "Bo", false)) << shownList();
    EXPECT_TRUE(listed("Ana"));
    EXPECT_TRUE(gc->mainGUI->openedCharacterSheet) << "the sheet stayed open throughout";
    games.killNow("Ana");
}

TEST_F(PlayerListOnline, AGuestsOpenListGainsTheRowOfAnotherGuestWhoJoinsAndLosesItWhenThatGuestLeaves) {
    const int port = games.startHost("host", {"--seed", "roster", "--character", "Soldier", "--player-name", "Ann",
                                              "--frames", "40000", "--log-level", "info"});
    ASSERT_GT(port, 0);
    ASSERT_TRUE(startOnline({.character = "Hobo",
                             .edition = Edition::Phone,
                             .joinLan = "127.0.0.1:" + std::to_string(port),
                             .playerName = "Bea"}));
    ASSERT_FALSE(gc->serverPlayer);
    ASSERT_TRUE(runFramesUntil([] { return present("Ann"); }, wallClockLimit(30s)));
    openSheet();
    ASSERT_TRUE(listSettlesOn(2, "Ann", true)) << shownList();

    join("Cy", port);
    ASSERT_TRUE(runFramesUntil([] { return present("Cy"); }, wallClockLimit(90s)));
    EXPECT_TRUE(listSettlesOn(3, "Cy", true)) << shownList();

    ASSERT_TRUE(games.stop("Cy", 60s));
    ASSERT_TRUE(runFramesUntil([] { return !present("Cy"); }, wallClockLimit(30s)));
    EXPECT_TRUE(listSettlesOn(2, "Cy", false)) << shownList();
    ASSERT_TRUE(games.stop("host", 60s));
}

}  // namespace
}  // namespace gorvanth
