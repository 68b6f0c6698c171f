/*
 * Makes the device id once and then serves it from memory. A call tries the remembered id, then
 * the file in the data folder, and draws a new one only when neither is well formed.
 */
#include "platform/device_id.h"

#include <random>

#include <sys/stat.h>

#include "engine/engine.h"
#include "engine/io/files.h"
#include "save/settings_secrets.h"

namespace gorvanth {

namespace {

constexpr const char* kDeviceIdFile = "/DeviceId.dat";
constexpr int kDeviceIdDigits = 32;

bool wellFormed(const std::string& id) {
    return id.size() == kDeviceIdDigits && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string freshId() {
    std::random_device entropy;
    std::string id;
    // Each draw adds eight zero-padded digits, so four draws give 32.
    while (static_cast<int>(id.size()) < kDeviceIdDigits) {
        id += fmt::format("{:08x}", entropy());
    }
    return id.substr(0, kDeviceIdDigits);
}

}  // namespace

std::string deviceUniqueIdentifier() {
    static std::string id;
    static std::string idPath;
    const std::string path = dataFolder() + kDeviceIdFile;
    // The path is compared too, so a changed data folder gets its own id.
    if (!id.empty() && idPath == path) {
        return id;
    }
    idPath = path;
    id.clear();
    if (fileExists(path)) {
        id = revealSecret(readFile(path));
    }
    // A missing file and an unreadable one both end here, and the new id replaces them.
    if (!wellFormed(id)) {
        id = freshId();
        writeFile(path, protectSecret(id));
        chmod(path.c_str(), S_IRUSR | S_IWUSR);
    }
    return id;
}

}  // namespace gorvanth
