/*
 * Turns a secret into marked hex text and back by an XOR with the installation's key, which is
 * made at first need. Both directions use the same XOR, so a stored value can be read only while
 * the key file keeps its content.
 */
#include "save/settings_secrets.h"

#include <random>

#include <sys/stat.h>

#include "engine/io/files.h"
#include "save/save_files.h"

namespace gorvanth {
namespace {

constexpr std::string_view kMark = "masked:";
constexpr int kKeyLength = 32;
constexpr const char* kKeyFile = "/SettingsKey.dat";

std::string installationKey() {
    const std::string path = savePath(kKeyFile);
    if (fileExists(path)) {
        std::string key = readFile(path);
        // A key file of another length counts as none: a new key overwrites it, and values masked
        // with the earlier key no longer give their text.
        if (static_cast<int>(key.size()) == kKeyLength) {
            return key;
        }
    }
    std::random_device device;
    std::string key;
    for (int i = 0; i < kKeyLength; ++i) {
        key.push_back(static_cast<char>(device() & 0xff));
    }
    writeFile(path, key);
    chmod(path.c_str(), S_IRUSR | S_IWUSR);
    return key;
}

std::string masked(std::string_view text, const std::string& key) {
    std::string result(text);
    // The key starts again after its last byte: with 32 bytes, character 32 uses key byte 0.
    for (std::size_t i = 0; i < result.size(); ++i) {
        result[i] = static_cast<char>(result[i] ^ key[i % key.size()]);
    }
    return result;
}

constexpr const char* kHex = "0123456789abcdef";

}  // namespace

std::string protectSecret(const std::string& plain) {
    if (plain.empty()) {
        return plain;
    }
    std::string text(kMark);
    // Two digits for each byte, high half first: 0xAB becomes "ab".
    for (const char c : masked(plain, installationKey())) {
        text.push_back(kHex[(static_cast<unsigned char>(c) >> 4) & 0xf]);
        text.push_back(kHex[static_cast<unsigned char>(c) & 0xf]);
    }
    return text;
}

std::string revealSecret(const std::string& stored) {
    if (!stored.starts_with(kMark)) {
        return stored;
    }
    const std::string_view hex = std::string_view(stored).substr(kMark.size());
    std::string bytes;
    // Reads the digits in pairs: "ab" gives 10 and 11, so 10 * 16 + 11 = 171. One digit outside
    // the lower-case set makes the whole result empty.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const auto high = std::string_view(kHex).find(hex[i]);
        const auto low = std::string_view(kHex).find(hex[i + 1]);
        if (high == std::string_view::npos || low == std::string_view::npos) {
            return {};
        }
        bytes.push_back(static_cast<char>((high << 4) | low));
    }
    return masked(bytes, installationKey());
}

}  // namespace gorvanth
