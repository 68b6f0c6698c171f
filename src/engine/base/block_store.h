// Memory for scene objects and the small lists inside them. Every floor makes and frees them by the hundred thousand
// in a few dozen sizes; a block given back waits in a list of its size for the next one, which costs a fraction of a
// trip through the general allocator. Only the main thread may take or give back blocks.
#pragma once

#include <cstddef>
#include <new>

namespace gorvanth::engine::blockStore {

namespace detail {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

/// Under the address sanitizer every block comes from the general allocator, so that it still sees each one; where
/// asserts are on, every call goes out of line, which checks the thread.
#ifdef NDEBUG
inline constexpr bool kInline = !kSanitized;
#else
inline constexpr bool kInline = false;
#endif

/// Sizes are rounded up to this, which is also the alignment of every block.
inline constexpr std::size_t kGrain = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
/// Larger blocks, such as long lists, are few and come from the general allocator.
inline constexpr std::size_t kLargest = 2048;

struct FreeBlock {
    FreeBlock* next;
};

/// The blocks given back, by size in grains.
extern constinit FreeBlock* waiting[kLargest / kGrain + 1];

inline std::size_t grainsOf(std::size_t bytes) {
    return (bytes + kGrain - 1) / kGrain;
}

void* takeOutOfLine(std::size_t bytes);
void giveBackOutOfLine(void* block, std::size_t bytes) noexcept;

}  // namespace detail

/// Room for `bytes`, aligned as `new` aligns.
inline void* take(std::size_t bytes) {
    if constexpr (detail::kInline) {
        if (bytes <= detail::kLargest) {
            detail::FreeBlock*& first = detail::waiting[detail::grainsOf(bytes)];
            if (detail::FreeBlock* block = first) {
                first = block->next;
                return block;
            }
        }
    }
    return detail::takeOutOfLine(bytes);
}

/// Gives back a block of `take`, with the same size.
inline void giveBack(void* block, std::size_t bytes) noexcept {
    if constexpr (detail::kInline) {
        if (block != nullptr && bytes <= detail::kLargest) {
            detail::FreeBlock*& first = detail::waiting[detail::grainsOf(bytes)];
            first = new (block) detail::FreeBlock{first};
            return;
        }
    }
    detail::giveBackOutOfLine(block, bytes);
}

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
