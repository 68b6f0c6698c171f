// An agent's after-frame work, seen in the running game.
#include <cmath>

#include "agents/agent.h"
#include "agents/ai/brain_update.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// The shake is read as the gap between the sprite container and the body's own transform, so it
// concerns only the drawn picture and not where the agent stands.
TEST_F(GameTest, ABittenBodyShakesUntilItsBiterIsGone) {
    startInArena();
    const Ref<Agent> bitten = spawnAgent("Slum", at(2));
    const Ref<Agent> biter = spawnAgent("Slum", at(4));
    // Physics is switched off so that the simulation cannot push the body about during the count.
    bitten->rigidBody2D->setSimulated(false);
    bitten->SetGettingBitByAgent(biter);
    // Runs 20 frames and counts those where the sprite sits more than 0.0001 to the left or right
    // of the body; vertical offset is not counted.
    const auto shakenFrames = [&] {
        int shaken = 0;
        for (int frame = 0; frame < 20; ++frame) {
            runFrames(1);
            const float off = bitten->agentSpriteContainer->position().x - bitten->tr->position().x;
            shaken += std::abs(off) > 0.0001F ? 1 : 0;
        }
        return shaken;
    };
    // More than half the frames must be displaced, which leaves room for frames where the offset
    // happens to fall near zero.
    EXPECT_GT(shakenFrames(), 10);
    destroy(biter->node());
    // One frame passes before counting again, so the loss of the biter can take effect; after that
    // not a single shaken frame is allowed.
    runFrames(1);
    EXPECT_EQ(shakenFrames(), 0) << "nobody holds it any more";
}

/// Lays plain wall, or clears it, on the square of tiles around a spot, in the tile records only.
void layWalls(Vec2 middle, wallMaterialType material) {
    // Covers nine tiles, the middle one included, with centres 0.64 apart: dx = -1, dy = 1 reaches
    // the tile 0.64 to the left and 0.64 up.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            gc->tileInfo->GetTileData(middle + Vec2(dx * 0.64F, dy * 0.64F))->wallMaterial = material;
        }
    }
}

// Three cases share one spot: a ring with a gap, a closed ring of normal wall, and a closed ring
// of border wall. The person goes back to the landing position in the last two.
TEST_F(GameTest, APersonStuckInsideWallIsPutBackWhereItLastLandedUnlessOneTileAroundIsOpen) {
    startInArena();
    const Ref<Agent> person = spawnAgent("Slum", at(4));
    person->rigidBody2D->setSimulated(false);
    person->brainUpdate->collidersEnabled = true;
    const Vec2 safe = at(-4);
    // Each case starts with the timer at zero and the landing spot set again. The first case ends
    // with timeInWall at 10 or more, so without the reset the next would begin with that time
    // already counted.
    const auto stuckFor = [&](int frames) {
        person->mostRecentLandPosLight2 = Vec3(safe.x, safe.y, 0);
        person->timeInWall = 0;
        place(person, at(4));
        runFrames(frames);
    };

    layWalls(at(4), wallMaterialType::Normal);
    // The opening is the diagonal neighbour, one tile across and one up from the person, so a
    // corner tile is enough to count as a way out.
    gc->tileInfo->GetTileData(at(5, 1))->wallMaterial = wallMaterialType::None;
    stuckFor(12);
    EXPECT_EQ(distance(person->tr->position().xy(), at(4)), 0) << "one open tile beside it is a way out";
    // The timer shows that the person did count as stuck, so it stayed put because of the gap and
    // not because the wall went unnoticed.
    EXPECT_GE(person->timeInWall, 10);
    EXPECT_TRUE(person->overWall);

    // Laying the whole square again closes the gap from the first case; the same 12 frames now end
    // at the landing spot.
    layWalls(at(4), wallMaterialType::Normal);
    stuckFor(12);
    EXPECT_LT(distance(person->tr->position().xy(), safe), 0.01F);

    layWalls(at(4), wallMaterialType::Border);
    stuckFor(30);
    EXPECT_EQ(distance(person->tr->position().xy(), at(4)), 0) << "a border wall holds it a full second first";
    // These frames follow on from the previous 30 without a reset, since stuckFor is not used
    // here: 70 frames in the wall altogether.
    runFrames(40);
    EXPECT_LT(distance(person->tr->position().xy(), safe), 0.01F);
    layWalls(at(4), wallMaterialType::None);
}

TEST_F(GameTest, WaterHurtsARobotTwiceAsHardInDeepWaterThanSpilledAndLowHealthSoftensOnlyTheDeep) {
    startInArena();
    const Ref<Agent> robot = spawnAgent("CopBot", at(4, -4));
    robot->rigidBody2D->setSimulated(false);
    // Each row gives the health lost over two seconds: deep water takes 4, or 2 under LowHealth,
    // and spilled water takes 2 either way.
    const struct {
        bool deep;
        bool lowHealth;
        float lostInTwoSeconds;
    } cases[] = {{true, false, 4}, {true, true, 2}, {false, false, 2}, {false, true, 2}};
    // The rows share one robot and one set of tiles, so each pass sets the challenge, both water
    // flags, the timer and the health anew.
    for (const auto& row : cases) {
        if (row.lowHealth) {
            gc->challenges->add("LowHealth");
        } else {
            gc->challenges->remove("LowHealth");
        }
        // A pool three tiles wide, reaching below the robot, so that no shore is near enough to hop out at.
        for (int dx = -1; dx <= 1; ++dx) {
            // Four rows, from two tiles below the robot to one above: with the robot at (4, -4)
            // the pool spans x 3 to 5 and y -6 to -3.
            for (int dy = -2; dy <= 1; ++dy) {
                const Shared<TileData> tile = gc->tileInfo->GetTileData(at(4 + dx, -4 + dy));
                tile->water = row.deep;
                tile->spillWater = !row.deep;
            }
        }
        robot->oma->setUnderWater(row.deep);
        robot->timeInWater = 0;
        robot->health = robot->healthMax;
        // The extra 0.05 seconds carries the run past the two-second mark, so that damage due at
        // that moment is included.
        runFor(2.05s);
        EXPECT_FLOAT_EQ(robot->healthMax - robot->health, row.lostInTwoSeconds)
            << (row.deep ? "deep" : "spilled") << (row.lowHealth ? " under LowHealth" : "");
        EXPECT_EQ(robot->deathMethod, "Water");
    }
}

TEST_F(GameTest, APersonsMarkerShowsWhetherItSidesWithThePlayerOrAgainstAndNothingElse) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> person = spawnAgent("Slum", at(3));
    person->rigidBody2D->setSimulated(false);
    const struct {
        const char* relation;
        relStatus shown;
    } cases[] = {
        {"Hateful", relStatus::Hostile},  {"Aligned", relStatus::Aligned}, {"Submissive", relStatus::Aligned},
        {"Friendly", relStatus::Neutral}, {"Loyal", relStatus::Aligned},   {"Neutral", relStatus::Neutral},
    };
    // Six relations fold into three markers: Aligned, Submissive and Loyal share one, Hateful has
    // the hostile one, and Friendly and Neutral leave the marker switched off.
    for (const auto& row : cases) {
        person->relationships->SetRel(player, row.relation);
        runFrames(3);
        EXPECT_EQ(person->identifierRel, row.shown) << row.relation;
        EXPECT_EQ(person->playerIdentifier->activeSelf(), row.shown != relStatus::Neutral) << row.relation;
        if (row.shown != relStatus::Neutral) {
            const Sprite* ring = person->playerIdentifier->get<SpriteRenderer>()->sprite();
            ASSERT_NE(ring, nullptr);
            EXPECT_EQ(ring->name,
                      row.shown == relStatus::Hostile ? "PlayerIdentifierHostile" : "PlayerIdentifierAligned");
        }
    }
    // The last row left the person Neutral, with no marker to hide. Making it Hateful again means
    // that only invisibility can account for the marker being off.
    person->relationships->SetRel(player, "Hateful");
    person->SetInvisible(true);
    runFrames(3);
    EXPECT_FALSE(person->playerIdentifier->activeSelf()) << "an invisible enemy gives itself away by no marker";
}

}  // namespace
}  // namespace gorvanth
