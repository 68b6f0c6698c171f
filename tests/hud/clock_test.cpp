// The level clock under a time limit.
#include "hud/widgets/clock.h"

#include "core/game_controller.h"
#include "engine/ui/label.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Tests the level clock by setting its remaining time just short of a threshold, running the game
// briefly and reading back its text, colour, scale and flags. The mutator starts a countdown that
// kills at zero, while the interval harm makes the same clock restart instead.
TEST_F(GameTest, WithATimeLimitTheClockTurnsRedAtHalfAMinuteAndKillsAtZero) {
    const Ref<Agent> player = startGame({.character = "Soldier", .mutators = {"TimeLimit"}});
    Clock& clock = *gc->clock;
    ASSERT_TRUE(clock.countingDown);
    EXPECT_TRUE(clock.node()->activeInHierarchy());
    EXPECT_GE(clock.timeLeft, 130);
    EXPECT_LE(clock.timeLeft, 255);

    // 31.5 less 0.2 is 31.3, shown as 0:31 in white. Another second gives 30.3, shown as 0:30, red
    // and larger.
    clock.timeLeft = 31.5F;
    runFor(0.2s);
    EXPECT_EQ(clock.clockText->text, "0:31");
    EXPECT_EQ(clock.clockText->color, Color::white());
    EXPECT_FLOAT_EQ(clock.clockText->node()->localScale().x, 0.5F);

    runFor(1s);
    EXPECT_EQ(clock.clockText->text, "0:30");
    EXPECT_EQ(clock.clockText->color, Color::red());
    EXPECT_FLOAT_EQ(clock.clockText->node()->localScale().x, 0.75F);

    clock.timeLeft = 1.5F;
    runFor(0.4s);
    EXPECT_FALSE(player->dead());
    // By now 1.2 of the 1.5 seconds are gone. The remaining 0.3 already counts as zero, because
    // the clock runs out when its whole seconds do.
    runFor(0.8s);
    EXPECT_TRUE(clock.reachedZero);
    EXPECT_TRUE(player->dead());
    EXPECT_EQ(player->deathMethod, "OutOfTime");

    // Time added after the clock has run out is ignored.
    clock.AddMoreTime(60, false, player);
    EXPECT_EQ(clock.timeLeft, 0);
}

TEST_F(GameTest, WithoutATimeLimitThereIsNoClock) {
    startGame({.character = "Soldier"});
    EXPECT_FALSE(gc->clock->countingDown);
    EXPECT_FALSE(gc->clock->node()->activeInHierarchy());
}

// Under the harm of the intervals the clock starts again at 0:20 each time it runs out, and it goes on while the
// players stand still in time, where a time limit waits for them.
TEST_F(GameTest, TheHarmOfTheIntervalsRestartsTheClockAndAStopInTimeHoldsOnlyATimeLimit) {
    const Ref<Agent> player = startGame({.character = "Soldier", .mutators = {"TimeLimit"}});
    Clock& clock = *gc->clock;
    player->stopTime = true;
    const float limit = clock.timeLeft;
    runFor(1s);
    EXPECT_FLOAT_EQ(clock.timeLeft, limit) << "a time limit waits while every player stands still in time";

    gc->levelFeeling = "HarmAtIntervals";
    clock.StartClock();
    EXPECT_FLOAT_EQ(clock.timeLeft, 20.999F);
    EXPECT_EQ(clock.clockText->text, "");
    // Set by hand so that the countdown runs at once after StartClock.
    clock.countingDown = true;
    runFor(1s);
    EXPECT_LT(clock.timeLeft, 20.5F) << "the harm's clock runs on";
    clock.timeLeft = 0.5F;
    runFor(0.7s);
    EXPECT_FALSE(clock.reachedZero);
    // The restart from 20.999 loses at most the 0.7 seconds run, leaving at least 20.299, hence
    // 0:20.
    EXPECT_GT(clock.timeLeft, 20);
    EXPECT_EQ(clock.clockText->text, "0:20");
    player->stopTime = false;
}

}  // namespace
}  // namespace gorvanth
