// A long run of the real game without a window, played by scripted players, that looks for crashes, hangs and
// tripped guards. Each run is a child process of its own, so that a crash ends only that run.
#pragma once

#include <cstdint>
#include <string>

#include "app/start.h"
#include "engine/engine.h"

namespace gorvanth::soak {

/// One seed played by one party from its first floor to its last.
struct Run {
    int seed = 1;
    std::string character = "Hobo";
    /// Empty for none.
    std::string mutator;
    int players = 1;
    Edition edition = Edition::Desktop;
    int firstFloor = 1;
    int lastFloor = 16;
    /// Game time on each floor before the players are helped on to the next.
    int seconds = 60;
};

struct Outcome {
    int floors = 0;
    int errors = 0;
    int hangs = 0;
    int deaths = 0;
    std::uint64_t hash = 0;
    /// One line each: what went wrong.
    List<std::string> failures;
};

/// Plays the run in this process. A stall of the frame loop ends the process itself, after writing a hang to `report`.
Outcome play(const Run& run, int report);

/// The command line that plays this run alone.
std::string repeatCommand(const Run& run);

/// Exit code of a run process that stalled.
inline constexpr int kHangExit = 3;

}  // namespace gorvanth::soak
