#include "engine/base/block_store.h"

#include <algorithm>
#include <array>
#include <new>
#include <thread>
#include <utility>

#include "engine/base/error.h"

namespace gorvanth::engine::blockStore {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

/// Sizes are rounded up to this, which is also the alignment of every block.
constexpr std::size_t kGrain = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
/// Larger blocks, such as long lists, are few and come from the general allocator.
constexpr std::size_t kLargest = 2048;
/// New blocks are cut from slabs of this size, which are never freed.
constexpr std::size_t kSlabBytes = 256 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct Store {
    std::array<FreeBlock*, kLargest / kGrain + 1> waiting{};
    char* slabNext = nullptr;
    char* slabEnd = nullptr;

    void* cut(std::size_t bytes) {
        if (static_cast<std::size_t>(slabEnd - slabNext) < bytes) {
            // The rest of the old slab is too small for this block and is lost; it is never more than kLargest.
            slabNext = static_cast<char*>(::operator new(kSlabBytes));
            slabEnd = slabNext + kSlabBytes;
        }
        return std::exchange(slabNext, slabNext + bytes);
    }
};

/// Never destroyed, since objects may be freed after the end of main.
Store& store() {
    static Store* const state = new Store;
    return *state;
}

/// The store keeps no locks: a block taken or given back on another thread would corrupt it. Checked where asserts are.
void checkThread() {
#ifndef NDEBUG
    static const std::thread::id owner = std::this_thread::get_id();
    if (std::this_thread::get_id() != owner) {
        fail("scene memory used off the main thread");
    }
#endif
}

std::size_t classOf(std::size_t bytes) {
    return (bytes + kGrain - 1) / kGrain;
}

}  // namespace

// Under the address sanitizer every block comes from the general allocator, so that it still sees each one.
void* take(std::size_t bytes) {
    if (kSanitized || bytes > kLargest) {
        return ::operator new(bytes);
    }
    checkThread();
    Store& state = store();
    const std::size_t size = classOf(bytes);
    if (FreeBlock* block = state.waiting[size]) {
        state.waiting[size] = block->next;
        return block;
    }
    return state.cut(std::max<std::size_t>(size, 1) * kGrain);
}

void giveBack(void* block, std::size_t bytes) noexcept {
    if (block == nullptr) {
        return;
    }
    if (kSanitized || bytes > kLargest) {
        ::operator delete(block);
        return;
    }
    checkThread();
    FreeBlock*& waiting = store().waiting[classOf(bytes)];
    waiting = new (block) FreeBlock{waiting};
}

}  // namespace gorvanth::engine::blockStore
