#pragma once

#include <string>

#include "engine/engine.h"

namespace gorvanth {

/// The device's memory, in megabytes.
int systemMemoryMB();
/// Whether the device has a network that is up; the loopback counts, since the services may live there.
bool internetReachable();

}  // namespace gorvanth
