// A set of the 32 layers that nodes lie on.
#pragma once

#include <cstdint>

namespace gorvanth::engine {

inline constexpr int kLayerCount = 32;

struct LayerMask {
    std::uint32_t bits = 0;

    template <class... Layers>
    static constexpr LayerMask of(Layers... layers) {
        // Layers 0 and 3 give 1 | 8 = 9; no layers give 0. Each must lie in 0..31, as a wider
        // shift is undefined.
        return {((1U << static_cast<int>(layers)) | ... | 0U)};
    }
    static constexpr LayerMask all() { return {~0U}; }

    // With bits 9, layer 3 gives 1 & 1, true; layer 2 gives 2 & 1, false.
    constexpr bool has(int layer) const { return (bits >> layer & 1U) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace gorvanth::engine
