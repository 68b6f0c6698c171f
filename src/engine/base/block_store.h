// Memory for scene objects and the small lists inside them. Every floor makes and frees them by the hundred thousand
// in a few dozen sizes; a block given back waits in a list of its size for the next one, which costs a fraction of a
// trip through the general allocator. Only the main thread may take or give back blocks.
#pragma once

#include <cstddef>

namespace gorvanth::engine::blockStore {

/// Room for `bytes`, aligned as `new` aligns.
void* take(std::size_t bytes);
/// Gives back a block of `take`, with the same size.
void giveBack(void* block, std::size_t bytes) noexcept;

/// For the standard containers.
template <class T>
struct Allocator {
    using value_type = T;

    Allocator() = default;
    template <class U>
    constexpr Allocator(const Allocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { giveBack(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const Allocator<U>& /*other*/) const noexcept {
        return true;
    }
};

}  // namespace gorvanth::engine::blockStore
