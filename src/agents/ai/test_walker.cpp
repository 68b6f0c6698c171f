/*
 * Steers a body along a found path toward a point picked with the mouse. A press stores the target
 * and asks the seeker for a path, which arrives later through a callback and restarts the walk at
 * its first waypoint. The fixed update then pushes the body toward the current waypoint and moves
 * on to the next when near enough, until the list runs out or the path is cleared.
 */
#include "agents/ai/test_walker.h"

#include "agents/agent.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/paths/seeker.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"

namespace gorvanth {

namespace {

constexpr int kPointButton = 0;
constexpr int kStopButton = 1;
// A step of 0.02 seconds turns the body by 0.02 * 10 = 0.2 of the angle still left.
constexpr float kTurnRate = 10;  ///< share of the turn made per second

}  // namespace

void TestAI::onStart() {
    agent = node()->get<Agent>();
    rb = node()->get<RigidBody>();
    seeker = node()->get<Seeker>();
    if (!seeker) {
        seeker = node()->add<Seeker>();
    }
    RequestPath();
}

void TestAI::onUpdate() {
    if (Input::mouseDown(kPointButton) && gc->cameraScript && gc->cameraScript->actualCamera) {
        targetPosition = Vec3(gc->cameraScript->actualCamera->screenToWorld(Input::mousePosition()));
        RequestPath();
    }
    if (Input::mouseDown(kStopButton)) {
        path = {};
    }
}

void TestAI::RequestPath() {
    // The walker may be gone by the time the path is found, so the callback tests its reference
    // first.
    const Ref<TestAI> self = this;
    seeker->startPath(node()->position().xy(), targetPosition.xy(), [self](Shared<Path> found) {
        if (self) {
            self->OnPathComplete(found);
        }
    });
}

void TestAI::OnPathComplete(Shared<Path> newPath) {
    if (newPath->error) {
        // The former path and waypoint stay in force, so a walk under way goes on.
        return;
    }
    path = newPath;
    currentWaypoint = 0;
}

void TestAI::onFixedUpdate() {
    if (!path || currentWaypoint >= path->waypoints.size()) {
        return;
    }
    const Vec3 waypoint = path->waypoints[currentWaypoint];
    const Vec3 here = node()->position();
    const Vec3 dir = (waypoint - here).normalized() * static_cast<float>(agent ? agent->speedMax : 0);
    // Waypoint 0 gives neither push nor turn; only the distance test below moves past it.
    if (currentWaypoint != 0) {
        if (rb) {
            rb->addForce(dir.xy());
        }
        if (dir.xy() != Vec2()) {
            node()->setRotation(lerpAngle(node()->rotation(), dir.xy().angle(), Time::deltaTime() * kTurnRate));
        }
    }
    if (distance(here, waypoint) < nextWaypointDistance) {
        ++currentWaypoint;
    }
}

}  // namespace gorvanth
