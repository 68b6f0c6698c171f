// The fire traps of the industrial districts: the spewer, the fireball spitter and the flame grate.
#include <unordered_set>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "core/game_controller.h"
#include "engine/physics/collider.h"
#include "level/spawner_main.h"
#include "support/game_test.h"
#include "weapons/bullet.h"
#include "weapons/fire.h"
#include "world/objects/hazards/fire_spewer.h"
#include "world/objects/hazards/fireball_spitter.h"
#include "world/objects/hazards/flame_grate.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

class FireTrapsTest : public GameTest {
protected:
    /// The projectiles of that kind that the object fired in that time.
    int shotsDuring(Ref<ObjectReal> source, bulletStatus kind, Duration duration) {
        // Bullets come from a pool, so a shot is one that was not flying a frame before.
        std::unordered_set<Ref<Bullet>> flying;
        for (const Ref<Bullet>& bullet : gc->bulletList) {
            if (bullet && bullet->objectReal == source && bullet->bulletType == kind) {
                flying.insert(bullet);
            }
        }
        int shots = 0;
        for (int frame = 0; frame < static_cast<int>(duration.count() * 60); ++frame) {
            runFrames(1);
            std::unordered_set<Ref<Bullet>> now;
            for (const Ref<Bullet>& bullet : gc->bulletList) {
                if (bullet && bullet->objectReal == source && bullet->bulletType == kind) {
                    now.insert(bullet);
                    shots += flying.contains(bullet) ? 0 : 1;
                }
            }
            flying = now;
        }
        return shots;
    }

    static bool burning(Ref<FlameGrate> grate) { return grate->myFire && !grate->myFire->destroying(); }

    /// The fires that the object lit and that still burn.
    static int firesOf(Ref<ObjectReal> source) {
        int count = 0;
        for (const Ref<Fire>& fire : gc->firesList) {
            count += fire && fire->sourceObject == source && !fire->destroying() ? 1 : 0;
        }
        return count;
    }
};

TEST_F(FireTrapsTest, ASpewerMarksItsPathAndBlowsFireOnItsOwnCycle) {
    startInArena("Soldier");
    const Ref<FireSpewer> spewer = spawnObject("FireSpewer", at(-14, 3), "E").as<FireSpewer>();
    runFrames(3);
    EXPECT_GE(spewer->state0Time, 1);
    EXPECT_LE(spewer->state0Time, 3);
    // No wall within seven tiles: the path ends 4.56 ahead, and its tiles are dangerous to walk.
    EXPECT_NEAR(spewer->myBlockerPos.x - spewer->originalPosition.x, 4.56f, 0.01f);
    EXPECT_TRUE(gc->tileInfo->GetTileData(spewer->originalPosition.xy() + Vec2{3 * 0.64f, 0.64f})->dangerousToWalk);
    ASSERT_TRUE(spewer->dangerHelper->danger);
    EXPECT_EQ(spewer->dangerHelper->danger->dangerType, "FireSpewer");

    ASSERT_TRUE(runUntil([&] { return spewer->state() == 1; }, 4s));
    EXPECT_GT(shotsDuring(spewer, bulletStatus::Fire, 0.5s), 5);
    // Measuring its flames lays its zone again, but it keeps the one hidden agent that acts for it.
    int helpers = 0;
    for (const Ref<Agent>& agent : gc->agentList) {
        helpers += agent && agent->assignedObjectReal == spewer && !agent->dead() ? 1 : 0;
    }
    EXPECT_EQ(helpers, 1);
    EXPECT_EQ(spewer->objectAgent->assignedObjectReal, spewer);
    ASSERT_TRUE(runUntil([&] { return spewer->state() == 0; }, 4s));

    spewer->ToggleFunctional();
    EXPECT_FALSE(spewer->functional());
    EXPECT_EQ(shotsDuring(spewer, bulletStatus::Fire, 4s), 0);
    spewer->ToggleFunctional();
    EXPECT_TRUE(spewer->functional());
    expectGuards(0);
}

TEST_F(FireTrapsTest, ASpewerSetOffAsATrapStartsAtOnceAndSlidesAlongItsWall) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<FireSpewer> spewer = spawnObject("FireSpewer", at(-14, 3), "E").as<FireSpewer>();
    runFrames(3);
    const float startY = spewer->tr->position().y;
    spewer->Trap(player);
    EXPECT_EQ(spewer->state(), 1);
    EXPECT_EQ(spewer->movementDirection, "N");
    runFor(0.5s);
    EXPECT_NEAR(spewer->tr->position().y - startY, 1.5f, 0.1f);
    expectGuards(0);
}

TEST_F(FireTrapsTest, ASpewersPathEndsAtTheFirstWallButNeverBeyondSevenTiles) {
    startInArena("Soldier");
    struct Row {
        int wallTilesAhead;
        float pathLength;
    };
    // The seventh probe reaches 0.08 into the seventh tile, and that is where the path ends, wall or no wall.
    int line = -6;
    for (const Row row : {Row{2, 2 * 0.64f}, Row{5, 5 * 0.64f}, Row{7, 4.56f}}) {
        const Vec2 wall = at(-14 + static_cast<float>(row.wallTilesAhead), static_cast<float>(line));
        gc->tileInfo->BuildWallTileAtPosition(wall.x, wall.y, wallMaterialType::Normal);
        const Ref<FireSpewer> spewer =
            spawnObject("FireSpewer", at(-14, static_cast<float>(line)), "E").as<FireSpewer>();
        runFrames(3);
        EXPECT_NEAR(spewer->myBlockerPos.x - spewer->originalPosition.x, row.pathLength, 0.01f) << row.wallTilesAhead;
        line += 4;
    }
    expectGuards(0);
}

TEST_F(FireTrapsTest, ASpewerSetOffAfterItHasBurnedSlidesBetweenTheEndsOfItsWall) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<FireSpewer> spewer = spawnObject("FireSpewer", at(-14, 3), "E").as<FireSpewer>();
    ASSERT_TRUE(runUntil([&] { return spewer->state() == 1; }, 4s));
    runFrames(2);
    ASSERT_NE(spewer->particleStoppingPoint, Vec3{});
    spewer->Trap(player);
    runFrames(2);
    // The run along the wall was measured though its flames were not measured again.
    EXPECT_LT(spewer->limit1(), at(0, kArenaRadius + 2).y);
    EXPECT_GT(spewer->limit1(), at(0, 3).y);
    EXPECT_GT(spewer->limit2(), at(0, -kArenaRadius - 2).y);
    EXPECT_LT(spewer->limit2(), at(0, 3).y);
    // Its zone spans the whole run, in front of its wall, over the flames.
    const Ref<Danger> zone = spewer->movingDanger;
    ASSERT_TRUE(zone);
    const Vec2 centre = zone->node()->position().xy();
    const Vec2 size = zone->get<BoxCollider>()->size();
    EXPECT_NEAR(size.y, spewer->limit1() - spewer->limit2(), 0.01f);
    EXPECT_GE(centre.x - size.x / 2, spewer->originalPosition.x);
    EXPECT_LE(centre.x - size.x / 2, spewer->originalPosition.x + 0.64f);
    // It turns at each end of its run, overshooting by no more than a frame's travel.
    float lowest = centre.y;
    float highest = centre.y;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        runFrames(1);
        lowest = std::min(lowest, spewer->tr->position().y);
        highest = std::max(highest, spewer->tr->position().y);
    }
    EXPECT_NEAR(highest, spewer->limit1(), 0.1f);
    EXPECT_NEAR(lowest, spewer->limit2(), 0.1f);
    expectGuards(0);
}

TEST_F(FireTrapsTest, OnlineAThingThatTookItselfOffTheFloorEndsNoSpewersRun) {
    const Ref<Agent> player = startInArena("Soldier", {.hostLan = 0});
    ASSERT_TRUE(gc->multiplayerMode);
    // Two spewers on lines of their own, each with a plant three tiles up its line. Online a thing that takes itself
    // off stays in the world until the end of its frame, and one plant does so in the frame in which its spewer is
    // set off and measures its run.
    const Ref<FireSpewer> blocked = spawnObject("FireSpewer", at(-10, -8), "E").as<FireSpewer>();
    const Ref<FireSpewer> free = spawnObject("FireSpewer", at(-14, 3), "E").as<FireSpewer>();
    ASSERT_TRUE(runUntil(
        [&] { return blocked->particleStoppingPoint != Vec3{} && free->particleStoppingPoint != Vec3{}; }, 8s));
    const Ref<ObjectReal> standing = spawnObject("Plant", {blocked->originalPosition.x, at(0, -5).y});
    const Ref<ObjectReal> leaving = spawnObject("Plant", {free->originalPosition.x, at(0, 6).y});
    runFrames(2);
    leaving->RemoveMe();
    blocked->Trap(player);
    free->Trap(player);
    EXPECT_LT(blocked->limit1(), standing->tr->position().y);
    EXPECT_GT(blocked->limit1(), blocked->originalPosition.y);
    EXPECT_GT(free->limit1(), at(0, 6).y);
    EXPECT_LT(free->limit1(), at(0, kArenaRadius + 2).y);
    expectGuards(0);
}

TEST_F(FireTrapsTest, DamageToASpewerAddsUpToFifteen) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<FireSpewer> spewer = spawnObject("FireSpewer", at(-14, 3), "E").as<FireSpewer>();
    EXPECT_TRUE(spewer->damageAccumulates());
    spewer->DamagedObject(player, 14);
    runFrames(2);
    EXPECT_FALSE(spewer->destroying);
    spewer->DamagedObject(player, 15);
    runFrames(2);
    EXPECT_TRUE(spewer->destroying || spewer->destroyed());
}

TEST_F(FireTrapsTest, ASpitterSpitsAFireballEveryTwoSecondsOnlyInTheIndustrialDistricts) {
    const Ref<Agent> player = startInArena("Soldier");
    gc->levelTheme = 0;
    const Ref<ObjectReal> elsewhere = spawnObject("FireballSpitter", at(-14, -3), "E");
    EXPECT_FALSE(elsewhere->go->activeSelf() && gc->objectRealList.contains(elsewhere));

    gc->levelTheme = 1;
    const Ref<FireballSpitter> spitter = spawnObject("FireballSpitter", at(-14, 5), "E").as<FireballSpitter>();
    ASSERT_TRUE(spitter->myBlocker);
    const int shots = shotsDuring(spitter, bulletStatus::Fireball, 5s);
    EXPECT_GE(shots, 2);
    EXPECT_LE(shots, 3);

    spitter->ToggleFunctional();
    spitter->ToggleFunctional();
    ASSERT_TRUE(spitter->dangerHelper->danger);
    spitter->DamagedObject(player, 199);
    runFrames(2);
    EXPECT_FALSE(spitter->destroying);
    spitter->DamagedObject(player, 200);
    runFrames(2);
    EXPECT_TRUE(spitter->destroying || spitter->destroyed());
}

TEST_F(FireTrapsTest, AGrateBurnsThreeSecondsOnAndThreeOffWhilePlayersAreNear) {
    startInArena("Soldier");
    gc->levelTheme = 1;
    const Ref<FlameGrate> grate = spawnObject("FlameGrate", at(3, 3)).as<FlameGrate>();
    ASSERT_TRUE(runUntil([&] { return burning(grate); }, 2s));
    EXPECT_EQ(grate->state(), 1);
    runFor(3.2s);
    EXPECT_FALSE(burning(grate));
    EXPECT_EQ(grate->state(), 0);
    ASSERT_TRUE(runUntil([&] { return burning(grate); }, 3.5s));

    // Switched off it goes out at once; switched on it flares up again.
    grate->ToggleFunctional();
    EXPECT_FALSE(burning(grate));
    runFor(4s);
    EXPECT_FALSE(burning(grate));
    grate->ToggleFunctional();
    runFrames(2);
    EXPECT_TRUE(burning(grate));
    expectGuards(0);
}

TEST_F(FireTrapsTest, AGrateSetOffWhileItBurnsStartsAFreshBurnWithItsOneFire) {
    const Ref<Agent> player = startInArena("Soldier");
    gc->levelTheme = 1;
    const Ref<FlameGrate> grate = spawnObject("FlameGrate", at(3, 3)).as<FlameGrate>();
    ASSERT_TRUE(runUntil([&] { return burning(grate); }, 2s));
    runFor(1s);
    grate->Trap(player);
    EXPECT_TRUE(burning(grate));
    EXPECT_EQ(firesOf(grate), 1);
    // The fresh burn lasts its 3 s from the trap, and nothing of the old one is left burning.
    runFor(2.5s);
    EXPECT_TRUE(burning(grate));
    runFor(0.7s);
    EXPECT_EQ(firesOf(grate), 0);
    expectGuards(0);
}

TEST_F(FireTrapsTest, APitBurnsForEverAndOneOfValueOneIsAnIncinerator) {
    startInArena("Soldier");
    gc->levelTheme = 1;
    for (const int kind : {2, 1}) {
        const Ref<ObjectReal> placed = gc->spawnerMain->spawnObjectReal(at(3, kind), {}, "FlameGrate");
        placed->extraVar = kind;
        runFor(8s);
        const Ref<FlameGrate> pit = placed.as<FlameGrate>();
        EXPECT_TRUE(burning(pit)) << kind;
        EXPECT_EQ(pit->state(), 0);
        EXPECT_EQ(gc->tileInfo->GetTileData(at(3, kind))->incinerator, kind == 1);
    }
    expectGuards(0);
}

}  // namespace
}  // namespace gorvanth
