// A player's suicide in the running game.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, ASuicideKillsThePlayerOnceAndASecondWaitsForItToLiveAgain) {
    const Ref<Agent> player = startInArena("Soldier");
    player->Suicide();
    runFrames(2);
    EXPECT_TRUE(player->dead());
    EXPECT_TRUE(player->suicided);
    EXPECT_EQ(player->deathMethod, "Suicide");
    EXPECT_EQ(player->deathKiller, "Self");

    player->Suicide();
    EXPECT_TRUE(player->suiciding) << "the second waits instead of killing again";
}

}  // namespace
}  // namespace gorvanth
