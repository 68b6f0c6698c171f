/*
 * Prepares the engine before a test, closes it afterwards and steps its frames between, with each
 * span of time turned into a number of frames.
 */
#include "support/engine_test.h"

#include <cstdlib>

#include "engine/io/files.h"
#include "engine/scene/frame.h"

namespace gorvanth {

namespace {

int framesIn(std::chrono::duration<float> duration) {
    return roundToInt(duration.count() / kStandardFrame);
}

}  // namespace

EngineTest::EngineTest() : folder_(testing::TempDir() + "gorvanth-test-XXXXXX") {
    // mkdtemp writes the folder's real name over the six X's in folder_ itself.
    if (mkdtemp(folder_.data()) == nullptr) {
        fail("cannot make a data folder for the test");
    }
    setDataFolder(folder_);
    setBackgroundInStep(true);
    setTraceGuards(true);
    // The reports of tripped guards come with the failure, so the log stays quiet unless it is asked for.
    setLogLevel(std::getenv("GORVANTH_LOG") != nullptr ? LogLevel::Info : LogLevel::Off);
    rng::fixFreshSeeds(1);
    resetGuards();
}

EngineTest::~EngineTest() {
    resetEngine();
    // After the reset, so that guards tripped while the engine closes fail the test too.
    expectGuards(0);
    removeFolder(folder_);
}

void EngineTest::restartProgram() {
    resetEngine();
    setDataFolder(folder_);
    setBackgroundInStep(true);
}

void EngineTest::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        runFrame();
    }
}

void EngineTest::runFor(Duration duration) {
    runFrames(framesIn(duration));
}

bool EngineTest::runUntil(const std::function<bool()>& condition, Duration limit) {
    // The condition is asked before the first frame and once more after the last, so a limit of 0
    // runs no frame but can still succeed.
    for (int left = framesIn(limit); !condition(); --left) {
        if (left <= 0) {
            return false;
        }
        runFrame();
    }
    return true;
}

void EngineTest::expectGuards(int count) {
    EXPECT_EQ(guardsTripped(), count) << join(List<std::string>(guardReports()), "\n");
    resetGuards();
}

}  // namespace gorvanth
