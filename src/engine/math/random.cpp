#include "engine/math/random.h"

#include <optional>
#include <random>

namespace gorvanth::engine {

namespace {

/// What each number adds to the state.
constexpr std::uint64_t kStep = 0x9E3779B97F4A7C15ULL;

float scaled(std::uint32_t number, float min, float max) {
    constexpr float kSteps = (1 << 24) - 1;
    return min + (max - min) * (static_cast<float>(number >> 8) / kSteps);
}

}  // namespace

std::uint32_t Random::next() {
    // SplitMix64: neighbouring seeds give unrelated sequences, which matters since floors re-seed with seed + n.
    std::uint64_t mixed = state_ += kStep;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9ULL;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EBULL;
    return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

int Random::range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    const auto offset = static_cast<std::int64_t>(next() * static_cast<std::uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span >= 0 ? min + offset : min - offset);
}

float Random::range(float min, float max) {
    return scaled(next(), min, max);
}

Vec2 Random::rangePair(float min, float max) {
    std::uint32_t first = next();
    std::uint32_t second = next();
    // An empty statement that hands over both numbers in plain registers. Without it the compiler works out the two
    // steps together in vector registers, whose 64-bit multiplies it must build from 32-bit ones; the scaling after it
    // it still does for both at once, which gives each the same result as one at a time.
    asm("" : "+r"(first), "+r"(second));
    return {scaled(first, min, max), scaled(second, min, max)};
}

Random Random::before(int numbers) const {
    Random earlier;
    earlier.state_ = state_ - static_cast<std::uint64_t>(static_cast<std::int64_t>(numbers)) * kStep;
    return earlier;
}

Vec2 Random::insideUnitCircle() {
    const float angle = range(0.0F, 360.0F);
    return Vec2::fromAngle(angle) * std::sqrt(value());
}

namespace rng {

namespace {

std::optional<Random> fixedSeeds;

}  // namespace

Random& shared() {
    static Random generator(freshSeed());
    return generator;
}

void seed(int seed) {
    shared() = Random(seed);
}

int freshSeed() {
    return static_cast<int>((fixedSeeds ? fixedSeeds->next() : std::random_device{}()) >> 1);
}

void fixFreshSeeds(int seed) {
    Random& generator = shared();
    fixedSeeds = Random(seed);
    generator = Random(freshSeed());
}

int range(int min, int max) {
    return shared().range(min, max);
}

float range(float min, float max) {
    return shared().range(min, max);
}

float value() {
    return shared().value();
}

Vec2 insideUnitCircle() {
    return shared().insideUnitCircle();
}

}  // namespace rng

}  // namespace gorvanth::engine
