#pragma once

#include <chrono>

namespace gorvanth {

/// The share of one frame that a long job may take. It reads the wall clock, since the game's clocks stand still
/// within a frame.
class TimeSlice {
public:
    explicit TimeSlice(float seconds) : budget_(seconds) {}

    bool spent() const { return std::chrono::duration<float>(Clock::now() - began_).count() > budget_; }
    void restart() { began_ = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;

    float budget_;
    Clock::time_point began_ = Clock::now();
};

}  // namespace gorvanth
