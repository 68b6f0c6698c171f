// The platform's short notices: the phone edition shows its fixed Chinese texts, the desktop an English text of ours
// from the interface name table.
#pragma once

#include <string>
#include <string_view>

namespace gorvanth {

std::string platformNotice(std::string_view interfaceKey, std::string_view phoneText);

}  // namespace gorvanth
