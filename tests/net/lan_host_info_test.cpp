#include <gtest/gtest.h>

#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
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
    EXPECT_TRUE(info->activeSelf());
    const std::string shown = info->get<Label>()->text;
    if (GetParam() == Edition::Phone) {
        EXPECT_TRUE(contains(shown, SaveLoad::FindIPAddress())) << shown;
        // Asked for port 0, the host tells the port the system chose.
        ASSERT_NE(netSession::serverPort(), 0);
        EXPECT_TRUE(contains(shown, std::to_string(netSession::serverPort()))) << shown;
        EXPECT_FALSE(contains(shown, "port 0.")) << shown;
        EXPECT_FALSE(contains(shown, "[ip]") || contains(shown, "[port]")) << shown;
    } else {
        EXPECT_EQ(shown, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, LanHostInfoTest, ::testing::Values(Edition::Phone, Edition::Desktop));

TEST_F(GameTest, AHostStartedFromTheCommandLineLeavesTheSavedPortForTheLanPanel) {
    startGame({.hostLan = 0});
    ASSERT_TRUE(gc->serverPlayer);
    ASSERT_NE(netSession::serverPort(), 0);
    EXPECT_EQ(gc->sessionDataBig->multHostPort, "7777");
    gc->sessionDataBig->multHostPort.clear();
    gc->saveLoad->LoadSettings(false);
    EXPECT_EQ(gc->sessionDataBig->multHostPort, "7777") << "as the settings file keeps it";
}

}  // namespace
}  // namespace gorvanth
