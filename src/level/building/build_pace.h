#pragma once

#include <chrono>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Spreads a long loop of the level build over frames, by the loader's `MAX_CHUNK_TIME`. While there is time left in
/// the frame its waits are empty routines, which cost nothing.
class BuildPace {
public:
    explicit BuildPace(const LoadLevel& level);

    /// Waits a frame when this one's time is spent.
    Routine breathe();
    /// Ends one item of a loop. The re-seed keeps each item's draws apart from the others', and comes after the wait,
    /// in which anything may draw.
    Routine finishItem(int index);

private:
    using Clock = std::chrono::steady_clock;

    bool spent() const;
    Routine waitFrame();
    Routine waitFrameAndReseed(int index);

    const LoadLevel& level_;
    float maxChunkTime_;
    Clock::time_point chunkStartTime_ = Clock::now();
};

}  // namespace gorvanth
