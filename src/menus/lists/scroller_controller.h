#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Feeds a recycling list with the rows of the menu that `menuType` names.
class ScrollerController : public Component {
public:
    Ref<RecyclingList> myScroller;
    std::string menuType;

    void RefreshMenuData(bool justLoadedMenu);
};

}  // namespace gorvanth
