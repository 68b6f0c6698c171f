// How long the game has spent inside Box2D, so that a benchmark can tell its share of a frame.
#pragma once

#include <chrono>

namespace gorvanth::engine::physics {

/// Real time spent in Box2D's step and area queries since the program began.
std::chrono::nanoseconds timeInBox2d();

}  // namespace gorvanth::engine::physics
