// The numbers that levels are built from.
#pragma once

#include <cstdint>
#include <string_view>

namespace gorvanth {

/// The seed that a text stands for. Players swap these texts, so the result must never change.
int seedTextHash(std::string_view text);

/// Seeds cover the whole range of int, so sums wrap.
constexpr int offsetSeed(int seed, int offset) {
    return static_cast<int>(static_cast<std::uint32_t>(seed) + static_cast<std::uint32_t>(offset));
}

}  // namespace gorvanth
