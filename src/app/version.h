#pragma once

#include <string>
#include <string_view>

namespace gorvanth {

/// The number alone, as the title screen shows it and as peers compare it.
std::string_view versionNumber();

/// What --version prints.
std::string programVersion();

}  // namespace gorvanth
