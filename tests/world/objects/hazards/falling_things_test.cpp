/*
 * Tests a falling bomb, a boulder that blocks the way and a fan that moves about. The bomb's fall
 * is a routine started on gc that keeps to the game's time scale, so it is followed by letting
 * time pass. The boulder and the fan are mostly driven by direct calls to DamagedObject and
 * MyCollision.
 */
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "explosion_count.h"
#include "level/spawner_main.h"
#include "support/game_test.h"
#include "weapons/explosion.h"
#include "world/objects/hazards/bomb_falling.h"
#include "world/objects/hazards/boulder.h"
#include "world/objects/hazards/fan_moving.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, AFallingBombLandsAfterThreeSecondsOfPlayAndHangsWhileTheGameIsPaused) {
    startInArena();
    const Ref<BombFalling> bomb = gc->spawnerMain->SpawnBombFalling(Vec3(at(3, 3), 0), "Normal");
    ASSERT_TRUE(bomb);
    EXPECT_TRUE(gc->bombsFallingList.contains(bomb));
    gc->start(bomb->DropBomb(), "DropBomb");
    runFor(1.5s);
    // The height of the bomb's picture over the spot where it will land; it is near 15 when half
    // of the three seconds are over.
    const float halfway = bomb->bombImageTr->localPosition().y;
    EXPECT_NEAR(halfway, 15, 1);
    EXPECT_GT(bomb->brightness, 200);

    const float scale = gc->mainTimeScale;
    // A scale of 0 takes effect through SetTimeScale and is undone the same way. The fall has 1.5
    // s left, so the 2 s that follow would finish it if it did not wait for game time.
    gc->mainTimeScale = 0;
    gc->SetTimeScale();
    runFor(2s);
    EXPECT_NEAR(bomb->bombImageTr->localPosition().y, halfway, 0.5f);
    EXPECT_EQ(explosionsOfType("Normal"), 0);
    gc->mainTimeScale = scale;
    gc->SetTimeScale();

    // With the 1.5 s before the pause this makes 3.2 s of play, just past the three that the fall
    // takes.
    runFor(1.7s);
    EXPECT_EQ(explosionsOfType("Normal"), 1);
    EXPECT_FALSE(gc->bombsFallingList.contains(bomb));
}

TEST_F(GameTest, ABoulderTakesOneHitOfAHundredAndThenNoLongerBlocksTheWay) {
    const Ref<Agent> player = startInArena();
    const Ref<Boulder> boulder = spawnObject("Boulder", at(3, 0)).as<Boulder>();
    ASSERT_TRUE(boulder);
    for (int hit = 0; hit < 3; ++hit) {
        // Three hits of 99 come to 297, and the boulder stays whole, so hits do not add up towards
        // the 100.
        boulder->DamagedObject(player, 99);
    }
    runFor(0.5s);
    EXPECT_FALSE(boulder->destroying);
    EXPECT_TRUE(boulder->node()->find("BoulderWall")->activeInHierarchy());
    boulder->DamagedObject(player, 100);
    // No frame has run since the blow, so the wall must go within the call itself, while destroyed
    // is checked only after half a second.
    EXPECT_FALSE(boulder->node()->find("BoulderWall")->activeInHierarchy());
    runFor(0.5s);
    EXPECT_TRUE(boulder->destroyed());
}

// In the streamed world a broken rock goes back to its pool when its chunk goes, and may be handed out for another.
TEST_F(GameTest, ABrokenBoulderHandedOutAgainBlocksTheWayAsANewOneDoes) {
    const Ref<Agent> player = startInArena();
    const Ref<Boulder> boulder = spawnObject("Boulder", at(3, 0)).as<Boulder>();
    ASSERT_TRUE(boulder);
    boulder->DamagedObject(player, 100);
    runFor(3s);
    ASSERT_TRUE(boulder->destroyed());

    // The pool must hand out the very same boulder, or the checks below would look at one that had
    // never been broken.
    ASSERT_EQ(handOutAgain(boulder, at(-3, 3))->get<Boulder>(), boulder);
    runFrames(3);
    EXPECT_FALSE(boulder->destroyed());
    EXPECT_TRUE(boulder->node()->find("BoulderWall")->activeInHierarchy());
}

TEST_F(GameTest, AMovingFanCutsWhoeverItMeetsAndTurnsAtWallsButNotAtFloorThings) {
    const Ref<Agent> player = startInArena();
    const Ref<FanMoving> fan = spawnObject("FanMoving", at(0, 4)).as<FanMoving>();
    ASSERT_TRUE(fan);
    EXPECT_EQ(fan->movementDirection, "S");
    const Ref<ObjectReal> mine = spawnObject("Mine", at(8, 8));
    // The mine lies on the floor and must not turn the fan. The empty reference in the next call
    // stands for a wall and does.
    fan->MyCollision(mine);
    EXPECT_EQ(fan->movementDirection, "S");
    fan->MyCollision({});
    EXPECT_EQ(fan->movementDirection, "N");
    fan->MyCollision({});
    fan->MyCollision({});
    EXPECT_EQ(fan->movementDirection, "N");

    // Let it run down onto the player.
    fan->movementDirection = "S";
    fan->activeObject = true;
    const int health = static_cast<int>(player->health);
    EXPECT_TRUE(runUntil([&] { return player->health < health; }, 4s));
}

}  // namespace
}  // namespace gorvanth
