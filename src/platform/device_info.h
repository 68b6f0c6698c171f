#pragma once

#include <string>

#include "engine/engine.h"

namespace gorvanth {

/// Names this installation to a server. It is made up on first use and kept in the preferences.
std::string deviceIdentifier();

/// The device's memory, in megabytes.
int systemMemoryMB();
/// Whether the device has a network that is up; the loopback counts, since the services may live there.
bool internetReachable();

}  // namespace gorvanth
