// The factory tube: the items it spits, and the slide a trap sets off.
#include "world/objects/hazards/tube.h"

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

class TubeTest : public GameTest {
protected:
    int itemsFrom(Ref<Tube> tube) {
        int count = 0;
        for (const Ref<Item>& item : gc->itemList) {
            count += item && item->cameFromTube == tube ? 1 : 0;
        }
        return count;
    }
};

TEST_F(TubeTest, ATubeSpitsFactoryItemsOutOfItsMouthOnlyInFactoriesAndParks) {
    const Ref<Agent> player = startInArena("Soldier");
    gc->levelTheme = 0;
    const Ref<ObjectReal> elsewhere = spawnObject("Tube", at(-14, -3), "E");
    runFrames(2);
    EXPECT_FALSE(elsewhere->go->activeSelf() && gc->objectRealList.contains(elsewhere));

    gc->levelTheme = 1;
    const Ref<Tube> tube = spawnObject("Tube", at(-14, 5), "E").as<Tube>();
    runFrames(2);
    EXPECT_FLOAT_EQ(tube->conveyorBeltDist, 4.5f);  // no belt in front: four tiles, plus half for an east tube
    ASSERT_TRUE(runUntil([&] { return itemsFrom(tube) == 1; }, 4s));
    Ref<Item> item;
    for (const Ref<Item>& each : gc->itemList) {
        if (each && each->cameFromTube == tube) {
            item = each;
        }
    }
    ASSERT_TRUE(item);
    EXPECT_EQ(item->invItem->invItemName, "FactoryObject");
    const float mouthX = tube->tr->position().x;
    runFor(0.5s);
    EXPECT_GT(item->tr->position().x, mouthX + 0.5f);  // thrown east, out of the mouth

    // Three seconds later the next one.
    runFor(3s);
    EXPECT_EQ(itemsFrom(tube), 2);

    tube->ToggleFunctional();
    runFor(3.5s);
    EXPECT_EQ(itemsFrom(tube), 2);
    tube->ToggleFunctional();
    EXPECT_TRUE(tube->functional());

    tube->DamagedObject(player, 199);
    tube->DamagedObject(player, 199);
    runFrames(2);
    EXPECT_FALSE(tube->destroying);
    tube->DamagedObject(player, 200);
    runFrames(2);
    EXPECT_TRUE(tube->destroying || tube->destroyed());
    expectGuards(0);
}

TEST_F(TubeTest, ATrappedTubeSlidesAlongItsWallAndTurnsAtItsLimit) {
    const Ref<Agent> player = startInArena("Soldier");
    gc->levelTheme = 1;
    const Ref<Tube> tube = spawnObject("Tube", at(-14, 5), "E").as<Tube>();
    runFrames(2);
    const float startY = tube->tr->position().y;
    tube->Trap(player);
    EXPECT_EQ(tube->state(), 1);
    EXPECT_TRUE(tube->movingObject);
    EXPECT_EQ(tube->movementDirection, "N");
    runFor(0.5s);
    EXPECT_NEAR(tube->tr->position().y - startY, 1.5f, 0.1f);

    // Past the northern limit it turns south.
    tube->northLimit = tube->tr->position().y - 0.1f;
    runFrames(1);
    EXPECT_EQ(tube->movementDirection, "S");
    const float turnedAt = tube->tr->position().y;
    runFor(0.5s);
    EXPECT_LT(tube->tr->position().y, turnedAt - 1);
    expectGuards(0);
}

}  // namespace
}  // namespace gorvanth
