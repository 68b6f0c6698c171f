#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A walker for trying paths out by hand: it walks its body to wherever the first mouse button points, and stops at a
/// press of the second. Nothing in the game puts it on an agent; a developer does.
class TestAI : public Component {
public:
    void onStart() override;
    void onUpdate() override;
    void onFixedUpdate() override;

    /// Asks for a path from where the body stands to `targetPosition`; a path that cannot be found is ignored.
    void RequestPath();
    void OnPathComplete(Shared<Path> newPath);

    Vec3 targetPosition;
    Shared<Path> path;
    int currentWaypoint = 0;
    /// A waypoint counts as reached this close, in world units.
    float nextWaypointDistance = 3;

    // Links, taken from the body it sits on
    Ref<Agent> agent;
    Ref<Seeker> seeker;
    Ref<RigidBody> rb;
};

}  // namespace gorvanth
