#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Links the selectables among its object's children into a column or a row for the pad, in child order.
class MenuController : public Component {
public:
    enum class NavigationMode { Vertical = 0, Horizontal = 1, HorizontalAndVertical = 2 };

    NavigationMode navigationMode = NavigationMode::Vertical;
    /// The last links back to the first.
    bool circular = false;
    /// Selects the first usable element once built.
    bool startingPoint = false;
    List<Ref<Selectable>> menuElements;

    void onStart() override;

    void BuildNavigation();
    void FindMenuElements();
    void CreateNavigation();
};

}  // namespace gorvanth
