// The game's classes by name, for headers that only hold handles to them.
#pragma once

#include "engine/fwd.h"

namespace gorvanth {}  // namespace gorvanth
