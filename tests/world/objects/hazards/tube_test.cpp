// The factory tube: the items it spits, and the slide a trap sets off.
#include "world/objects/hazards/tube.h"

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "core/game_controller.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "support/game_test.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_info.h"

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

    Ref<Item> anItemFrom(Ref<Tube> tube) {
        for (const Ref<Item>& item : gc->itemList) {
            if (item && item->cameFromTube == tube) {
                return item;
            }
        }
        return {};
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
    // Switched on again, a standing tube lays a still zone up to the east wall, which nobody flees and whose path
    // region waits for the level to weigh it.
    const Ref<Danger> zone = tube->dangerHelper->danger;
    ASSERT_TRUE(zone);
    EXPECT_TRUE(zone->noFlee);
    EXPECT_EQ(zone->curPosition, zone->node()->position().xy());
    ASSERT_TRUE(zone->graphUpdateScene);
    EXPECT_EQ(zone->graphUpdateScene->setTag, 0);
    EXPECT_EQ(tube->pathingHelper->graphUpdateScene->setTag, 7);
    // Its path region runs from the mouth to that wall, one unit across, though the tube is turned to face east.
    const Bounds region = tube->pathingHelper->graphUpdateScene->bounds();
    const float toWall = distance(tube->tr->position().xy(), tube->myBlocker->position().xy());
    EXPECT_NEAR(region.size.x, toWall, 0.01f);
    EXPECT_NEAR(region.size.y, 1, 0.01f);
    const Bounds danger = zone->get<BoxCollider>()->bounds();
    EXPECT_NEAR(danger.size.x, toWall - 0.32f, 0.01f);
    EXPECT_NEAR(danger.size.y, 3, 0.01f);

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

TEST_F(TubeTest, ATubeKeepsAtMostTenOfItsItemsInTheLevelAndSpitsAgainWhenOneGoes) {
    startInArena("Soldier");
    gc->levelTheme = 2;
    const Ref<Tube> tube = spawnObject("Tube", at(-14, 0), "E").as<Tube>();
    const Ref<Tube> other = spawnObject("Tube", at(-14, -8), "E").as<Tube>();
    ASSERT_TRUE(runUntil([&] { return itemsFrom(tube) == 10; }, 40s));
    // Another tube's items do not count against this one.
    EXPECT_GE(itemsFrom(other), 9);
    runFor(7s);
    EXPECT_EQ(itemsFrom(tube), 10);
    EXPECT_EQ(itemsFrom(other), 10);

    const Ref<Item> gone = anItemFrom(tube);
    gone->DestroyMe(true);
    runFrames(2);
    ASSERT_EQ(itemsFrom(tube), 9);
    ASSERT_TRUE(runUntil([&] { return itemsFrom(tube) == 10; }, 3.5s));
    runFor(4s);
    EXPECT_EQ(itemsFrom(tube), 10);
    expectGuards(0);
}

// The arena's walls stand on the tiles 16 west, 16 south and 15 north of its middle.
TEST_F(TubeTest, AMovingTubesTrackEndsAtAWallOrObjectAheadOrWhereTheWallBehindItEnds) {
    const Ref<Agent> player = startInArena("Soldier");
    gc->levelTheme = 1;
    const Ref<Tube> tube = spawnObject("Tube", at(-15, 0), "E").as<Tube>();
    runFrames(2);
    tube->Trap(player);
    ASSERT_EQ(tube->movementDirection, "N");
    // Limits are only searched once the moving tube lays out its zone again.
    EXPECT_FLOAT_EQ(tube->northLimit, 99999);
    tube->ToggleFunctional();
    tube->ToggleFunctional();
    ASSERT_TRUE(tube->functional());
    // The north wall stops the track one tile short of it; so does the south wall.
    EXPECT_NEAR(tube->northLimit, at(0, 14).y, 1e-3f);
    EXPECT_NEAR(tube->southLimit, at(0, -15).y, 1e-3f);
    EXPECT_TRUE(tube->myBlockerMoving1);
    EXPECT_TRUE(tube->myBlockerMoving2);
    ASSERT_TRUE(tube->movingDanger);
    EXPECT_NEAR(tube->movingDanger->node()->position().y, (at(0, 14).y + at(0, -15).y) / 2, 1e-3f);

    // A gap in the wall behind ends the track at the last wall before it, and a machine in the way ends it a tile
    // short.
    const Vec2 gap = at(-16, 6);
    gc->tileInfo->DestroyWallTileAtPosition(gap.x, gap.y);
    ASSERT_TRUE(spawnObject("Refrigerator", at(-15, -5)));
    runFrames(2);
    tube->ToggleFunctional();
    tube->ToggleFunctional();
    EXPECT_NEAR(tube->northLimit, at(0, 5).y, 1e-3f);
    EXPECT_FALSE(tube->myBlockerMoving1);
    ASSERT_TRUE(tube->myBlockerMoving2);
    EXPECT_NEAR(tube->southLimit, tube->myBlockerMoving2->position().y + 0.64f, 1e-3f);
    EXPECT_NEAR(tube->southLimit, at(0, -4).y, 0.2f);

    // It slides between the two and turns at each.
    float highest = -99999;
    float lowest = 99999;
    for (int frame = 0; frame < 600; ++frame) {
        runFrames(1);
        highest = std::max(highest, tube->tr->position().y);
        lowest = std::min(lowest, tube->tr->position().y);
    }
    EXPECT_NEAR(highest, tube->northLimit, 0.2f);
    EXPECT_NEAR(lowest, tube->southLimit, 0.2f);
    expectGuards(0);
}

TEST_F(TubeTest, AWallTrapsPictureStaysUprightAndSitsLowerWhenItFacesSouth) {
    startInArena("Soldier");
    gc->levelTheme = 1;
    const struct {
        const char* facing;
        Vec3 offset;
    } rows[] = {{"N", {0, 0, -0.16f}}, {"S", {0, -0.16f, 0}}, {"E", {}}, {"W", {}}};
    for (const char* kind : {"Tube", "FireballSpitter"}) {
        for (const auto& row : rows) {
            const Ref<ObjectReal> trap = spawnObject(kind, at(0, 0), row.facing);
            runFrames(3);
            const Vec3 offset = trap->objectSprite->node()->position() - trap->tr->position();
            EXPECT_NEAR(offset.x, row.offset.x, 0.001f) << kind << " " << row.facing;
            EXPECT_NEAR(offset.y, row.offset.y, 0.001f) << kind << " " << row.facing;
            EXPECT_NEAR(offset.z, row.offset.z, 0.001f) << kind << " " << row.facing;
            EXPECT_FLOAT_EQ(trap->objectSprite->node()->rotation(), 0) << kind << " " << row.facing;
            trap->RemoveMe();
            runFrames(1);
        }
    }
    expectGuards(0);
}

}  // namespace
}  // namespace gorvanth
