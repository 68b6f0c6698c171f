// How the general allocator gets memory from the system and treats what the program gives back.
//
// A floor change frees the old floor's long lists, bodies and records by the megabyte and the next floor takes about
// as much again a moment later. Left to its defaults, the allocator hands freed pages back to the system 25 ms after
// they empty, so every floor paid for thousands of page faults and the kernel's zeroing of the same memory. Here freed
// pages stay with the program for a day, which is longer than any floor is played: each floor reuses what the last one
// left. The peak stays that of the largest floor, since the memory was held then anyway.
//
// A floor's build walks a hundred thousand scene objects and records spread over some hundred megabytes, which with
// the system's small pages is far more than the processor's address cache covers: the build spent a fifth of its time
// looking up pages. The allocator therefore asks for large pages (2 MiB) where the system grants them; where it does
// not, it carries on with small ones.
#include <mimalloc.h>

namespace gorvanth::engine {
namespace {

/// In milliseconds, as the allocator counts its delays.
constexpr long kKeepFreedPagesMs = 24L * 60 * 60 * 1000;

/// Set before main and before every other object of the program is made, so that the game's first allocations come
/// from large pages too. The allocator reads its delays each time a page empties, and whether to ask for large pages
/// each time it maps memory, so both hold from then on.
struct AllocatorSettings {
    AllocatorSettings() {
        mi_option_set(mi_option_decommit_delay, kKeepFreedPagesMs);
        mi_option_set(mi_option_segment_decommit_delay, kKeepFreedPagesMs);
        mi_option_enable(mi_option_large_os_pages);
    }
};
[[gnu::init_priority(101)]] const AllocatorSettings kAllocatorSettings;

}  // namespace
}  // namespace gorvanth::engine
