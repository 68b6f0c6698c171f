// The steps between the controls of the menus and of their windows, as the arrow keys and a pad in a binding window
// take them: to the nearest control in a direction, or to the first one there is.
#pragma once

#include <functional>

#include "engine/engine.h"
#include "engine/input/elements.h"

namespace gorvanth {

/// Shown, enabled and free to press.
bool usableControl(const Ref<Selectable>& control);

/// The first usable control below `scope`, in the order of the scene.
Ref<Selectable> firstUsableControl(const Ref<Node>& scope);

/// The usable control below `scope` nearest to `from` in that direction, straight ahead counting for more than aside;
/// `counts`, where given, passes over the candidates it turns down.
Ref<Selectable> nearestControlToward(const Ref<Node>& scope, const Ref<Selectable>& from, Vec2 direction,
                                     const std::function<bool(const Ref<Selectable>&)>& counts = {});

/// Whether that button of any pad went down in this frame.
bool anyPadWentDown(engine::PadControl control);

/// The step asked for in this frame, up, down, left or right (y is up), or none: an arrow key that went down, or a
/// new push of any pad's d-pad or left stick. `padHeld` keeps from frame to frame where the pads pointed, so that a
/// push held on steps once.
Vec2 stepAsked(Vec2& padHeld);

}  // namespace gorvanth
