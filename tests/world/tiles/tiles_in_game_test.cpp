// The tile grid and its features on a floor that plays.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "effects/status_effects.h"
#include "engine/physics/physics.h"
#include "engine/tiles/tile_map.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "support/game_test.h"
#include "world/tiles/hole.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

class TilesInGameTest : public GameTest {
protected:
    static TileData& tileAt(Vec2 position) { return *gc->tileInfo->GetTileData(position); }

    static void build(Vec2 position) {
        gc->tileInfo->BuildWallTileAtPosition(position.x, position.y, wallMaterialType::Normal);
    }

    static bool wallColliderAt(Vec2 position) {
        return physics::overlapPoint(position).any(
            [](const Ref<Collider>& hit) { return hit->node()->tag == "Wall" && hit->enabled(); });
    }

    static int wreckageCount() {
        return gc->wreckageList.count([](const Ref<Item>& item) { return item && item->wallType == "WallBrick"; });
    }
};

TEST_F(TilesInGameTest, AWallBuiltInPlayIsShapedAndSolid) {
    startInArena();
    for (const float east : {3.0F, 4.0F, 5.0F}) {
        build(at(east, 6));
    }
    build(at(-5, 6));
    runFrames(3);

    const float widths[] = {0.52F, 0.641F, 0.52F};
    const int codes[] = {2, 1, 3};
    for (int i = 0; i < 3; i++) {
        const TileData& wall = tileAt(at(3.0F + static_cast<float>(i), 6));
        EXPECT_EQ(wall.wallTileBeforeOffset, codes[i]);
        EXPECT_FLOAT_EQ(wall.wallSize.x, widths[i]);
        EXPECT_TRUE(wall.wallCollider);

        EXPECT_TRUE(wallColliderAt(at(3.0F + static_cast<float>(i), 6)));
    }
    const TileData& lone = tileAt(at(-5, 6));
    const int x = lone.posX;
    const int y = lone.posY;
    EXPECT_EQ(gc->tileInfo->tilemapShadows->tile(x + 1, y), 9);
    EXPECT_EQ(gc->tileInfo->tilemapShadows->tile(x + 1, y + 1), 10);
    EXPECT_EQ(gc->tileInfo->tilemapShadows->tile(x, y + 1), 11);
}

TEST_F(TilesInGameTest, ABrokenWallFallsToWreckageAndLetsEverythingThrough) {
    startInArena();
    for (const float east : {3.0F, 4.0F, 5.0F}) {
        build(at(east, 6));
    }
    runFrames(3);
    const Vec2 middle = at(4, 6);
    ASSERT_TRUE(wallColliderAt(middle));
    const int before = wreckageCount();

    gc->tileInfo->DestroyWallTileAtPosition(middle.x, middle.y, {.objectPos = Vec3(middle, 0)});
    runFor(0.5s);
    EXPECT_TRUE(tileAt(middle).destroyedWall);
    EXPECT_EQ(wreckageCount() - before, 3);
    EXPECT_EQ(tileAt(at(3, 6)).wallTileBeforeOffset, 0);
    EXPECT_EQ(tileAt(at(5, 6)).wallTileBeforeOffset, 0);
    EXPECT_FALSE(wallColliderAt(middle));
    EXPECT_FALSE(physics::linecast(at(4, 5), at(4, 7), Mask::Cover));
    EXPECT_TRUE(gc->tileInfo->destroyedWalls.contains(middle));
    EXPECT_TRUE(gc->tileInfo->PossibleToWalk(gc->playerAgent, middle));
}

TEST_F(TilesInGameTest, AHealthyPersonStepsBackFromAHoleAndAFrozenOneFalls) {
    startInArena();
    const Ref<Hole> hole = gc->spawnerMain->SpawnHole({}, Vec3(at(0, -6), 0), Vec3(2, 2, 1), 0, false, false);
    runFrames(3);
    const Ref<Agent> walker = spawnAgent("Thief", at(-3, -6));
    const Ref<Agent> frozen = spawnAgent("Thief", at(3, -6));
    frozen->statusEffects->AddStatusEffect("Frozen");
    for (const Ref<Agent>& agent : {walker, frozen}) {
        agent->previousPositionTick = agent->node()->position();
        place(agent, at(0, -6) + Vec2(agent == walker ? -0.3F : 0.3F, 0));
    }
    runFrames(5);
    EXPECT_FALSE(walker->FellInHole());
    EXPECT_GT(distance(walker->node()->position().xy(), at(0, -6)), 1.0F);
    EXPECT_TRUE(frozen->FellInHole());
    EXPECT_FALSE(frozen->statusEffects->hasStatusEffect("Frozen"));
    EXPECT_EQ(hole->agentsInHole, 1);
}

}  // namespace
}  // namespace gorvanth
