// Texts as UTF-16 units, for services and formats that count positions that way. Bytes that are no UTF-8 become
// the replacement character.
#pragma once

#include <string>
#include <string_view>

namespace gorvanth::engine {

std::u16string toUtf16(std::string_view text);
std::string fromUtf16(std::u16string_view text);

}  // namespace gorvanth::engine
