#pragma once

#include <string>

#include "engine/engine.h"

namespace gorvanth {

/// Names this installation to a server. It is made up on first use and kept in the preferences.
std::string deviceIdentifier();

}  // namespace gorvanth
