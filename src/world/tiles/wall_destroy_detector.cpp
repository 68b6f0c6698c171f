#include "world/tiles/wall_destroy_detector.h"

#include "agents/agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace gorvanth {

namespace {

Ref<Node> sibling(const Component& component, std::string_view name) {
    return component.node()->parent()->find(name);
}

}  // namespace

void WallDestroyDetector::onCreate() {
    agent = node()->parent()->get<Agent>();
    rb = get<RigidBody>();
    circleCollider = get<CircleCollider>();
    if (const Ref<Node> smaller = sibling(*this, "WallDestroyDetector2")) {
        mySmallerDetectorCollider = smaller->get<CircleCollider>();
    }
    previousMagnitude = -1;
    previousPreviousMagnitude = -1;
}

void WallDestroyDetector2::onCreate() {
    agent = node()->parent()->get<Agent>();
    rb = get<RigidBody>();
    circleCollider = get<CircleCollider>();
    if (const Ref<Node> larger = sibling(*this, "WallDestroyDetector")) {
        myWallDestroyDetector = larger->get<WallDestroyDetector>();
    }
}

}  // namespace gorvanth
