/*
 * Asks the system how much memory the machine has and whether a network interface is up; a failed
 * query gives 0 or false.
 */
#include "platform/device_info.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

namespace gorvanth {

int systemMemoryMB() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    // Widened before multiplying: 2097152 pages of 4096 bytes give 8192.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

bool internetReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return false;
    }
    bool up = false;
    for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
        up = up || (entry->ifa_flags & IFF_UP) != 0;
    }
    freeifaddrs(interfaces);
    return up;
}

}  // namespace gorvanth
