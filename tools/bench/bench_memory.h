// What a benchmark's process holds in memory, for the figures that compare floors, screens and peers.
#pragma once

#include <sys/types.h>

namespace gorvanth::bench {

/// What the process `pid` holds now, in megabytes, from the kernel's count of its resident pages; 0 once it is gone.
/// 0 means this process.
double residentMegabytes(pid_t pid = 0);

/// The most that this process has held at once since it started, in megabytes.
double peakMegabytes();

}  // namespace gorvanth::bench
