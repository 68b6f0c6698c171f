// Base64 with the standard alphabet and padding.
#pragma once

#include <string>
#include <string_view>

namespace gorvanth::engine {

std::string encodeBase64(std::string_view bytes);
/// Skips what is not of the alphabet, and stops at the padding.
std::string decodeBase64(std::string_view text);

}  // namespace gorvanth::engine
