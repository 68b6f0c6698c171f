#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class TouchStick;

/// A touch stick with a cancel zone: a finger dragged back onto the zone's middle lets go of the aim without acting.
class MobileJoystickController : public Component {
public:
    Ref<TouchStick> _m_stick;
    Ref<Node> _dead_point;  ///< middle of the cancel zone
    Ref<Node> _dead_mark;   ///< shown while the finger is in the zone
    Ref<Image> _dead_stick;
    float _dead_radius = 0;  ///< the radius in force, in the local units of the zone's middle
    /// The radii to enter the zone and to stay in it. Where `_dead_radius_size` is above 0 they are lengths on a zone's
    /// middle of that width, and shrink or grow with the width that it has; otherwise local units of the zone's middle.
    float _dead_radius_in = 24;
    float _dead_radius_out = 36;
    /// Above 0: the width of the zone's middle, in its local units, for which the two radii stand; a stick that the
    /// layout makes wider or narrower takes its zone along in proportion, so that the zone stays the same share of the
    /// knob's travel.
    float _dead_radius_size = 0;

    bool IsDied() const { return _is_died; }
    bool IsTouching() const { return _is_touching; }
    void setIsTouching(bool value) { _is_touching = value; }
    Vec2 AutoStickValue() const { return _auto_stick_value; }
    void setAutoStickValue(Vec2 value) { _auto_stick_value = value; }
    Vec2 StickValue() const;
    /// The stick follows the finger alone, so a value handed to it is dropped.
    void setStickValue(Vec2 /*value*/) {}
    float StickMagnitude() const { return _auto_stick_value.length(); }
    void DelayResetJoystick();

    void onCreate() override;
    void onLateUpdate() override;
    void onDisable() override;

private:
    float zoneScale() const;

    bool _is_touching = false;
    Vec2 _auto_stick_value;
    bool _is_died = false;
    float _died_time = -1;
};

}  // namespace gorvanth
