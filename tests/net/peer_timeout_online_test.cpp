// How long a peer that says nothing is kept, between games in processes of their own on 127.0.0.1: a host whose
// frame is held for seconds, as a dragged window or a slow floor holds it, keeps its guest, and the guest its host;
// a host that dies is given up by its guest once the network device's limits have passed, and not before, and then at
// once.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/base/strings.h"
#include "engine/io/files.h"
#include "engine/net/transport.h"
#include "engine/ui/label.h"
#include "menus/menu_gui.h"
#include "net/network_client.h"
#include "net/network_manager_uwp.h"
#include "net/object_mult_agent.h"
#include "support/lan_host_test.h"
#include "support/services_process.h"
#include "support/wall_clock.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Longer than the host stalls that have been seen in play, and than the old limit of the device.
constexpr auto kStall = 6s;

float secondsSince(Clock::time_point start) {
    return std::chrono::duration<float>(Clock::now() - start).count();
}

class PeerTimeoutOnline : public LanHostTest {};

TEST_F(PeerTimeoutOnline, AHostWhoseFrameIsHeldForSixSecondsKeepsItsGuestAndTheGuestItsHost) {
    ASSERT_TRUE(startGame({.character = "Hobo", .seed = "stall", .hostLan = 0, .playerName = "Hostess"}));
    int drops = 0;
    const int listener = addLogListener(
        [&](LogLevel, std::string_view line) { drops += line.starts_with("OnServerDisconnect") ? 1 : 0; });
    const std::string done = games.folder("Ana") + "/done";
    games.startGuest("Ana", joiningHere("Ana", "72000", {"--quit-when", done}));
    ASSERT_TRUE(arrives(2));
    runFor(1s);

    std::this_thread::sleep_for(kStall);
    // Each side would have given the other up by now, or does so as soon as it looks again.
    EXPECT_FALSE(runFramesUntil([&] { return drops > 0; }, wallClockLimit(12s))) << "the host let its guest go";
    EXPECT_TRUE(playerOfColour(2));

    writeFile(done, "done\n");
    EXPECT_TRUE(games.wait("Ana", 60s));
    EXPECT_FALSE(contains(games.log("Ana"), "The link to the server ended")) << "the guest gave its host up";
    removeLogListener(listener);
}

TEST_F(PeerTimeoutOnline, AGuestGivesUpAHostThatDiedOnceTheDevicesLimitsHavePassed) {
    const int port = games.startHost("host", {"--seed", "gone", "--character", "Soldier", "--frames", "72000",
                                              "--player-name", "Hostess", "--log-level", "info"});
    ASSERT_GT(port, 0);
    ASSERT_TRUE(
        startOnline({.character = "Soldier", .joinLan = "127.0.0.1:" + std::to_string(port), .playerName = "Ana"}));
    runFor(1s);
    ASSERT_TRUE(NetworkClient::isConnected);

    games.killNow("host");
    const Clock::time_point killed = Clock::now();
    ASSERT_TRUE(runFramesUntil([] { return !NetworkClient::isConnected; }, wallClockLimit(40s)));
    const float noticed = secondsSince(killed);
    RecordProperty("noticedMilliseconds", static_cast<int>(noticed * 1000));
    // The device looks for an answer each time it resends, doubling the wait between resends: on this quick link the
    // first look after the shorter limit gives the host up.
    const float shorter = static_cast<float>(kDefaultPeerTimeout.minimum) / 1000;
    EXPECT_GE(noticed, shorter - 1);
    EXPECT_LE(noticed, 2 * shorter + wallClockLimit(2s).count());

    // A link reported lost is given up at once: the guest is back in the menus, told why, where it waited out the
    // connection watch's ten seconds first.
    const auto told = [] {
        const Ref<Node> notice = gc && gc->menuGUI ? gc->menuGUI->notification : Ref<Node>();
        return notice && notice->activeInHierarchy() ? notice->find("Text")->get<Label>()->text : std::string();
    };
    int frames = 0;
    ASSERT_TRUE(runFramesUntil([&] { return ++frames, !told().empty(); }, wallClockLimit(20s)));
    RecordProperty("toldFrames", frames);
    EXPECT_LE(frames, 60) << "a second of the game's time; the watch's wait is ten";
    EXPECT_EQ(told(), "The host stopped responding.");
    EXPECT_TRUE(gc->menuGUI->titleScreen);
}

TEST_F(PeerTimeoutOnline, AGuestSentOffAtAFloorChangeIsToldTheHostRemovedItNotThatTheHostStoppedResponding) {
    ASSERT_TRUE(startGame({.character = "Hobo", .seed = "kick", .hostLan = 0, .playerName = "Hostess"}));
    bool kicked = false;
    const int listener = addLogListener(
        [&](LogLevel, std::string_view line) { kicked = kicked || line.starts_with("Last minute kick: "); });
    games.startGuest("Ana", joiningHere("Ana"));
    ASSERT_TRUE(arrives(2));
    runFor(1s);

    // As a guest that came in while the floor was being left: it is not ready for the next one when the host moves on.
    const Ref<Agent> guest = playerOfColour(2);
    ASSERT_TRUE(guest && guest->oma);
    gc->networkManagerUWP->WaitForClientsToExitLevel();
    ASSERT_TRUE(runFramesUntil(
        [&] {
            guest->oma->setNotReadyToEnterLevel(true);
            return kicked;
        },
        wallClockLimit(30s)));
    removeLogListener(listener);

    ASSERT_TRUE(games.logShows("Ana", "QuitToMainMenu", 30s)) << games.log("Ana");
    const std::string log = games.log("Ana");
    EXPECT_TRUE(contains(log, "The link to the server ended (reason 2)")) << log;
    EXPECT_TRUE(contains(log, "The host removed this player")) << log;
    EXPECT_FALSE(contains(log, "DISCONNECTED FROM SERVER")) << "told that the host stopped responding";
    games.killNow("Ana");
}

}  // namespace
}  // namespace gorvanth
