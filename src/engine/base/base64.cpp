/*
 * Packs bytes into text at six bits a character and unpacks them again, collecting the bits in a
 * 32-bit number on the way. The two decoders share no code. The lenient one takes character after
 * character and drops what it does not know, while the strict one works by groups of four and
 * gives nothing at the first character out of place.
 */
#include "engine/base/base64.h"

#include <array>
#include <cstdint>

namespace gorvanth::engine {

// A short last group is filled up with zero bits: "Hi" gives the values 18, 6 and 36 and then one
// '=', so "SGk=". Empty input gives an empty text.
std::string encodeBase64(std::string_view bytes) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            // Without the cast, a char that is negative would set all the higher bits too.
            bits = bits << 8 | (i < group.size() ? static_cast<std::uint8_t>(group[i]) : 0U);
        }
        for (std::size_t i = 0; i < 4; ++i) {
            text += i <= group.size() ? kAlphabet[bits >> (18 - 6 * i) & 63] : '=';
        }
    }
    return text;
}

std::string decodeBase64(std::string_view text) {
    std::string bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char c : text) {
        int value = -1;
        if (c >= 'A' && c <= 'Z') {
            value = c - 'A';
        } else if (c >= 'a' && c <= 'z') {
            value = c - 'a' + 26;
        } else if (c >= '0' && c <= '9') {
            value = c - '0' + 52;
        } else if (c == '+') {
            value = 62;
        } else if (c == '/') {
            value = 63;
        } else if (c == '=') {
            break;
        }
        if (value < 0) {
            continue;
        }
        // Old bits are never cleared; they move up and the mask below cuts them off. For "SGk="
        // the count goes 6, 12 (a byte out, 4 left), 10 (a byte out, 2 left), and the last 2 bits
        // are dropped.
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>(bits >> count & 0xFFU);
        }
    }
    return bytes;
}

std::optional<std::string> decodeBase64Exactly(std::string_view text) {
    // Each character's value, or 64 for one outside the alphabet: cloud archives run to megabytes.
    static const std::array<std::uint8_t, 256> kValues = [] {
        constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::array<std::uint8_t, 256> values{};
        values.fill(64);
        for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
            values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
        }
        return values;
    }();
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t start = 0; start < text.size(); start += 4) {
        std::uint32_t bits = 0;
        int padding = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const char c = text[start + i];
            const bool last = start + 4 == text.size();
            // Padding counts only at the end of the last group, and in third place only with
            // another behind it: "SG==" passes, "SG=k" and "S===" do not.
            if (c == '=' && last && i >= 2 && (i == 3 || text[start + 3] == '=')) {
                ++padding;
                bits <<= 6;
                continue;
            }
            const std::uint8_t value = kValues[static_cast<unsigned char>(c)];
            if (value == 64 || padding > 0) {
                return std::nullopt;
            }
            bits = bits << 6 | static_cast<std::uint32_t>(value);
        }
        for (int i = 0; i < 3 - padding; ++i) {
            bytes.push_back(static_cast<char>(bits >> (16 - 8 * i) & 255));
        }
    }
    return bytes;
}

}  // namespace gorvanth::engine
