// Seedable random numbers, the same on every machine. Game rules draw from the one shared generator in `rng`;
// whatever is only for show (particles, synthesis) keeps a Random of its own.
#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace gorvanth::engine {

class Random {
public:
    explicit Random(int seed = 0) : state_(static_cast<std::uint32_t>(seed)) {}

    std::uint32_t next();
    /// From min up to but without max. An empty range gives min, a reversed one counts down; both take one draw.
    int range(int min, int max);
    /// Both ends included.
    float range(float min, float max);
    float value() { return range(0.0F, 1.0F); }
    Vec2 insideUnitCircle();
    /// Two numbers from min to max, as two calls of range(min, max) in turn give them.
    Vec2 rangePair(float min, float max);
    /// The generator as it stood `numbers` numbers ago: each number moves the state on by the same step.
    Random before(int numbers) const;

private:
    std::uint64_t state_;
};

namespace rng {

/// The shared generator. Copy it and assign it back to save and restore its state.
Random& shared();
void seed(int seed);
/// A seed that differs from run to run, or a fixed sequence of them after fixFreshSeeds().
int freshSeed();
void fixFreshSeeds(int seed);

int range(int min, int max);
float range(float min, float max);
float value();
Vec2 insideUnitCircle();

}  // namespace rng

}  // namespace gorvanth::engine
