// The id that tells this device from others when it joins a game. It is made once, kept masked in the data folder,
// and never logged or shown.
#pragma once

#include <string>

namespace gorvanth {

/// 32 hexadecimal digits, the same for every run on this installation.
std::string deviceUniqueIdentifier();

}  // namespace gorvanth
