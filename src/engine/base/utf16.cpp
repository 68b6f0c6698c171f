/*
 * Converts between UTF-8 and UTF-16 by way of single code points. Malformed input does not fail:
 * the broken part becomes U+FFFD and the conversion goes on after it. Both directions walk the
 * input once, and an empty input gives an empty result.
 */
#include "engine/base/utf16.h"

namespace gorvanth::engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// The code point that starts at `at`, which moves past it.
char32_t nextCodePoint(std::string_view text, std::size_t& at) {
    // `at` must be inside the text. It moves on by at least this byte, so the loop in toUtf16
    // comes to an end.
    const auto lead = static_cast<unsigned char>(text[at++]);
    int more = 0;
    char32_t point = 0;
    if (lead < 0x80) {
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        more = 1;
        point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        more = 2;
        point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        more = 3;
        point = lead & 0x07;
    } else {
        // A continuation byte with no lead before it, or a byte from 0xF8 up.
        return kReplacement;
    }
    for (; more > 0; --more) {
        // The byte that does not fit is not consumed, so it starts the next code point: E2 41
        // gives U+FFFD and then "A".
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
            return kReplacement;
        }
        point = (point << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    // Surrogates are halves of UTF-16 pairs, not characters, and nothing above 0x10FFFF could be
    // written as a pair.
    return point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF) ? kReplacement : point;
}

// Each continuation byte holds six bits, the lead the rest: U+20AC becomes E2 82 AC. The point
// must be at most 0x10FFFF, which fromUtf16 ensures.
void appendUtf8(std::string& text, char32_t point) {
    if (point < 0x80) {
        text.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (point >> 6)));
        text.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | (point >> 12)));
        text.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | (point >> 18)));
        text.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
}

}  // namespace

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t point = nextCodePoint(text, at);
        if (point >= 0x10000) {
            // The 20 bits left after taking off 0x10000 are split in two tens: U+1F600 leaves
            // 0xF600, giving D83D and DE00.
            units.push_back(static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(point));
        }
    }
    return units;
}

std::string fromUtf16(std::u16string_view units) {
    std::string text;
    for (std::size_t at = 0; at < units.size(); ++at) {
        char32_t point = units[at];
        const bool high = point >= 0xD800 && point <= 0xDBFF;
        // The bounds check comes first, so a high surrogate at the very end is not paired with a
        // unit past it.
        if (high && at + 1 < units.size() && units[at + 1] >= 0xDC00 && units[at + 1] <= 0xDFFF) {
            // The reverse of the split in toUtf16: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // U+1F600. The ++at consumes the low half, which would otherwise be read again as a
            // lone surrogate.
            point = 0x10000 + ((point - 0xD800) << 10) + (units[++at] - 0xDC00);
        } else if (point >= 0xD800 && point <= 0xDFFF) {
            point = kReplacement;
        }
        appendUtf8(text, point);
    }
    return text;
}

}  // namespace gorvanth::engine
