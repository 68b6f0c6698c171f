// What a benchmark's process holds in memory, for the figures that compare floors, screens and peers.
#pragma once

#include <cstddef>

#include <sys/types.h>

namespace gorvanth::bench {

/// What the process `pid` holds now, in megabytes, from the kernel's count of its resident pages; 0 once it is gone.
/// 0 means this process.
double residentMegabytes(pid_t pid = 0);

/// The most that the process `pid` has held at once since it started its program, in megabytes, from the kernel's
/// high-water mark of its resident pages; 0 once it is gone. A child's own count of its resources would not do: it
/// takes in the pages of the parent that it was forked from, even after it started another program.
double highWaterMegabytes(pid_t pid);

/// What the process `pid` holds now that no other process shares, in megabytes: its own pages, without the pages of
/// the program and libraries that every copy of it maps from the same files. What each more copy of a program costs
/// a machine that already runs one. 0 once it is gone.
double privateMegabytes(pid_t pid);

/// The most that this process has held at once since it started, in megabytes.
double peakMegabytes();

/// What the general allocator has committed from the system now, in megabytes: the memory in use and what was freed
/// and is kept for reuse, without the program's code, stacks and libraries. It commits whole segments at once while
/// it takes large pages, so this is more than it keeps resident.
double allocatorMegabytes();

/// What this process holds of the program's and libraries' files, in megabytes: their pages that are resident, mostly
/// code, which processes that run the same files share.
double mappedFileMegabytes();

/// What the program's own objects take up now, in megabytes: the blocks of the main thread's heap that are in use,
/// without what the allocator keeps free for reuse. Walks the whole heap, so it is for the end of a measurement.
double liveMegabytes();

/// What the main thread's heap holds free inside the pages that it has begun to cut into blocks, in megabytes: room
/// that only blocks of each page's own size can take again. Walks the heap's pages.
double freeInPagesMegabytes();

/// What this process holds in the system's large pages (2 MiB), in megabytes: such a page is resident whole as soon
/// as any of it is touched, and the allocator never gives back what it holds in them.
double hugePageMegabytes();

/// A count of bytes in megabytes, for the counters that say what part of the memory a kind of thing holds.
double megabytes(std::size_t bytes);

}  // namespace gorvanth::bench
