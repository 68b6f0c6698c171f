/*
 * Bursts a pipe with damage and follows its flames and danger zone through switching off and on
 * again. Flames are counted from the game's bullet list, so each count is a snapshot of what is in
 * the air at that moment.
 */
#include "world/objects/hazards/pipe.h"

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "core/game_controller.h"
#include "support/game_test.h"
#include "weapons/bullet.h"

namespace gorvanth {
namespace {

/// The arena has no other source of flame.
int flamesInFlight() {
    int count = 0;
    for (const Ref<Bullet>& bullet : gc->bulletList) {
        // An empty handle in the list counts as nothing.
        count += bullet && bullet->bulletType == bulletStatus::Fire ? 1 : 0;
    }
    return count;
}

TEST_F(GameTest, APipeBurstsAtFiveDamageInAllAndSpewsFlameUntilSwitchedOff) {
    const Ref<Agent> player = startInArena();
    gc->levelTheme = 0;
    const Ref<Pipe> elsewhere = spawnObject("Pipe", at(-6, 6), "E").as<Pipe>();
    // The spawn still returns a handle, but under this level theme the pipe is no longer among the
    // floor's objects.
    EXPECT_FALSE(gc->objectRealList.contains(elsewhere));

    gc->levelTheme = 1;
    const Ref<Pipe> pipe = spawnObject("Pipe", at(-6, 2), "E").as<Pipe>();
    ASSERT_TRUE(gc->objectRealList.contains(pipe));
    pipe->DamagedObject(player, 4);
    EXPECT_EQ(pipe->state(), 0);
    pipe->DamagedObject(player, 6);
    EXPECT_EQ(pipe->state(), 1);
    ASSERT_TRUE(pipe->myBlocker);
    ASSERT_TRUE(pipe->dangerHelper->danger);
    EXPECT_TRUE(pipe->dangerHelper->danger->noFlee);
    runFor(0.5s);
    EXPECT_GT(flamesInFlight(), 3);
    EXPECT_FALSE(pipe->destroying);

    pipe->MakeNonFunctional({});
    EXPECT_FALSE(pipe->functional());
    EXPECT_FALSE(pipe->dangerHelper->danger);
    // Flames already in the air outlive the switch, so they get two seconds to burn out.
    runFor(2s);
    EXPECT_EQ(flamesInFlight(), 0);

    pipe->MakeFunctional();
    EXPECT_TRUE(pipe->dangerHelper->danger);
    runFor(0.3s);
    EXPECT_GT(flamesInFlight(), 0);
}

}  // namespace
}  // namespace gorvanth
