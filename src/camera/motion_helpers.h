// Small movers that scenes and templates put on objects: a sway, two spinners and two position copiers.
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Sways from side to side along its right axis.
class SimpleAnimation : public Component {
public:
    float width = 8;
    float speed = 1;
    Vec3 pos;

    void onStart() override;
    void onUpdate() override;
};

/// A quarter turn a second, by game time.
class Spinner : public Component {
public:
    void onUpdate() override;
};

/// Turns about its upright axis by 100 degrees a second.
class Rotate : public Component {
public:
    float angle = 0;  ///< degrees

    void onStart() override;
    void onUpdate() override;

private:
    float width_ = 1;
};

/// After each frame the follower stands where the target stands.
class PositionCopier : public Component {
public:
    Ref<Node> _position_target;
    Ref<Node> _position_follower;

    void onLateUpdate() override;
};

/// Moves its target to where it stands, when asked.
class LocationCopy : public Component {
public:
    Ref<Node> _target_transform;

    void CopyLocation();
};

}  // namespace gorvanth
