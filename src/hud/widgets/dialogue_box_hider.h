#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Slides the dialogue box out of the way while inventory-like panels are open, and shrinks it in the tutorial.
class DialogueBoxHider : public Component {
public:
    /// Keeps the box in place whatever is open: the phone's mascot and joystick lessons talk through it.
    static inline bool ForceDisplay = false;

    Ref<gorvanth::DialogueBox> _dialogue_box;
    Ref<MainGUI> _main_gui;
    Ref<WorldSpaceGUI> _world_gui;
    Vec2 _pos_normal;
    Vec2 _pos_hide;
    Vec2 _pos_Tutorial;
    Vec3 _scale_normal{1, 1, 1};
    Vec3 _scale_Tutorial{0.9F, 0.9F, 0};
    Vec2 _damp_speed;

    void onLateUpdate() override;
    void CacheNormalPosition();
};

}  // namespace gorvanth
