/*
 * Lays conveyor belts through the spawner and checks what the floor at their end and the loss of
 * power do to them. A hole past the end gives a belt an enabled noWalkZone at once and a danger
 * some frames later. A running belt carries items and people in its direction until TurnOff, which
 * also takes away the danger and the zone.
 */
#include "world/objects/hazards/conveyor_belt.h"

#include <gtest/gtest.h>

#include "agents/ai/danger.h"
#include "core/game_controller.h"
#include "engine/physics/collider.h"
#include "items/item.h"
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
    // Laid with a scale of 3 by 1, a belt to the east must be more than twice as long in x as in
    // y.
    EXPECT_GT(safe->maxX - safe->minX, 2 * (safe->maxY - safe->minY));
    EXPECT_FALSE(safe->noWalkZone->enabled());

    // The hole has to exist before the belt is laid, because the zone is checked straight
    // afterwards. A belt of length 3 centred on 0 ends at 1.5, so 2 is the tile just past it.
    gc->tileInfo->GetTileData(at(2, 4))->hole = true;
    const Ref<ConveyorBelt> deadly = layBelt(at(0, 4), "E");
    ASSERT_TRUE(deadly);
    EXPECT_TRUE(deadly->noWalkZone->enabled());
    runFrames(3);
    EXPECT_FALSE(safe->danger);
    ASSERT_TRUE(deadly->danger);
    EXPECT_TRUE(deadly->danger->noFlee);
}

TEST_F(GameTest, ABeltCarriesItemsAndPeopleItsWayUntilAPowerCutStopsItForGood) {
    const Ref<Agent> player = startInArena();
    gc->tileInfo->GetTileData(at(2, 4))->hole = true;
    const Ref<ConveyorBelt> belt = layBelt(at(0, 4), "E");
    runFor(1s);
    ASSERT_TRUE(belt->functional());
    EXPECT_EQ(belt->myForce, Vec2(4, 0));
    EXPECT_TRUE(gc->conveyorBeltList.contains(belt));

    const Ref<Item> item = spawnItem("Wrench", at(-1, 4));
    const float itemX = item->tr->position().x;
    place(player, at(-1, 4) + Vec2{0, 0.1f});
    const float playerX = player->tr->position().x;
    runFor(0.5s);
    EXPECT_GT(item->tr->position().x, itemX + 0.2f);
    EXPECT_GT(player->tr->position().x, playerX + 0.2f);
    EXPECT_TRUE(belt->agentsOnBelt.contains(player));

    belt->TurnOff();
    EXPECT_FALSE(belt->functional());
    EXPECT_FALSE(belt->danger);
    EXPECT_FALSE(belt->noWalkZone->enabled());
    // A fresh wrench is used, as the first one was already being carried when the belt stopped.
    const Ref<Item> still = spawnItem("Wrench", at(0, 4));
    const float stillX = still->tr->position().x;
    runFor(0.5s);
    EXPECT_NEAR(still->tr->position().x, stillX, 0.05f);
}

}  // namespace
}  // namespace gorvanth
