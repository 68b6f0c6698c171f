#include "world/objects/hazards/conveyor_belt.h"

#include <gtest/gtest.h>

#include "agents/ai/danger.h"
#include "core/game_controller.h"
#include "engine/physics/collider.h"
#include "level/spawner_main.h"
#include "support/game_test.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

Ref<ConveyorBelt> layBelt(Vec2 centre, std::string direction) {
    return gc->spawnerMain->SpawnConveyorBelt({}, Vec3(centre, 0), Vec3(3, 1, 1), 0, std::move(direction), true, {});
}

TEST_F(GameTest, ABeltOntoSafeFloorLeavesItsEndOpenAndOneIntoAHoleFencesItOff) {
    startInArena();
    const Ref<ConveyorBelt> safe = layBelt(at(0, -4), "E");
    ASSERT_TRUE(safe);
    EXPECT_EQ(safe->direction, "E");
    EXPECT_GT(safe->maxX - safe->minX, 2 * (safe->maxY - safe->minY));
    EXPECT_FALSE(safe->noWalkZone->enabled());

    gc->tileInfo->GetTileData(at(2, 4))->hole = true;
    const Ref<ConveyorBelt> deadly = layBelt(at(0, 4), "E");
    ASSERT_TRUE(deadly);
    EXPECT_TRUE(deadly->noWalkZone->enabled());
    runFrames(3);
    EXPECT_FALSE(safe->danger);
    ASSERT_TRUE(deadly->danger);
    EXPECT_TRUE(deadly->danger->noFlee);
}

}  // namespace
}  // namespace gorvanth
