// Room for a burst of new blocks of the block store, made ready before it comes. The system clears fresh memory a page
// at a time as it is first touched, which for a burst of a hundred megabytes is a long wait on the main thread; the
// room is touched on a thread of its own instead, and the blocks that follow are cut from it once it is ready.
#pragma once

#include <cstddef>

namespace gorvanth::engine::blockStore {

/// Asks for `bytes` of room to be made ready ahead. Only the first request counts. Under the address sanitizer, where
/// blocks come from the general allocator, nothing is made ready.
void prepareAhead(std::size_t bytes);
/// Whether the room asked for ahead is ready, or in use already.
bool preparedAhead();
/// The bytes of the room asked for ahead; 0 until it is asked for, and where nothing is made ready.
std::size_t bytesAskedAhead();
/// The bytes of the slabs that blocks have been cut from so far, the room made ready ahead left out.
std::size_t freshBytes();
/// The bytes of the blocks given back that wait in the lists for reuse. Walks every list, so it is for measurements.
std::size_t waitingBytes();

}  // namespace gorvanth::engine::blockStore
