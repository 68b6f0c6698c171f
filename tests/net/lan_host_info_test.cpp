#include <gtest/gtest.h>

#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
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
        EXPECT_TRUE(contains(shown, gc->sessionDataBig->multHostPort)) << shown;
        EXPECT_FALSE(contains(shown, "[ip]") || contains(shown, "[port]")) << shown;
    } else {
        EXPECT_EQ(shown, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, LanHostInfoTest, ::testing::Values(Edition::Phone, Edition::Desktop));

}  // namespace
}  // namespace gorvanth
