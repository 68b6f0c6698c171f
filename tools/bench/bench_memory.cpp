/*
 * Gathers memory figures from the kernel's files under /proc, from getrusage and from mimalloc,
 * and gives them all in megabytes of 1024 * 1024 bytes. Figures found on a single line go through
 * statusMegabytes, and the allocator's byte counts through megabytes. A file that cannot be opened
 * gives 0, so a caller cannot tell that from a real zero.
 */
#include "bench_memory.h"

#include <cstdio>
#include <string>

#include <mimalloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace gorvanth::bench {
namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;
constexpr double kKilobytesInMegabyte = 1024.0;

/// A count in kilobytes from a process's status file, by the line's pattern, in megabytes; 0 where there is none.
double statusMegabytes(const std::string& path, const char* pattern) {
    long kilobytes = 0;
    if (FILE* status = std::fopen(path.c_str(), "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status) != nullptr) {
            // sscanf returns 1 only when the text before the number matches too. Other lines leave
            // the count at 0, and the first match ends the search.
            if (std::sscanf(line, pattern, &kilobytes) == 1) {
                break;
            }
        }
        std::fclose(status);
    }
    return static_cast<double>(kilobytes) / kKilobytesInMegabyte;
}

}  // namespace

double residentMegabytes(pid_t pid) {
    long pages = 0;
    long resident = 0;
    const std::string path = pid == 0 ? "/proc/self/statm" : "/proc/" + std::to_string(pid) + "/statm";
    if (FILE* statm = std::fopen(path.c_str(), "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    // statm counts pages, not kilobytes: 2560 resident pages of 4096 bytes are 10 MB.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

double highWaterMegabytes(pid_t pid) {
    return statusMegabytes("/proc/" + std::to_string(pid) + "/status", "VmHWM: %ld kB");
}

double privateMegabytes(pid_t pid) {
    long total = 0;
    if (FILE* rollup = std::fopen(("/proc/" + std::to_string(pid) + "/smaps_rollup").c_str(), "r")) {
        char line[256];
        long kilobytes = 0;
        while (std::fgets(line, sizeof line, rollup) != nullptr) {
            // Clean and dirty private pages stand on separate lines, so the whole file is read and
            // both are added: 1024 kB and 3072 kB give 4 MB.
            if (std::sscanf(line, "Private_Clean: %ld kB", &kilobytes) == 1 ||
                std::sscanf(line, "Private_Dirty: %ld kB", &kilobytes) == 1) {
                total += kilobytes;
            }
        }
        std::fclose(rollup);
    }
    return static_cast<double>(total) / kKilobytesInMegabyte;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, hence the smaller divisor.
    return static_cast<double>(usage.ru_maxrss) / kKilobytesInMegabyte;
}

double allocatorMegabytes() {
    std::size_t committed = 0;
    mi_process_info(nullptr, nullptr, nullptr, nullptr, nullptr, &committed, nullptr, nullptr);
    return megabytes(committed);
}

double mappedFileMegabytes() {
    return statusMegabytes("/proc/self/status", "RssFile: %ld kB");
}

double liveMegabytes() {
    std::size_t used = 0;
    mi_heap_visit_blocks(
        mi_heap_get_default(), true,
        [](const mi_heap_t*, const mi_heap_area_t*, void* block, std::size_t blockSize, void* sum) {
            // The visit also calls once for each area with a null block, which must not be
            // counted. Returning true keeps the walk going.
            if (block != nullptr) {
                *static_cast<std::size_t*>(sum) += blockSize;
            }
            return true;
        },
        &used);
    return megabytes(used);
}

double freeInPagesMegabytes() {
    std::size_t free = 0;
    // The default heap is the calling thread's, so the call belongs on the main thread. A page
    // with 65536 bytes committed and 100 blocks of 512 in use adds 65536 - 51200 = 14336.
    mi_heap_visit_blocks(
        mi_heap_get_default(), false,
        [](const mi_heap_t*, const mi_heap_area_t* area, void* block, std::size_t, void* sum) {
            // Without the blocks themselves, the visit calls once for each page, with a null block.
            if (block == nullptr) {
                *static_cast<std::size_t*>(sum) += area->committed - area->used * area->block_size;
            }
            return true;
        },
        &free);
    return megabytes(free);
}

double hugePageMegabytes() {
    return statusMegabytes("/proc/self/smaps_rollup", "AnonHugePages: %ld kB");
}

double megabytes(std::size_t bytes) {
    return static_cast<double>(bytes) / kMegabyte;
}

}  // namespace gorvanth::bench
