// The pace of a game without a window that keeps real time: sixty frames a second by the wall clock, and how much of
// a stall it makes up.
#pragma once

#include <chrono>

namespace gorvanth::engine {

/// Call `waitForNext` after each frame: it waits until the next frame is due. A game that falls behind the clock, on a
/// busy machine or held still, runs frames back to back to catch up, but only by `kMostFramesMadeUp`; the rest of a
/// stall is lost, as it is in a window. A stalled host that caught up on all its frames would end each of its
/// real-time waits, such as a guest's time to say who it is, that much sooner by the clock on the wall.
class RealTimeFrames {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr std::chrono::milliseconds kMostFramesMadeUp{100};

    void waitForNext();

private:
    /// When the next frame is to start.
    Clock::time_point due_ = Clock::now();
};

}  // namespace gorvanth::engine
