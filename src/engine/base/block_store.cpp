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

// The room made ready ahead, mapped on the main thread and made ready on a thread of its own a piece at a time. The
// thread moves `aheadTouched` up through the room as it goes and never looks back. Where the system can fault pages in
// without writing to them, the thread never changes what the room holds, and the main thread may cut its slabs from
// the whole room at once: a burst that comes before the thread is through clears the pages that are not ready yet
// itself, but still in the room, never in fresh slabs beside it. Otherwise the thread writes to each page, and the
// main thread cuts only from what lies between `aheadTaken` and `aheadTouched`.
constexpr std::size_t kAheadPiece = 8 * 1024 * 1024;
bool aheadAsked = false;
std::size_t aheadBytes = 0;
char* aheadTaken = nullptr;
char* aheadEnd = nullptr;
bool aheadWholeRoomUsable = false;
std::atomic<char*> aheadTouched = nullptr;
std::atomic<bool> aheadDone = false;

/// Faults the pages in as a write would, without writing; false where the system cannot.
bool populate(char* start, std::size_t bytes) {
    return madvise(start, bytes, MADV_POPULATE_WRITE) == 0;
}

void touchAhead(char* room, std::size_t bytes, bool populating) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    for (std::size_t piece = 0; piece < bytes; piece += kAheadPiece) {
        const std::size_t end = std::min(piece + kAheadPiece, bytes);
        if (populating) {
            // A piece that the system could not fault in is left to its first write, as fresh memory is.
            populate(room + piece, end - piece);
        } else {
            for (std::size_t offset = piece; offset < end; offset += page) {
                *static_cast<volatile char*>(room + offset) = 0;
            }
        }
        aheadTouched.store(room + end, std::memory_order_release);
    }
    aheadDone.store(true, std::memory_order_release);
}

void* cut(std::size_t bytes) {
    if (static_cast<std::size_t>(slabEnd - slabNext) < bytes) {
        // The rest of the old slab is too small for this block and is lost; it is never more than kLargest.
        char* const usable = aheadWholeRoomUsable ? aheadEnd : aheadTouched.load(std::memory_order_acquire);
        if (static_cast<std::size_t>(usable - aheadTaken) >= bytes) {
            slabNext = std::exchange(aheadTaken, usable);
            slabEnd = usable;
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
    aheadEnd = aheadTaken + bytes;
    aheadTouched.store(aheadTaken, std::memory_order_relaxed);
    aheadBytes = bytes;
    // One page tells whether the system can fault pages in without writing to them.
    const bool populating = populate(aheadTaken, static_cast<std::size_t>(sysconf(_SC_PAGESIZE)));
    // Left to run on its own: it touches nothing but the room, and a program that ends first simply drops it.
    try {
        std::thread(touchAhead, aheadTaken, bytes, populating).detach();
        aheadWholeRoomUsable = populating;
    } catch (const std::system_error&) {
        // With no thread to spare nothing is made ready, and the blocks come from fresh slabs as they did.
        aheadTaken = nullptr;
        aheadEnd = nullptr;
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

std::size_t waitingBytes() {
    std::size_t bytes = 0;
    for (std::size_t grains = 0; grains < std::size(detail::waiting); ++grains) {
        for (const FreeBlock* block = detail::waiting[grains]; block != nullptr; block = block->next) {
            bytes += std::max<std::size_t>(grains, 1) * kGrain;
        }
    }
    return bytes;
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
