// The first moments of a floor: the speed its challenges set, the speed-run timer, and the short start window.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/timer.h"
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

}  // namespace
}  // namespace gorvanth
