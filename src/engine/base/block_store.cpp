#include "engine/base/block_store.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <utility>

#include <sys/mman.h>
#include <unistd.h>

#include "engine/base/block_store_ahead.h"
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
std::size_t freshSlabBytes = 0;

// The room made ready ahead, mapped on the main thread and touched on a thread of its own a piece at a time. The
// thread moves `aheadTouched` up through the room as it goes and never looks back; the main thread cuts slabs from
// what lies between `aheadTaken` and it, so a burst that comes before the thread is through still finds the pieces
// that are ready.
constexpr std::size_t kAheadPiece = 8 * 1024 * 1024;
bool aheadAsked = false;
std::size_t aheadBytes = 0;
char* aheadTaken = nullptr;
std::atomic<char*> aheadTouched = nullptr;
std::atomic<bool> aheadDone = false;

void touchAhead(char* room, std::size_t bytes) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    for (std::size_t piece = 0; piece < bytes; piece += kAheadPiece) {
        const std::size_t end = std::min(piece + kAheadPiece, bytes);
        for (std::size_t offset = piece; offset < end; offset += page) {
            *static_cast<volatile char*>(room + offset) = 0;
        }
        aheadTouched.store(room + end, std::memory_order_release);
    }
    aheadDone.store(true, std::memory_order_release);
}

void* cut(std::size_t bytes) {
    if (static_cast<std::size_t>(slabEnd - slabNext) < bytes) {
        // The rest of the old slab is too small for this block and is lost; it is never more than kLargest.
        char* const touched = aheadTouched.load(std::memory_order_acquire);
        if (static_cast<std::size_t>(touched - aheadTaken) >= bytes) {
            slabNext = std::exchange(aheadTaken, touched);
            slabEnd = touched;
        } else {
            slabNext = static_cast<char*>(::operator new(kSlabBytes));
            slabEnd = slabNext + kSlabBytes;
            freshSlabBytes += kSlabBytes;
        }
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

void prepareAhead(std::size_t bytes) {
    if (detail::kSanitized || aheadAsked) {
        return;
    }
    checkThread();
    aheadAsked = true;
    void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        return;
    }
    // Large pages, where the system offers them, are fewer to clear and to look up.
    madvise(mapped, bytes, MADV_HUGEPAGE);
    aheadTaken = static_cast<char*>(mapped);
    aheadTouched.store(aheadTaken, std::memory_order_relaxed);
    aheadBytes = bytes;
    // Left to run on its own: it touches nothing but the room, and a program that ends first simply drops it.
    try {
        std::thread(touchAhead, aheadTaken, bytes).detach();
    } catch (const std::system_error&) {
        // With no thread to spare nothing is made ready, and the blocks come from fresh slabs as they did.
        aheadTaken = nullptr;
        aheadTouched.store(nullptr, std::memory_order_relaxed);
        aheadBytes = 0;
        munmap(mapped, bytes);
    }
}

bool preparedAhead() {
    return aheadDone.load(std::memory_order_acquire);
}

std::size_t bytesAskedAhead() {
    return aheadBytes;
}

std::size_t freshBytes() {
    return freshSlabBytes;
}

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
