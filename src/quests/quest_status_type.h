#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The state of a mission. These numbers are saved; the network has a numbering of its own.
enum class questStatusType { NotAccepted, Accepted, Done, Failed, Completed, None };

}  // namespace gorvanth
