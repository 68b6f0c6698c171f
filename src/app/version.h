#pragma once

#include <string_view>

namespace gorvanth {

/// What --version prints.
std::string_view programVersion();

}  // namespace gorvanth
