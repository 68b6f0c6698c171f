// Tells path-finding about the ground under its node's collider, each time it is applied: a wall that came or went, a
// door's tag, a danger's penalty.
#pragma once

#include <cstdint>

#include "engine/engine.h"

namespace gorvanth::engine {

/// Whether the colliders of an area's node are obstacles while they are on and lie on an obstacle layer.
enum class PathBlocking {
    WhenSolid,
    /// Triggers too: burning ground.
    Always,
    /// Doors: their tag decides who may pass.
    Never,
};

class PathArea : public Component {
public:
    /// Replaces what this area added when it was last applied; 0 withdraws that.
    int penaltyDelta = 0;
    /// Whether the ground gets the tag `setTag`.
    bool modifyTag = false;
    int setTag = 0;
    PathBlocking blocking = PathBlocking::WhenSolid;

    /// Those of the node's first collider, on or off; no size when there is none.
    Bounds bounds() const;
    /// Lays tag and penalty over the present bounds at once. Which of that ground is walkable is read in the next
    /// frame, before any search, so a collider may be removed after the call. Does nothing without a PathFinder.
    void apply();
};

}  // namespace gorvanth::engine
