#include "platform/device_info.h"

#include <random>

#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include "engine/io/preferences.h"

namespace gorvanth {

std::string deviceIdentifier() {
    const std::string key = "DeviceIdentifier";
    std::string identifier = prefs::getString(key);
    if (identifier.empty()) {
        // Not the game's generator, which gives the same numbers on every machine.
        std::random_device entropy;
        for (int word = 0; word < 4; word++) {
            identifier += fmt::format("{:08x}", entropy());
        }
        prefs::setString(key, identifier);
    }
    return identifier;
}

int systemMemoryMB() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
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
