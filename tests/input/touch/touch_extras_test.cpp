#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/input/input.h"
#include "input/touch/mobile_controller_manager.h"
#include "support/game_test.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

class TouchExtrasTest : public GameTest {
protected:
    Ref<Agent> startOnPhone() { return startInArena("Soldier", {.edition = Edition::Phone}); }
    static Ref<MobileControllerManager> touch() { return MobileControllerManager::Instance(); }
};

TEST_F(TouchExtrasTest, ASafeSpotLiesInTheRingAndOutOfWallsAndARingOfWallGivesTheOriginBack) {
    startOnPhone();
    const Vec3 origin(at(0), 0);
    for (int draw = 0; draw < 200; ++draw) {
        const Vec3 spot = touch()->GetSafePosition(origin, 0.5F, 2);
        const float distance = (spot - origin).length();
        EXPECT_GE(distance, 0.5F - 1e-4F);
        EXPECT_LE(distance, 2 + 1e-4F);
        const Shared<TileData> tile = gc->tileInfo->GetTileData(spot.xy());
        EXPECT_TRUE(!tile || tile->wallMaterial == wallMaterialType::None);
    }
    const Vec2 middle = at(3, 3);
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            const Shared<TileData> tile = gc->tileInfo->GetTileData(middle + Vec2(x, y) * 0.64F);
            ASSERT_TRUE(tile);
            tile->wallMaterial = wallMaterialType::Normal;
        }
    }
    const Vec3 walled(middle, 0);
    EXPECT_EQ(touch()->GetSafePosition(walled, 0.1F, 0.3F), walled) << "the search ends";
}

TEST_F(TouchExtrasTest, TheSeedIsCopiedOnlyWhenThereIsOne) {
    startOnPhone();
    engine::Input::setClipboard("before");
    gc->sessionDataBig->userSetSeed = "Gorvanth";
    touch()->CopySeed();
    EXPECT_EQ(engine::Input::clipboard(), "Gorvanth");
    touch()->setClipboardString("x");
    EXPECT_EQ(touch()->ClipboardString(), "x");
    gc->sessionDataBig->userSetSeed.clear();
    gc->levelType = "HomeBase";
    touch()->CopySeed();
    EXPECT_EQ(engine::Input::clipboard(), "x") << "the home base has no level seed to copy";
    gc->levelType = "Normal";
}

TEST_F(TouchExtrasTest, TheFullHealthShortcutOnTheFifthDistrictsLastFloorCompletesOnlyTheRunQuestOfThePlayer) {
    const Ref<Agent> player = startOnPhone();
    gc->floorNameNum = "5-3";
    touch()->TestFullHp();
    SessionData& session = *gc->sessionData;
    EXPECT_EQ(session.bigQuestStatusGame[player->isPlayer - 1], "QuestCompleted");
    EXPECT_EQ(session.bigQuestStatusGame[player->isPlayer], "");
    EXPECT_EQ(session.electionScore[player->isPlayer], 999);
    EXPECT_EQ(player->healthMax, 9999);
}

}  // namespace
}  // namespace gorvanth
