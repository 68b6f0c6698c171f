#include "platform/device_info.h"

#include <random>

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

}  // namespace gorvanth
