#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Something that an agent wants.
struct Desire : public Record {
    std::string desireName;
};

}  // namespace gorvanth
