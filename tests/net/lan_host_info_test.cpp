/*
 * Runs a game started with LAN options in-process and reads its session and HUD directly. One test
 * compares the join hint by edition; the other two check that a name, floor or port given at start
 * reaches the running game but not the LAN panel's fields, in memory or after the settings are
 * loaded again.
 */
#include <gtest/gtest.h>

#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "net/host_process_fixture.h"
#include "net/network_session.h"
#include "save/save_load.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

class LanHostInfoTest : public GameTest, public ::testing::WithParamInterface<Edition> {};

TEST_P(LanHostInfoTest, OnlyThePhonesLanHostIsToldWhereOthersCanJoin) {
    startGame({.edition = GetParam(), .hostLan = 0});
    const Ref<Node> info = findBelow(findBelow(gc->mainGUI->node(), "SafeArea"), "MobileLanHostInfo");
    ASSERT_TRUE(info);
    // The node is active in both editions, so on Desktop only its empty text keeps the hint from
    // showing.
    EXPECT_TRUE(info->activeSelf());
    const std::string shown = info->get<Label>()->text;
    if (GetParam() == Edition::Phone) {
        EXPECT_TRUE(contains(shown, SaveLoad::FindIPAddress())) << shown;
        // Asked for port 0, the host tells the port the system chose.
        ASSERT_NE(netSession::serverPort(), 0);
        EXPECT_TRUE(contains(shown, std::to_string(netSession::serverPort()))) << shown;
        EXPECT_FALSE(contains(shown, "port 0.")) << shown;
        // A leftover token means the text was shown with a placeholder not filled in, even if the
        // address and port also appear.
        EXPECT_FALSE(contains(shown, "[ip]") || contains(shown, "[port]")) << shown;
    } else {
        EXPECT_EQ(shown, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, LanHostInfoTest, ::testing::Values(Edition::Phone, Edition::Desktop));

TEST_F(GameTest, AHostStartedFromTheCommandLineLeavesTheLanPanelsSavedChoicesAsTheyWere) {
    startGame({.floor = 4, .hostLan = 0, .playerName = "Hostess"});
    ASSERT_TRUE(gc->serverPlayer);
    ASSERT_NE(netSession::serverPort(), 0);
    // Held by reference, so the second pass below sees what LoadSettings wrote, not a copy taken
    // here.
    const SessionDataBig& session = *gc->sessionDataBig;
    EXPECT_EQ(session.multPlayerName, "Hostess") << "the game itself goes by the start options";
    EXPECT_EQ(session.curLevel, 4);
    runFrames(2);
    // The unreloaded pass must come first: loading could overwrite a wrong value in memory and
    // hide it.
    for (const bool reloaded : {false, true}) {
        if (reloaded) {
            gc->saveLoad->LoadSettings(false);
        }
        EXPECT_EQ(session.multLANPlayerName, "") << (reloaded ? "in the settings file" : "in the session");
        EXPECT_EQ(session.multLANLevelSetting, "NewGame") << (reloaded ? "in the settings file" : "in the session");
        // The host was started on port 0 and listens on a port the system chose; neither may
        // replace the 7777 here.
        EXPECT_EQ(session.multHostPort, "7777") << (reloaded ? "in the settings file" : "in the session");
    }
}

using LanGuestStartTest = HostProcessTest;

// There is no startGame call because the fixture already has the guest running as "Ana" when the
// body begins.
TEST_F(LanGuestStartTest, AGuestStartedFromTheCommandLineLeavesTheLanPanelsSavedChoicesAsTheyWere) {
    const SessionDataBig& session = *gc->sessionDataBig;
    EXPECT_EQ(session.multPlayerName, "Ana") << "the game itself goes by the start options";
    runFrames(2);
    for (const bool reloaded : {false, true}) {
        if (reloaded) {
            gc->saveLoad->LoadSettings(false);
        }
        EXPECT_EQ(session.multLANPlayerName, "") << (reloaded ? "in the settings file" : "in the session");
        // For a guest the port at risk is the one it joins by, hence multClientPort where the
        // host's test reads multHostPort.
        EXPECT_EQ(session.multClientPort, "7777") << (reloaded ? "in the settings file" : "in the session");
    }
}

}  // namespace
}  // namespace gorvanth
