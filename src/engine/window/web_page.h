// Opening a web page in the system's browser.
#pragma once

#include <string_view>

namespace gorvanth::engine {

/// False when the address is empty or the system could not open it.
bool openWebPage(std::string_view address);

}  // namespace gorvanth::engine
