// A colour with channels from 0 to 1. It starts white, which as a tint changes nothing.
#pragma once

#include <cstdint>

#include "engine/math/scalar.h"

namespace gorvanth::engine {

// The channels are not held to 0..1: bytes(), products and direct writes can leave that range, and
// toByte() brings them back.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color bytes(int r, int g, int b, int a = 255) {
        return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
                static_cast<float>(a) / 255};
    }
    /// 0xRRGGBB.
    static constexpr Color hex(int rgb) { return bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
    // Adding 0.5 before the cut rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. Values
    // outside 0..1 end at 0 or 255.
    static constexpr std::uint8_t toByte(float channel) {
        return static_cast<std::uint8_t>(toInt(clamp01(channel) * 255 + 0.5F));
    }

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color gray() { return {0.5F, 0.5F, 0.5F, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92F, 0.02F, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Works channel by channel, alpha included, so two half-transparent colours give an alpha of
    // 0.25.
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    // Exact, unlike the comparison of vectors.
    bool operator==(const Color&) const = default;
};

// t is clamped by the lerp for numbers, and alpha blends as well: halfway from black() to clear()
// is black at alpha 0.5.
constexpr Color lerp(Color from, Color to, float t) {
    return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), lerp(from.a, to.a, t)};
}

}  // namespace gorvanth::engine
