#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Lets an agent that is flying, charging or giant smash through walls and objects.
class WallDestroyDetector : public Component {
public:
    Ref<Agent> agent;
    Ref<RigidBody> rb;  // simulated only while armed
    Ref<CircleCollider> circleCollider;
    Ref<CircleCollider> mySmallerDetectorCollider;
    LayerMask myLayerMask;

    // The current flight
    bool wallsStop = false;
    int numWallsBroken = 0;
    int breakSpeedModifier = 0;  // lowers every speed threshold
    float previousMagnitude = -1.0f;
    float previousPreviousMagnitude = -1.0f;
    float revertingMagnitude = 0.0f;
    int curFrameCount = 0;
    Vec3 previousPosition;
    Vec3 previousPreviousPosition;
    List<Ref<ObjectReal>> destroyedObjects;

    void onCreate() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerStay(Ref<Collider> other) override;
    void RevertAllVars();
    void collided(Ref<Collider> other, bool isRaycast, bool isSmallerDetector);
    void RaycastCollisions();
    void SetBreakModifier(float speed);
    void EnableIfPossible();
    void DisableIfPossible();
    Routine RevertWallDestroyDetector(bool isImmediate);
};

/// The detector's smaller trigger, on a sibling object.
class WallDestroyDetector2 : public Component {
public:
    Ref<Agent> agent;
    Ref<RigidBody> rb;
    Ref<CircleCollider> circleCollider;
    Ref<WallDestroyDetector> myWallDestroyDetector;

    void onCreate() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerStay(Ref<Collider> other) override;
};

}  // namespace gorvanth
