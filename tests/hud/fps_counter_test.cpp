// The frame counter.
#include "hud/widgets/fps_counter.h"

#include "engine/ui/label.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, TheFrameCounterShowsTheRateOnlyWhileTheOptionIsOn) {
    startInArena("Soldier");
    FPSCounter& counter = *gc->fpsCounter;
    runFor(1s);
    EXPECT_EQ(counter.myText->text, "");
    gc->showFPS = true;
    const int frames = Time::frameCount();
    runFor(1s);
    const int rate = Time::frameCount() - frames;
    // A reading counts the frames since the last one over a time that keeps the last one's remainder.
    EXPECT_GE(counter.myFPS, rate * 0.9);
    EXPECT_LE(counter.myFPS, rate + 1);
    EXPECT_EQ(counter.myText->text, fmt::format("{}", counter.myFPS));
}

}  // namespace
}  // namespace gorvanth
