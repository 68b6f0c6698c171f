/*
 * Paces frames by moving a due time on by one frame and sleeping until it.
 */
#include "engine/scene/real_time_frames.h"

#include <algorithm>
#include <thread>

#include "engine/scene/frame.h"

namespace gorvanth::engine {

void RealTimeFrames::waitForNext() {
    due_ += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kStandardFrame));
    // After a one-second stall due_ lands 100 ms back, so about six short frames run without
    // sleeping.
    due_ = std::max(due_, Clock::now() - kMostFramesMadeUp);
    std::this_thread::sleep_until(due_);
}

}  // namespace gorvanth::engine
