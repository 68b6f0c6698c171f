#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A point on the front of the spreading ooze.
class OozeEdge : public Record {
public:
Vec2 oozeEdgePosition;
int oozeEdgeTime = 0; ///< expansion steps waited so far
int oozeEdgeTimeLimit = 0;
};

} // namespace gorvanth
