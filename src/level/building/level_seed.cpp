/*
 * Hashes a text into a level seed: UTF-8 becomes UTF-16 units, and units at even and odd positions
 * feed two running hashes that are joined at the end.
 */
#include "level/building/level_seed.h"

#include <string>

#include "engine/ui/text/utf8.h"

namespace gorvanth {
namespace {

std::u16string toUtf16(std::string_view text) {
    constexpr char32_t kFirstPaired = 0x10000;
    std::u16string units;
    for (const char32_t character : engine::decodeUtf8(text)) {
        if (character < kFirstPaired) {
            units += static_cast<char16_t>(character);
        } else {
            units += static_cast<char16_t>(0xD800 + ((character - kFirstPaired) >> 10));
            // U+1F600 gives 0xD83D and 0xDE00. The low ten bits need no subtraction, since 0x10000
            // has none set.
            units += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
        }
    }
    return units;
}

}  // namespace

int seedTextHash(std::string_view text) {
    std::uint32_t even = 5381;
    std::uint32_t odd = 5381;
    const std::u16string units = toUtf16(text);
    // A zero unit ends the text.
    for (std::size_t i = 0; i < units.size() && units[i] != 0; ++i) {
        std::uint32_t& half = i % 2 == 0 ? even : odd;
        half = (half * 33) ^ units[i];
    }
    return static_cast<int>(even + odd * 1566083941U);
}

}  // namespace gorvanth
