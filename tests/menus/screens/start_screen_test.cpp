// The desktop's and the consoles' first scene: the managers it makes, the wait for a console's platform layer, and
// the line of dots that grows while the main scene comes.
#include "menus/screens/start_screen.h"

#include "app/start.h"
#include "core/scene_lookup.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "menus/screens/warning_linear_color_space.h"
#include "platform/console_functions.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, AConsolesStartScreenWaitsForItsPlatformLayerWhileItsDotsGrowAndStartOver) {
    openTitle({});
    const Ref<StartScreen> screen = findOfType<StartScreen>();
    ASSERT_TRUE(screen);
    ASSERT_FALSE(screen->startedGame);
    // A console's scene holds the load back a few frames past its platform layer's answer.
    screen->consoleVersion = true;
    screen->timeUntilStart = -3;
    runFrames(1);
    ASSERT_TRUE(screen->consoleFunctions);
    const Label& dots = *screen->loadText;
    const struct {
        int frame;
        const char* text;
    } rows[] = {{29, ". "}, {30, ". . "}, {60, ". . . "}, {330, ". . . . . . . . . . . . "}, {331, ". "}};
    int frame = 1;
    for (const auto& row : rows) {
        runFrames(row.frame - frame);
        frame = row.frame;
        EXPECT_EQ(dots.text, row.text) << "frame " << row.frame;
    }
    EXPECT_FALSE(screen->startedGame) << "the platform layer has not answered";
    EXPECT_EQ(screen->timeUntilStart, -3);
    screen->consoleFunctions->InitializeConsoleCompleted();
    EXPECT_TRUE(screen->consoleFunctions->consoleInitialized);
    runFrames(2);
    EXPECT_FALSE(screen->startedGame);
    runFrames(1);
    EXPECT_TRUE(screen->startedGame);
    EXPECT_TRUE(runUntil([] { return gc && gc->didWaitForRealStart; }, 30s)) << "the main scene comes";
}

// The engine mixes the colours as they are stored, not on the linear scale of light, and the start screen says so.
TEST_F(GameTest, TheStartScreenWarnsWhenTheColoursAreNotMixedLinearly) {
    openTitle({});
    const Ref<WarningLinearColorSpace> warning = findOfType<WarningLinearColorSpace>();
    ASSERT_TRUE(warning && warning->warningText);
    ASSERT_NE(engine::Renderer::activeColorSpace(), engine::ColorSpace::Linear);
    runFrames(1);
    EXPECT_TRUE(warning->warningText->enabled());
}

}  // namespace
}  // namespace gorvanth
