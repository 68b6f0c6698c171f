/*
 * Measures the time since the last wait against a budget, and gives up a frame only once that is
 * exceeded.
 */
#include "level/building/build_pace.h"

#include "level/load_level.h"

namespace gorvanth {

BuildPace::BuildPace(const LoadLevel& level) : level_(level), maxChunkTime_(level.MAX_CHUNK_TIME) {}

Routine BuildPace::breathe() {
    return spent() ? waitFrame() : Routine();
}

Routine BuildPace::finishItem(int index) {
    if (spent()) {
        return waitFrameAndReseed(index);
    }
    level_.Reseed(index);
    return {};
}

bool BuildPace::spent() const {
    // An infinite budget never waits.
    return maxChunkTime_ != kInfinity &&
           std::chrono::duration<float>(Clock::now() - chunkStartTime_).count() > maxChunkTime_;
}

Routine BuildPace::waitFrame() {
    co_await nextFrame();
    // Restarted after the wait, so the frame's own length isn't charged to the next stretch.
    chunkStartTime_ = Clock::now();
}

Routine BuildPace::waitFrameAndReseed(int index) {
    co_await waitFrame();
    level_.Reseed(index);
}

}  // namespace gorvanth
