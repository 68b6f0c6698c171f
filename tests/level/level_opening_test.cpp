// The first moments of a floor: the speed its challenges set, the speed-run timer, and the short start window.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/timer.h"
#include "hud/widgets/clock.h"
#include "level/load_level.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, AFloorOpensAtItsChallengesSpeedWithTheSpeedRunTimerRunning) {
    startGame({.character = "Soldier", .seed = "opening", .mutators = {"SpeedUp", "SlowDown", "SpeedRun2"}});
    ASSERT_EQ(gc->levelType, "Normal");
    EXPECT_FLOAT_EQ(gc->selectedTimeScale, 1.3F) << "speeding up wins over slowing down";
    EXPECT_FLOAT_EQ(gc->mainTimeScale, gc->selectedTimeScale);
    EXPECT_TRUE(gc->timer->myTimerOn);
    EXPECT_TRUE(gc->timer->speedRunDeath);
    runFrames(12);
    EXPECT_TRUE(gc->loadCompleteReally);
    EXPECT_FALSE(gc->loadLevel->recentlyStartedLevel) << "the start window lasts ten frames";
}

/// Unless the level's own clock has already run out and ended the floor.
TEST_F(GameTest, AtFourMinutesTheSpeedRunEndsAndBlamesTheClockForEveryPlayer) {
    for (const bool clockRanOut : {false, true}) {
        const Ref<Agent> first = startGame({.character = "Soldier", .players = 2, .mutators = {"SpeedRun2"}});
        const Ref<Agent> second = gc->player(2);
        gc->clock->reachedZero = clockRanOut;
        gc->timer->timeTakenLevel = 239.5F;
        ASSERT_TRUE(runUntil([&] { return gc->timer->reachedTimeLimit; }, 2s));
        runFrames(2);
        EXPECT_EQ(first->dead(), !clockRanOut);
        for (const Ref<Agent> player : {first, second}) {
            EXPECT_EQ(player->deathMethod == "OutOfTime", !clockRanOut) << clockRanOut;
            EXPECT_EQ(player->deathKiller == "Self", !clockRanOut) << clockRanOut;
        }
    }
}

}  // namespace
}  // namespace gorvanth
