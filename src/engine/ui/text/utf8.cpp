/*
 * Turns UTF-8 into code points and back, with a replacement character wherever bytes or code
 * points are not valid. Decoding, the validity test and the blank test all rest on
 * `takeCharacter`, which removes at least one byte at each call, so their loops end on any input.
 */
#include "engine/ui/text/utf8.h"

#include <algorithm>

namespace gorvanth::engine {
namespace {

bool isEncodable(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

}  // namespace

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    if (lead < 0xC2 || lead > 0xF4) {
        return kReplacementCharacter;
    }
    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // The first byte holds 5, 4 or 3 bits of the code. E4 B8 AD starts with 4, grows to 0x138 and
    // ends as 0x4E2D.
    char32_t code = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that breaks the sequence is left in the text, since it may start a character:
        // E4 41 gives the replacement character and then an A.
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return kReplacementCharacter;
        }
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr char32_t kSmallestOfLength[] = {0, 0x80, 0x800, 0x10000};
    // E0 80 80 is refused here, as its code 0 is below the 0x800 that three bytes start from.
    return code >= kSmallestOfLength[following] && isEncodable(code) ? code : kReplacementCharacter;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty()) {
        result += takeCharacter(text);
    }
    return result;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string result;
    for (char32_t code : text) {
        if (!isEncodable(code)) {
            code = kReplacementCharacter;
        }
        const int following = code >= 0x10000 ? 3 : code >= 0x800 ? 2 : code >= 0x80 ? 1 : 0;
        constexpr char32_t kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};
        result += static_cast<char>(kLeadBits[following] | code >> 6 * following);
        for (int i = following - 1; i >= 0; --i) {
            result += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
        }
    }
    return result;
}

bool isValidUtf8(std::string_view text) {
    if (std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return true;
    }
    // Every invalid sequence decodes as the replacement character, which encodes to other bytes.
    return encodeUtf8(decodeUtf8(text)) == text;
}

bool isWhiteSpace(char32_t code) {
    switch (code) {
        case 0x09:
        case 0x0A:
        case 0x0B:
        case 0x0C:
        case 0x0D:
        case 0x20:
        case 0x85:
        case 0xA0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000:
            return true;
        default:
            return code >= 0x2000 && code <= 0x200A;
    }
}

bool isWhiteSpaceOnly(std::string_view text) {
    while (!text.empty()) {
        // Invalid bytes come back as the replacement character, which is no white space, so such a
        // text does not count as blank.
        if (!isWhiteSpace(takeCharacter(text))) {
            return false;
        }
    }
    return true;
}

}  // namespace gorvanth::engine
