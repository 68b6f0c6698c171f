// Base64 with the standard alphabet and padding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gorvanth::engine {

std::string encodeBase64(std::string_view bytes);
/// Skips what is not of the alphabet, and stops at the padding.
std::string decodeBase64(std::string_view text);
/// Nothing for a text that is not whole groups of the alphabet with their padding.
std::optional<std::string> decodeBase64Exactly(std::string_view text);

}  // namespace gorvanth::engine
