// Limits on real time in tests. A build with the address or undefined-behaviour checks runs several times slower
// (the arena comes up in about 0.16 s normally and 0.7-0.95 s with them), so there a limit is stretched by a fixed
// factor; the normal build keeps every limit as written.
#pragma once

#include <chrono>

namespace gorvanth {

#if defined(__has_feature)
inline constexpr bool kCheckedBuild = __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer);
#elif defined(__SANITIZE_ADDRESS__)
inline constexpr bool kCheckedBuild = true;
#else
inline constexpr bool kCheckedBuild = false;
#endif

/// How much longer real work may take in this build than in the normal one.
inline constexpr float kWallClockFactor = kCheckedBuild ? 5.0F : 1.0F;

/// A real-time limit as it holds in this build.
constexpr std::chrono::duration<float> wallClockLimit(std::chrono::duration<float> normal) {
    return normal * kWallClockFactor;
}

}  // namespace gorvanth
