// The fixture under every test that runs frames: an empty scene, a fixed clock and seeds, a data folder of its own,
// and a failure for any guard that trips unexpectedly.
#pragma once

#include <chrono>

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace gorvanth {

using namespace std::chrono_literals;

class EngineTest : public testing::Test {
protected:
    using Duration = std::chrono::duration<float>;

    EngineTest();
    ~EngineTest() override;

    void runFrames(int count);
    /// Real time, at 60 frames a second.
    void runFor(Duration duration);
    /// Tells whether the condition came true within the limit.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, Duration limit = 10s);

    /// Checks that just so many guards have tripped, and forgets them.
    void expectGuards(int count);
    /// Closes the game and lets it start again on the same data folder, as a player quitting and coming back.
    void restartProgram();

private:
    std::string folder_;
};

}  // namespace gorvanth
