// The soak's scripted player, on a floor of the real game: where it means to walk.
#include "soak/scripted_player.h"

#include <gtest/gtest.h>

#include "level/spawner_main.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

class ScriptedPlayerTest : public GameTest {
protected:
    Ref<Agent> player = startInArena("Hobo");
};

/// A pit lies two tiles east of where the player starts each time. Whatever its seed, the scripted player wanders
/// about it and never walks in; only the game may knock it in, and nothing here does.
TEST_F(ScriptedPlayerTest, AScriptedPlayerWandersAboutAPitAndNeverWalksIntoIt) {
    gc->spawnerMain->SpawnHole({}, Vec3(at(3.5F)), {3, 3, 1}, 0, false, false);
    runFrames(2);
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        place(player, at(0));
        soak::ScriptedPlayer scripted(1, soak::ScriptedPlayer::Device::Keyboard, seed);
        int falls = 0;
        bool fallen = false;
        for (int frame = 0; frame < 600; ++frame) {
            scripted.act();
            runFrames(1);
            falls += player->FellInHole() && !fallen;
            fallen = player->FellInHole();
        }
        scripted.release();
        runFrames(2);
        EXPECT_EQ(falls, 0) << "seed " << seed;
        if (fallen || player->dead()) {
            ASSERT_TRUE(runUntil([&] { return !player->FellInHole(); }, 3s));
        }
    }
}

}  // namespace
}  // namespace gorvanth
