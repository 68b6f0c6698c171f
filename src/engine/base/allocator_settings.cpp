// How the general allocator treats memory that the program gives back. A floor change frees the old floor's long
// lists, bodies and records by the megabyte and the next floor takes about as much again a moment later. Left to its
// defaults, the allocator hands freed pages back to the system 25 ms after they empty, so every floor paid for
// thousands of page faults and the kernel's zeroing of the same memory. Here freed pages stay with the program for a
// day, which is longer than any floor is played: each floor reuses what the last one left. The peak stays that of
// the largest floor, since the memory was held then anyway.
#include <mimalloc.h>

namespace gorvanth::engine {
namespace {

/// In milliseconds, as the allocator counts its delays.
constexpr long kKeepFreedPagesMs = 24L * 60 * 60 * 1000;

/// Set before main, while nothing of the game has been allocated. The allocator reads its delays each time a page
/// empties, so pages freed from then on are kept.
struct KeepFreedPages {
    KeepFreedPages() {
        mi_option_set(mi_option_decommit_delay, kKeepFreedPagesMs);
        mi_option_set(mi_option_segment_decommit_delay, kKeepFreedPagesMs);
    }
};
const KeepFreedPages kKeepFreedPages;

}  // namespace
}  // namespace gorvanth::engine
