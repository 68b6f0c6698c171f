#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/signal.h"

namespace gorvanth {

/// Blends interface objects between two recorded poses with a damped spring that follows a target from 0 to 1, and
/// can tell when the blend passes a limit. Buttons and panels drive it through their events.
class UISmoothMover : public Component {
public:
    /// An object and its poses at blend 0 and at blend 1, in its parent's space.
    struct UIUnit {
        Ref<Node> ui;
        Vec3 pos0;
        Vec3 scale0{1, 1, 1};
        Vec3 pos1;
        Vec3 scale1{1, 1, 1};
    };

    List<UIUnit> _ui_list;
    float _smooth_time = 0.2F;
    float _smooth_velocity = 0;
    engine::Signal<> _listener_greater_callback;
    engine::Signal<> _listener_less_callback;
    /// The first two objects take fixed poses every frame, by the touch layout and the level.
    bool isSizeDoor = false;

    /// One step of the critically damped spring from `current` towards `target`, without a speed limit. It never
    /// passes the target: a step that would comes to rest on it.
    static float SpringStep(float current, float target, float& velocity, float smoothTime, float deltaTime);

    float TargetLocation() const { return _target_location; }
    void setTargetLocation(float target) { _target_location = target; }
    float SmoothLocation() const { return _smooth_location; }
    /// Puts every object at that blend.
    void setSmoothLocation(float location);

    void CacheUI0();
    void CacheUI1();
    void ListenGreater(float limit);
    void ListenLess(float limit);
    void StopListener();

    void onEnable() override;
    void onLateUpdate() override;

private:
    float _target_location = 0;
    float _smooth_location = 0;

    void placeSizeDoor();
    Routine listen(float limit, bool greater);
};

}  // namespace gorvanth
