// Bullets that meet in flight: water puts out fire, and the water cannon's stream spares its own shooter's flames.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "level/spawner_main.h"
#include "support/game_test.h"
#include "weapons/bullet.h"
#include "weapons/bullet_hitbox.h"

namespace gorvanth {
namespace {

// Each row puts two bullets on one spot and calls the mover's hit handler directly, so the result
// needs no flight or physics contact.
TEST_F(GameTest, WaterMeetingFireInFlightPutsOutTheFireButTheCannonsStreamSparesItsOwnShootersFlames) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> stranger = spawnAgent("Soldier", at(4, 4));
    stranger->SetBrainActive(false);
    runFrames(2);

    using enum bulletStatus;
    // The first two rows differ only in who shot the flames: Water2 spares its own shooter's and
    // ends a stranger's. Plain Water ends even its own shooter's, and the last row has the fire as
    // mover, so there the mover ends.
    const struct {
        const char* meeting;
        bulletStatus mover;
        bulletStatus met;
        bool sameShooter;
        bool moverEnds;
        bool metEnds;
    } rows[] = {
        {"a cannon stream meets its own shooter's flames", Water2, Fire, true, false, false},
        {"a cannon stream meets someone else's flames", Water2, Fire, false, false, true},
        {"a water bullet meets its own shooter's flames", Water, Fire, true, false, true},
        {"flames meet someone else's water bullet", Fire, Water, false, true, false},
    };
    for (const auto& row : rows) {
        // The mover is always the player's; sameShooter only picks who fires the other bullet.
        const Ref<Bullet> mover = gc->spawnerMain->SpawnBullet({at(0, -3), 0}, row.mover, player);
        const Ref<Bullet> met =
            gc->spawnerMain->SpawnBullet({at(0, -3), 0}, row.met, row.sameShooter ? player : stranger);
        ASSERT_TRUE(mover && met) << row.meeting;
        mover->bulletHitboxScript->HitObject(met->bulletHitboxScript->node(), false);
        EXPECT_EQ(mover->destroying, row.moverEnds) << row.meeting;
        EXPECT_EQ(met->destroying, row.metEnds) << row.meeting;
        // At least one bullet outlives every meeting, so both are destroyed before the next pair
        // spawns here.
        for (const Ref<Bullet> bullet : {mover, met}) {
            bullet->DestroyMe(true);
        }
        runFrames(2);
    }
}

}  // namespace
}  // namespace gorvanth
