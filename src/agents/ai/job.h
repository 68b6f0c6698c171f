#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A kind of work that an agent can do, and what it is worth.
struct Job : public Record {
    std::string jobName;
    int jobValue = 5;
    int valueMod = 0;
};

}  // namespace gorvanth
