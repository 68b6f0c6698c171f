#pragma once

#include <optional>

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
    /// Where a lesson of the tutorial stands between its cut scenes, when not at `_pos_Tutorial`: counted from the top
    /// of the screen, the offset of the box's foot from the middle of the top edge, downward positive. From there the
    /// box makes way upward, off the top.
    std::optional<Vec2> _pos_TutorialLesson;
    Vec3 _scale_normal{1, 1, 1};
    Vec3 _scale_Tutorial{0.9F, 0.9F, 0};
    Vec2 _damp_speed;

    void onLateUpdate() override;
    void CacheNormalPosition();
};

}  // namespace gorvanth
