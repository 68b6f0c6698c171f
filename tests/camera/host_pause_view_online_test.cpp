// The view behind a host's pause menu, with a guest in a process of its own on the same floor from 127.0.0.1: time
// runs on in an online game, and while the menu is up the view stays on the host's own player, whether the guest plays
// about the floor or leaves it by the exit elevator.
#include <algorithm>
#include <chrono>

#include <gtest/gtest.h>

#include "camera/camera_script.h"
#include "engine/base/strings.h"
#include "engine/io/files.h"
#include "menus/menu_gui.h"
#include "support/lan_host_test.h"
#include "support/services_process.h"
#include "support/wall_clock.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

class HostPauseView : public LanHostTest {
protected:
    /// Keeps the menu up for that long in real time, and gives how far the view got from the host's player.
    float farthestViewWhilePaused(const Ref<Agent>& host, std::chrono::seconds howLong) {
        CameraScript& camera = *gc->cameraScript;
        float farthest = 0;
        guestFarthest = 0;
        const auto until = wallClockLimit(howLong);
        (void)runFramesUntil(
            [&] {
                EXPECT_EQ(camera.playerAgent, host);
                EXPECT_TRUE(gc->menuGUI->onMenu);
                const Vec2 view = camera.containerTr->position().xy();
                farthest = std::max(farthest, distance(view, host->tr->position().xy()));
                if (const Ref<Agent> guest = playerOfColour(2)) {
                    guestFarthest =
                        std::max(guestFarthest, distance(guest->tr->position().xy(), host->tr->position().xy()));
                }
                return false;
            },
            until);
        return farthest;
    }

    /// How far the guest got from the host's player meanwhile.
    float guestFarthest = 0;
};

TEST_F(HostPauseView, WhileAGuestPlaysAboutTheFloorTheViewStaysOnTheHost) {
    const Ref<Agent> host =
        startGame({.character = "Hobo", .seed = "pauseview", .hostLan = 0, .playerName = "Hostess"});
    ASSERT_TRUE(host);
    const std::string done = games.folder("Ana") + "/done";
    games.startGuest("Ana", joiningHere("Ana", "72000", {"--play", "1", "--quit-when", done}));
    ASSERT_TRUE(arrives(2)) << games.log("Ana");
    ASSERT_TRUE(runFramesUntil([&] { return contains(games.log("Ana"), "LoadLevel.Fade"); }, wallClockLimit(90s)));
    ASSERT_TRUE(playerOfColour(2));
    runFor(2s);

    gc->menuGUI->OpenMainMenu();
    ASSERT_TRUE(gc->menuGUI->onMenu);
    EXPECT_LT(farthestViewWhilePaused(host, 15s), 3.0F);
    EXPECT_GT(guestFarthest, 6.0F) << "the guest played on meanwhile, out of the host's view";

    writeFile(done, "done\n");
    EXPECT_TRUE(games.wait("Ana", 60s));
}

TEST_F(HostPauseView, WhenTheGuestLeavesByTheExitTheViewStaysOnTheHost) {
    const Ref<Agent> host = startGame(
        {.character = "Hobo", .seed = "pauseexit", .mutators = {"Sandbox"}, .hostLan = 0, .playerName = "Hostess"});
    ASSERT_TRUE(host);
    gc->menuGUI->OpenMainMenu();
    ASSERT_TRUE(gc->menuGUI->onMenu);
    const std::string done = games.folder("guest") + "/done";
    const Ref<Agent> guest = startGuestToExit(games, host, done);
    ASSERT_TRUE(guest) << games.log("guest");
    EXPECT_LT(farthestViewWhilePaused(host, 15s), 3.0F);
    EXPECT_TRUE(guest->finishedLevel) << "the guest went out by the exit meanwhile";

    writeFile(done, "done\n");
    EXPECT_TRUE(games.wait("guest", 60s));
}

}  // namespace
}  // namespace gorvanth
