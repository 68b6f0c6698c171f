// Hands a web address to the system's handler, as a link in a menu does.
#pragma once

#include <string>

namespace gorvanth::engine {

/// Only web addresses are handed on. Without a window nothing opens; tells whether the system took it.
bool openUrl(const std::string& url);

}  // namespace gorvanth::engine
