// What every benchmark that plays the real game does before it launches: a clean engine in a data folder of its own.
#pragma once

#include <functional>
#include <string>

namespace gorvanth::bench {

/// The most frames a floor, the title or a screen may take to come up before a benchmark gives up on it.
inline constexpr int kLongestLoad = 3600;

/// Resets the engine for a fresh run in the data folder kept for `name` (made on first use, removed at exit), with
/// files written in step, the log silent, fixed seeds and no guard tripped. The caller then launches what it measures.
void prepareRun(const std::string& name);

/// Plays frames until `condition` holds. False if kLongestLoad frames pass first.
bool runUntil(const std::function<bool()>& condition);

}  // namespace gorvanth::bench
