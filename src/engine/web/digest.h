// Message digests for signing requests to outside services, written as lower-case hexadecimal.
#pragma once

#include <string>
#include <string_view>

namespace gorvanth::engine {

std::string md5Hex(std::string_view bytes);
std::string hmacMd5Hex(std::string_view key, std::string_view bytes);
/// Compares in a time that does not depend on where two signatures first differ.
bool sameSignature(std::string_view a, std::string_view b);

}  // namespace gorvanth::engine
