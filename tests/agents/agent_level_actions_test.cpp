// A player's suicide in the running game.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// The second call comes while the player is already dead, and the suiciding flag is checked with
// no frame run in between, so the call itself must set it.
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

TEST_F(GameTest, ACoopSuicideTakesALivingSecondPlayerAlongAndMakesADeadOneWait) {
    // Each pass starts a new arena, so the death in one case does not carry into the other.
    for (const bool secondDead : {false, true}) {
        SCOPED_TRACE(secondDead ? "second player dead" : "second player alive");
        const Ref<Agent> player = startInArena("Soldier", {.players = 2});
        const Ref<Agent> second = gc->playerAgent2;
        ASSERT_TRUE(second);
        if (secondDead) {
            // Takes away one more than the health left, ending at -1 whatever it was: from 100 the
            // change is -101.
            second->statusEffects->ChangeHealth(-1 - second->health);
            runFrames(2);
            ASSERT_TRUE(second->dead());
        }
        player->Suicide();
        runFrames(2);
        EXPECT_TRUE(player->suicided);
        EXPECT_EQ(player->deathMethod, "Suicide");
        // The two flags are opposites here: a living second player has suicided, a dead one is
        // still suiciding and keeps its earlier cause of death.
        EXPECT_EQ(second->suicided, !secondDead);
        EXPECT_EQ(second->suiciding, secondDead) << "a dead second player waits to live again";
        EXPECT_EQ(second->deathMethod == "Suicide", !secondDead);
    }
}

}  // namespace
}  // namespace gorvanth
