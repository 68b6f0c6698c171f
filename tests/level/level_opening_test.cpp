// The first moments of a floor: the speed its challenges set, the speed-run timer, and the short start window.
#include "agents/agent.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "core/timer.h"
#include "effects/status_effects.h"
#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/window/screen.h"
#include "hud/main_gui.h"
#include "hud/widgets/clock.h"
#include "level/load_level.h"
#include "menus/widgets/non_clickable_gui.h"
#include "save/settings_save_data.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Both speed challenges are given at once, so the expected 1.3 settles which of them counts.
// SpeedRun2 starts the timer and also sets speedRunDeath, which the four-minute test below relies
// on.
TEST_F(GameTest, AFloorOpensAtItsChallengesSpeedWithTheSpeedRunTimerRunning) {
    startGame({.character = "Soldier", .seed = "opening", .mutators = {"SpeedUp", "SlowDown", "SpeedRun2"}});
    ASSERT_EQ(gc->levelType, "Normal");
    EXPECT_FLOAT_EQ(gc->selectedTimeScale, 1.3F) << "speeding up wins over slowing down";
    EXPECT_FLOAT_EQ(gc->mainTimeScale, gc->selectedTimeScale);
    EXPECT_TRUE(gc->timer->myTimerOn);
    EXPECT_TRUE(gc->timer->speedRunDeath);
    // Twelve frames outlast the start window by two, so the flag is read clearly after it has
    // dropped and not on the boundary.
    runFrames(12);
    EXPECT_TRUE(gc->loadCompleteReally);
    EXPECT_FALSE(gc->loadLevel->recentlyStartedLevel) << "the start window lasts ten frames";
}

TEST_F(GameTest, TheRunTimerShowsItsTimesOnTheScreen) {
    for (const int players : {1, 2}) {
        SCOPED_TRACE(players);
        startGame({.character = "Soldier", .seed = "opening", .players = players, .mutators = {"SpeedRun"}});
        runFor(2s);
        const Label& text = *gc->timer->myText;
        ASSERT_FALSE(text.text.empty());
        const Rect shown = text.node()->get<RectNode>()->screenRect();
        const Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
        // The whole box must lie on the screen, not just its corner. The pixel loop below walks
        // this same box, so it also depends on these bounds.
        EXPECT_TRUE(shown.x >= 0 && shown.y >= 0 && shown.max().x <= screen.width && shown.max().y <= screen.height)
            << shown.x << "," << shown.y << " " << shown.width << "x" << shown.height;
        // Both times, the floor's and the run's, stand whole in the label's box.
        EXPECT_EQ(text.lineCount(), 2);
        // The text's size is in the label's own units, and shown.height over the node's height
        // converts it to screen pixels. A box 50 units high that is shown 100 pixels high gives a
        // factor of 2, so text of 45 units takes 90 pixels and passes against 101. The extra pixel
        // allows for rounding.
        EXPECT_LE(text.shownSize().y * shown.height / text.node()->get<RectNode>()->height(), shown.height + 1);
        const engine::Texture picture = engine::Renderer::capture();
        int light = 0;
        for (int y = toInt(shown.y); y < toInt(shown.max().y); ++y) {
            for (int x = toInt(shown.x); x < toInt(shown.max().x); ++x) {
                // The rectangle and the picture count rows from opposite edges: on a screen 720
                // high, y 0 reads row 719.
                const engine::Rgba pixel = picture.pixel(x, Screen::height() - 1 - y);
                // The darkest channel has to pass 200, so near-white pixels count, while a strong
                // yellow such as (255, 255, 100) does not.
                light += std::min({pixel.r, pixel.g, pixel.b}) > 200 ? 1 : 0;
            }
        }
        EXPECT_GT(light, 100) << "the digits are drawn";
    }
}

// The final tally stands in front of the timer: none of the digits shows through it.
TEST_F(GameTest, TheFinalTallyCoversTheRunTimer) {
    // Two captures are compared, one with the timer's text and one without it. No frames are run
    // between them, so a pixel that differs inside the overlap is a digit showing through the
    // tally.
    const Ref<Agent> player = startGame({.character = "Soldier", .seed = "opening", .mutators = {"SpeedRun"}});
    runFor(1s);
    player->statusEffects->ChangeHealth(-1000);
    ASSERT_TRUE(runUntil([&] { return player->mainGUI->openedStatsScreen; }, 10s));
    runFor(1s);
    Label& text = *gc->timer->myText;
    ASSERT_FALSE(text.text.empty());
    const Rect timer = text.node()->get<RectNode>()->screenRect();
    const Rect tally = player->mainGUI->statsScreen->childAt(0)->get<RectNode>()->screenRect();
    // Without an overlap the loops below would visit no pixel, and a count of 0 would prove
    // nothing.
    ASSERT_TRUE(timer.overlaps(tally)) << "the timer stands where the tally opens";
    const engine::Texture withTimer = engine::Renderer::capture();
    const std::string times = text.text;
    text.node()->setActive(false);
    const engine::Texture without = engine::Renderer::capture();
    text.node()->setActive(true);
    int differing = 0;
    // The loops cover the intersection: the larger of the two minimums up to the smaller of the
    // two maximums. A timer from x 10 to 110 and a tally from 60 to 400 share columns 60 to 109.
    for (int y = toInt(std::max(timer.y, tally.y)); y < toInt(std::min(timer.max().y, tally.max().y)); ++y) {
        for (int x = toInt(std::max(timer.x, tally.x)); x < toInt(std::min(timer.max().x, tally.max().x)); ++x) {
            const int row = Screen::height() - 1 - y;
            differing += withTimer.pixel(x, row) == without.pixel(x, row) ? 0 : 1;
        }
    }
    EXPECT_EQ(differing, 0) << times;
}

/// Unless the level's own clock has already run out and ended the floor.
TEST_F(GameTest, AtFourMinutesTheSpeedRunEndsAndBlamesTheClockForEveryPlayer) {
    for (const bool clockRanOut : {false, true}) {
        const Ref<Agent> first = startGame({.character = "Soldier", .players = 2, .mutators = {"SpeedRun2"}});
        const Ref<Agent> second = gc->player(2);
        // The timer must reach its limit in both rounds. The round with this flag set therefore
        // shows that the deaths are held back, not that the timer stopped.
        gc->clock->reachedZero = clockRanOut;
        // Half a second short of the 240-second limit, so it is crossed well within the two
        // seconds allowed.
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

TEST_F(GameTest, TheHomeBaseShowsTheNuggetsAndAFloorReachedByTheElevatorRemembersIt) {
    const struct {
        int floor;
        std::string levelType;
        bool nuggets;
        bool byElevator;
    } rows[] = {{kHomeBaseFloor, "HomeBase", true, false}, {1, "Normal", false, false}, {2, "Normal", false, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.floor);
        startGame({.character = "Soldier", .seed = "opening", .floor = row.floor});
        EXPECT_EQ(gc->levelType, row.levelType);
        // This reads the display's own switch, while Canvas::shows below asks whether the count
        // can really be seen. The two can differ when something above the node is hidden, so both
        // are checked.
        EXPECT_EQ(gc->nuggetDisplay->node()->activeSelf(), row.nuggets);
        // The home base keeps the HUD out of sight, and its count of nuggets with it no longer.
        const Ref<Node> count = gc->nuggetDisplay->node()->findDeep("NuggetSlot");
        ASSERT_TRUE(count);
        EXPECT_EQ(Canvas::shows(count), row.nuggets);
        if (row.nuggets) {
            EXPECT_FALSE(Canvas::shows(gc->nonClickableGUI->node()->findDeep("HealthBarArea")));
            const Ref<Label> digits = count->getInChildren<Label>();
            ASSERT_TRUE(digits);
            EXPECT_EQ(digits->text, std::to_string(gc->sessionDataBig->nuggets));
            const Rect shown = count->get<RectNode>()->screenRect();
            const Rect screen{0, 0, engine::Screen::size().x, engine::Screen::size().y};
            // The far corner is pulled in by one pixel, so a box flush with the screen's edge
            // still counts as inside: on a screen 1280 wide, a right edge at 1280 is tested at
            // 1279.
            EXPECT_TRUE(screen.contains(shown.min()) && screen.contains(shown.max() - Vec2(1, 1)));
        }
        EXPECT_EQ(gc->loadLevel->didComeFromElevator, row.byElevator);
        // The session's flag is already down on an open floor, even on the one reached by
        // elevator. Code that runs later has to ask didComeFromElevator.
        EXPECT_FALSE(gc->sessionDataBig->comingFromElevator);
        EXPECT_FLOAT_EQ(gc->cameraScript->zoomLevel, 0.9F);
    }
}

/// Each layout has its own setting: the two-player one does not split four players, nor the four-player one two.
TEST_F(GameTest, SplitViewsOpenFurtherOutTheMorePlayersShareTheScreen) {
    // The first two rows give the other layout a different mode, so reading the wrong setting
    // would show. Three players get the same 0.6 as four. A smaller number is a wider view,
    // against 0.9 for the single view above.
    const struct {
        int players;
        std::string twoPlayerMode;
        std::string fourPlayerMode;
        float zoom;
    } rows[] = {{2, "Split", "Full", 0.8F}, {4, "FullAndSplit", "Split", 0.6F}, {3, "Split", "Split", 0.6F}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.players);
        // This has to be set before startGame and anew in each round, because the lambda refers to
        // that round's row.
        startSettings = [&](SettingsSaveData& settings) {
            settings.splitScreenMode = row.twoPlayerMode;
            settings.splitScreenModeFourPlayer = row.fourPlayerMode;
        };
        startGame({.character = "Soldier", .seed = "opening", .players = row.players});
        for (int number = 1; number <= row.players; ++number) {
            EXPECT_FLOAT_EQ(gc->splitCameraOf(number)->zoomLevel, row.zoom) << number;
        }
    }
}

/// A floor of one fixed chunk, the open world among them, opens without music.
TEST_F(GameTest, TheMusicStartsAsAFloorOpensUnlessTheFloorIsOneFixedChunk) {
    // Floor 1 appears twice and differs in streamingWorld alone, so that flag accounts for the
    // silence.
    const struct {
        int floor;
        bool streamingWorld;
        bool playing;
    } rows[] = {{1, false, true}, {kHomeBaseFloor, false, true}, {1, true, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.floor);
        SCOPED_TRACE(row.streamingWorld);
        startGame(
            {.character = "Soldier", .seed = "opening", .floor = row.floor, .streamingWorld = row.streamingWorld});
        // Music must be switched on, or the silent row would pass for the wrong reason.
        ASSERT_TRUE(gc->musicOn);
        EXPECT_EQ(gc->musicPlayer->isPlaying(), row.playing);
    }
}

}  // namespace
}  // namespace gorvanth
