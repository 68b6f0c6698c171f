// The steps between the controls of the menus and of their windows, as the arrow keys and a pad in a binding window
// take them: to the nearest control in a direction, or to the first one there is.
#pragma once

#include <functional>

#include "engine/engine.h"

namespace gorvanth {

/// Shown, enabled and free to press.
bool usableControl(const Ref<Selectable>& control);

/// The first usable control below `scope`, in the order of the scene.
Ref<Selectable> firstUsableControl(const Ref<Node>& scope);

/// The usable control below `scope` nearest to `from` in that direction, straight ahead counting for more than aside;
/// `counts`, where given, passes over the candidates it turns down.
Ref<Selectable> nearestControlToward(const Ref<Node>& scope, const Ref<Selectable>& from, Vec2 direction,
                                     const std::function<bool(const Ref<Selectable>&)>& counts = {});

}  // namespace gorvanth
