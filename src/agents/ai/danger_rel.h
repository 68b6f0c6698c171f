#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// An agent's record of a danger zone that it stands in.
struct DangerRel : public Record {
    Ref<Danger> myDanger;
    bool seen = false;
};

}  // namespace gorvanth
