/*
 * Puts a turret and a camera into an arena and checks how fast the turret fires, whom it counts as
 * an opponent and how much damage breaks it. Each test builds the scene with guardedRoom, which
 * also leaves the camera in cam, empty until then, for the test that switches it off. shotsDuring
 * then steps the game frame by frame and counts the turret's shots from gc->bulletList.
 */
#include "world/objects/hazards/turret.h"

#include <unordered_set>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "support/game_test.h"
#include "weapons/bullet.h"
#include "world/objects/machines/security_cam.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

class TurretTest : public GameTest {
protected:
    /// A camera on the arena's west side looking east at the player, and a turret of its room above it.
    Ref<Turret> guardedRoom(Ref<Agent> player) {
        for (float east = -kArenaRadius; east <= kArenaRadius; ++east) {
            for (float north = -kArenaRadius; north <= kArenaRadius; ++north) {
                gc->tileInfo->GetTileData(at(east, north))->floorMaterial = floorMaterialType::Normal;
            }
        }
        place(player, at(4, 0));
        runFrames(2);
        const Ref<Turret> turret = spawnObject("Turret", at(0, 3), "S").as<Turret>();
        // The chunk is read only after the player has been moved and two frames have run, so
        // turret and camera both get the chunk of the player's new spot.
        turret->setStartingChunk(player->curTileData->chunkID);
        cam = spawnObject("SecurityCam", at(0, 0), "E").as<SecurityCam>();
        cam->setStartingChunk(player->curTileData->chunkID);
        cam->setTargets("Everyone");
        runFrames(5);
        // The camera may have turned during the five frames, so it is stopped and set back to its
        // first rotation; what it sees then no longer depends on timing.
        cam->rotatingCamera = false;
        cam->tr->setRotation(cam->initialRotation());
        return turret;
    }

    /// The turret's shots fired in that time, with its target held where it stands against the shots' knock-back.
    int shotsDuring(Ref<Turret> turret, Duration duration, Ref<Agent> pinned = {}) {
        const Vec2 spot = pinned ? pinned->tr->position().xy() : Vec2{};
        // Bullets come from a pool, so a shot is one that was not flying a frame before.
        std::unordered_set<Ref<Bullet>> flying;
        // Bullets already in the air are noted first, so shots from before the count began are
        // left out.
        for (const Ref<Bullet>& bullet : gc->bulletList) {
            if (bullet && bullet->objectReal == Ref<ObjectReal>(turret)) {
                flying.insert(bullet);
            }
        }
        int shots = 0;
        // Counts 60 frames to the second: 3 s gives 180 steps.
        for (int frame = 0; frame < static_cast<int>(duration.count() * 60); ++frame) {
            if (pinned) {
                place(pinned, spot);
            }
            runFrames(1);
            std::unordered_set<Ref<Bullet>> now;
            for (const Ref<Bullet>& bullet : gc->bulletList) {
                if (bullet && bullet->objectReal == Ref<ObjectReal>(turret)) {
                    now.insert(bullet);
                    // A bullet in flight over several frames counts once. As the set is replaced
                    // after each frame, a pooled bullet counts again once it has been missing for
                    // a frame.
                    shots += flying.contains(bullet) ? 0 : 1;
                }
            }
            flying = now;
        }
        return shots;
    }

    Ref<SecurityCam> cam;
};

TEST_F(TurretTest, ItFiresEveryThreeTenthsOfASecondAtWhomItsCameraSees) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Turret> turret = guardedRoom(player);
    const float healthBefore = player->health;
    EXPECT_EQ(turret->targets(), "NonOwners");
    ASSERT_TRUE(runUntil([&] { return static_cast<bool>(turret->opponent); }, 3s));
    EXPECT_EQ(turret->opponent, player);
    const int shots = shotsDuring(turret, 3s);
    // 3 s at 0.3 s a shot makes 10; one more or less depends on where the count begins within the
    // rhythm.
    EXPECT_GE(shots, 9);
    EXPECT_LE(shots, 11);
    EXPECT_LT(player->health, healthBefore);

    // Switched off, or with nobody in the camera's view, it holds its fire.
    turret->ToggleFunctional();
    EXPECT_EQ(shotsDuring(turret, 1s), 0);
    turret->ToggleFunctional();
    cam->MakeNonFunctional(nullptr);
    runFor(0.5s);
    EXPECT_EQ(shotsDuring(turret, 1s), 0);
    expectGuards(0);
}

TEST_F(TurretTest, FromTheTenthFloorOnItIsTheFasterAndTougherKind) {
    const Ref<Agent> player = startInArena("Soldier");
    // Set before guardedRoom, so the turret is spawned on a floor that already counts as the
    // tenth.
    gc->sessionDataBig->curLevelEndless = 10;
    player->statusEffects->AddStatusEffect("Invincible");
    const Ref<Turret> turret = guardedRoom(player);
    EXPECT_TRUE(turret->superTurret);
    EXPECT_EQ(turret->damageThreshold(), 30);
    ASSERT_TRUE(runUntil([&] { return static_cast<bool>(turret->opponent); }, 3s));
    const int shots = shotsDuring(turret, 3s, player);
    // One shot every 0.2 s, rounded up to whole frames.
    EXPECT_GE(shots, 13);
    // At 60 frames a second 0.2 s is 12 frames, which gives 15 shots in 180 frames. If rounding
    // makes it 13 frames, 180 / 13 leaves 13 or 14, hence the lower bound.
    EXPECT_LE(shots, 16);
    expectGuards(0);
}

TEST_F(TurretTest, ItsTargetRuleDecidesWhoCounts) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Turret> turret = guardedRoom(player);
    const Ref<Agent> local = spawnAgent("Slum", at(2, -2));
    local->ownerID = turret->owner();
    // Only the local shares the turret's owner and is given its chunk; the stranger must count
    // under "NonOwners" and "Everyone" without being given that chunk.
    local->setStartingChunk(turret->startingChunk());
    const Ref<Agent> stranger = spawnAgent("Slum", at(2, -3));
    stranger->ownerID = turret->owner() + 1;
    const struct {
        const char* rule;
        bool local;
        bool stranger;
    } cases[] = {{"NonOwners", false, true}, {"Owners", true, false}, {"Everyone", true, true}};
    for (const auto& [rule, localCounts, strangerCounts] : cases) {
        turret->setTargets(rule);
        EXPECT_EQ(turret->isOpponent(local, false), localCounts) << rule;
        EXPECT_EQ(turret->isOpponent(stranger, false), strangerCounts) << rule;
    }
    // The loop ended on "Everyone", under which the stranger just counted, so being a ghost is all
    // that rules it out here.
    stranger->ghost = true;
    EXPECT_FALSE(turret->isOpponent(stranger, false));
    expectGuards(0);
}

TEST_F(TurretTest, FifteenDamageBreaksIt) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Turret> turret = guardedRoom(player);
    turret->DamagedObject(player, 14);
    runFrames(2);
    EXPECT_FALSE(turret->destroying);
    turret->DamagedObject(player, 15);
    runFrames(2);
    // Either state will do, as two frames may end while the turret is still breaking up.
    EXPECT_TRUE(turret->destroying || turret->destroyed());
}

}  // namespace
}  // namespace gorvanth
