#include "engine/base/block_store.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/base/error.h"

namespace gorvanth::engine::blockStore {

namespace {

using detail::FreeBlock;
using detail::kGrain;
using detail::kLargest;

/// New blocks are cut from slabs of this size, which are never freed.
constexpr std::size_t kSlabBytes = 256 * 1024;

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

/// The store keeps no locks: a block taken or given back on another thread would corrupt it. Checked where asserts are.
void checkThread() {
#ifndef NDEBUG
    static const std::thread::id owner = std::this_thread::get_id();
    if (std::this_thread::get_id() != owner) {
        fail("scene memory used off the main thread");
    }
#endif
}

}  // namespace

constinit FreeBlock* detail::waiting[kLargest / kGrain + 1] = {};

void* detail::takeOutOfLine(std::size_t bytes) {
    if (kSanitized || bytes > kLargest) {
        return ::operator new(bytes);
    }
    checkThread();
    FreeBlock*& first = waiting[grainsOf(bytes)];
    if (FreeBlock* block = first) {
        first = block->next;
        return block;
    }
    return cut(std::max<std::size_t>(grainsOf(bytes), 1) * kGrain);
}

void detail::giveBackOutOfLine(void* block, std::size_t bytes) noexcept {
    if (block == nullptr) {
        return;
    }
    if (kSanitized || bytes > kLargest) {
        ::operator delete(block);
        return;
    }
    checkThread();
    FreeBlock*& first = waiting[grainsOf(bytes)];
    first = new (block) FreeBlock{first};
}

}  // namespace gorvanth::engine::blockStore
