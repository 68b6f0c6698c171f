// Base64 with the standard alphabet and padding.
#pragma once

#include <string>
#include <string_view>

namespace gorvanth::engine {

std::string encodeBase64(std::string_view bytes);

}  // namespace gorvanth::engine
